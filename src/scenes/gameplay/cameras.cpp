#include "platform/physics/queries.h"
#include "scenes/gameplay/stage.h"
#include "scenes/wiring.h"

namespace brindlemoor::scenes {
namespace {

constexpr int cutInPriority = 10, successPriority = 20;

/// Drifts round the front of its parent, on whichever side has the more room.
class Portrait : public scene::Component {
 public:
  explicit Portrait(float size) : size(size) {}

 private:
  void onEnable() override {
    startedAt = time::now();
    side = room(-sweep) + room(-sweep / 2) > room(sweep) + room(sweep / 2) ? -1 : 1;
    // It is drawn before its first late frame.
    place();
  }

  void onLateFrame() override { place(); }

  void place() {
    const float angle = side * math::lerp(sweep, 15.0f, math::smoothStep(-3, 7, float(time::now() - startedAt)));
    object().setPosition(focus() + towardsEye(angle) * room(angle));
    object().lookAt(focus());
  }

  Vec3 focus() const { return object().parent()->position() + math::up * 1.25f * std::min(size, 1.2f); }
  Vec3 towardsEye(float angle) const {
    return glm::normalize(math::heading(math::yawOf(object().parent()->forward()) + angle) + math::up * 0.2f);
  }
  float room(float angle) const {
    const float wanted = 5.2f * size;
    const auto hit = physics::sphereCast(focus(), 0.3f, towardsEye(angle), wanted, physics::Against::Obstacles);
    return hit ? std::max(hit->distance, 2.0f) : wanted;
  }

  static constexpr float sweep = 85;
  float size;
  float side = 1;
  double startedAt = 0;
};

}  // namespace

scene::Object& addSuccessCamera(scene::Object& subject, float size) {
  scene::Object& eye = addHiddenChild(subject, "SuccessCamera");
  auto& camera = eye.add<render::Camera>();
  camera.priority = successPriority;
  camera.fieldOfView = 45;
  eye.add<Portrait>(size);
  return eye;
}

render::Camera& addStillCamera(scene::Object& parent, Vec3 eye, Vec3 target) {
  scene::Object& object = addHiddenChild(parent, "StillCamera");
  object.setPose({eye, math::lookRotation(target - eye)});
  auto& camera = object.add<render::Camera>();
  camera.priority = cutInPriority;
  camera.fieldOfView = 50;
  return camera;
}

}  // namespace brindlemoor::scenes
