#include "scenes/gameplay/farmer.h"

#include "art/cast/people.h"
#include "platform/animation/animator.h"
#include "platform/physics/character_controller.h"
#include "platform/touch/touch.h"
#include "presentation/object_effects.h"
#include "scenes/gameplay/stage.h"
#include "scenes/wiring.h"
#include "world/camera/orbit_camera.h"
#include "world/player/farmer.h"

namespace brindlemoor::scenes {
namespace {

constexpr float joggingSpeed = 4.4f, runningSpeed = 7;

/// The farmer's body faces the camera's way even when he steps aside or back. This turns his model the way he goes.
class FacesHisWay : public scene::Component {
 public:
  explicit FacesHisWay(scene::Object& stick) : stick(stick) {}

 private:
  void onEnable() override { yaw = object().parent()->euler().y; }

  void onLateFrame() override {
    constexpr float smallestPush = 0.05f, turnRate = 13;
    const Vec3 push{touch::axis("Horizontal"), 0, touch::axis("Vertical")};
    if (glm::length(push) > smallestPush) aside = math::yawOf(push);
    if (!stick->activeInHierarchy()) aside = 0;
    yaw += math::deltaAngle(yaw, object().parent()->euler().y + aside) * math::approach(turnRate, time::delta());
    object().setRotation(math::euler(0, yaw, 0));
  }

  Ref<scene::Object> stick;
  float yaw = 0;
  float aside = 0;
};

void addMealBar(scene::Object& farmer) {
  scene::Object& holder = addHiddenChild(farmer, "PlayerCanvas");
  holder.setLocalPosition({0, 2.2f, 0});
  ui::Canvas& canvas = ui::Canvas::inWorld(holder, {240, 44}, 0.005f);
  // It fills in the three seconds that the bar is shown for.
  theme::addBar(canvas, "Bar", theme::at().sized(240, 44)).object().add<ImageFiller>();
}

}  // namespace

scene::Object& addFarmer(GameManager& driver, const Pose& pose) {
  scene::Object& farmer = scene::create("Farmer").setTag(tags::farmer);
  farmer.setPose(pose);
  scene::Object& successCamera = addSuccessCamera(farmer, 0.85f);
  addMealBar(farmer);
  scene::Object& model = farmer.addChild("Model");
  animation::Animator& animator = art::dressPerson(model, art::Person::Farmer);
  whenShown(successCamera, [&animator] {
    animator.setBool("Clean", false);
    if (animator.currentState() != art::personStates::pickUp) animator.play(art::personStates::wave);
  });
  model.add<FacesHisWay>(*driver.StickCanvas_bns.front());

  farmer.add<physics::CharacterController>();
  farmer.add<audio::Source>();
  farmer.add<PlayerController>().GameManage = driver.object();
  farmer.add<PlayerSounds>();
  farmer.add<PlayerTrackRotate>();
  auto& move = farmer.add<PlayerMove>();
  move.speed = joggingSpeed;
  move.jumpSpeed = 7;
  auto& input = farmer.add<PlayerInputControllerC>();
  input.mainModel = model;
  input.walkSpeed = joggingSpeed;
  input.sprintSpeed = runningSpeed;
  auto& gait = farmer.add<PlayerAnimationC>();
  gait.mainModel = model;
  gait.b_Animator = true;
  return farmer;
}

scene::Object& modelOf(const scene::Object& farmer) { return *farmer.get<PlayerInputControllerC>()->mainModel; }

render::Camera& addOrbitCamera(scene::Object& farmer) {
  scene::Object& eye = theme::hidden(scene::create("FarmerCamera"));
  auto& orbit = eye.add<RPGCamera>();
  orbit.target = farmer;
  orbit.targetHeight = 1.6f;
  orbit.targetSide = 0;
  orbit.distance = 4.8f;
  // Any lower, and a slope behind him would hide him.
  orbit.yMinLimit = 11;
  orbit.yMaxLimit = 55;
  auto& camera = eye.add<render::Camera>();
  camera.fieldOfView = 52;
  // It stops a hand's breadth from a wall or a tree behind it, so it sees no further into them than that.
  camera.nearClip = 0.1f;
  return camera;
}

}  // namespace brindlemoor::scenes
