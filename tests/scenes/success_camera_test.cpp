// The view of the player's animal when a level is won.

#include "art/cast/animals.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "scenes/gameplay/stage.h"
#include "support/ground_test.h"

namespace brindlemoor::scenes {
namespace {

class SuccessCamera : public GroundTest {
 protected:
  SuccessCamera() { layLand(120); }

  /// Where each joint of a creature is now.
  static std::vector<Vec3> joints(animation::Animator& animator) {
    std::vector<Vec3> all;
    const animation::Posture& pose = animator.posture();
    for (int bone = 0; bone < int(animator.skeleton().bones.size()); ++bone) {
      all.push_back(animator.object().toWorld(pose.inModel(bone).position));
    }
    return all;
  }

  static float distanceToLine(Vec3 point, Vec3 from, Vec3 to) {
    const float along = glm::clamp(glm::dot(point - from, to - from) / glm::dot(to - from, to - from), 0.0f, 1.0f);
    return glm::distance(point, from + (to - from) * along);
  }

  /// How many of the points the camera's picture shows, at that width for its height.
  static int shown(const render::Camera& camera, const std::vector<Vec3>& points, float aspect) {
    const scene::Object& eye = camera.object();
    const float up = std::tan(glm::radians(camera.fieldOfView / 2)), across = up * aspect;
    int inside = 0;
    for (const Vec3& point : points) {
      const Vec3 offset = point - eye.position();
      const float depth = glm::dot(offset, eye.forward());
      inside += depth > 0 && std::abs(glm::dot(offset, eye.right())) <= across * depth &&
                std::abs(glm::dot(offset, eye.up())) <= up * depth;
    }
    return inside;
  }

  /// A stallion that has just won, facing north, and the camera that shows it, switched on.
  render::Camera& win() {
    scene::Object& horse = objectAt({}, "horse");
    this->horse = art::dressAnimal(horse, art::Species::Stallion);
    scene::Object& eye = addSuccessCamera(horse);
    eye.setActive(true);
    step();
    return *eye.get<render::Camera>();
  }

  /// Takes every creature away.
  void reset() {
    std::vector<Ref<scene::Object>> creatures;
    for (const Ref<animation::Animator>& animator : scene::findAll<animation::Animator>()) {
      creatures.emplace_back(animator->object());
    }
    for (const Ref<scene::Object>& creature : creatures) {
      if (creature) creature->destroy();
    }
    step();
  }

  Ref<animation::Animator> horse;
};

TEST_F(SuccessCamera, LooksPastABeatenEnemyThatLiesInFrontOfTheHorse) {
  // Where the camera would stand halfway through its drift, were nothing there.
  const Vec3 plain = [&] {
    render::Camera& camera = win();
    run(3);
    return camera.object().position();
  }();
  reset();

  for (const art::Species species : {art::Species::Wolf, art::Species::Bear}) {
    SCOPED_TRACE(int(species));
    // It fell on the way between the horse and that view.
    scene::Object& beaten = objectAt(Vec3(plain.x, 0, plain.z) * 0.3f, "beaten");
    beaten.setRotation(math::euler(0, 70, 0));
    animation::Animator& body = art::dressFallen(beaten, species);
    render::Camera& camera = win();
    for (int moment = 0; moment < 6; ++moment) {
      SCOPED_TRACE(moment);
      const Vec3 eye = camera.object().position();
      const std::vector<Vec3> lying = joints(body);
      // Nothing of it lies on the way to any joint of the horse; it may touch the horse.
      for (const Vec3& joint : joints(*horse)) {
        const Vec3 nearSide = joint + glm::normalize(eye - joint) * 0.4f;
        for (const Vec3& part : lying) ASSERT_GT(distanceToLine(part, eye, nearSide), 0.3f);
      }
      run(1);
    }
    reset();
  }
}

TEST_F(SuccessCamera, TurnsSoAsNotToCutInHalfAFoalThatStandsAtTheEdgeOfThePicture) {
  // Where the right edge of the widest picture would pass, a few metres beyond the horse, were nobody there.
  constexpr float widest = 21.0f / 9, narrowest = 4.0f / 3;
  const Vec3 edge = [&] {
    render::Camera& camera = win();
    run(3);
    const scene::Object& eye = camera.object();
    const Vec3 ahead = eye.forward() + eye.right() * std::tan(glm::radians(camera.fieldOfView / 2)) * widest;
    return eye.position() + ahead * 7.0f;
  }();
  reset();

  scene::Object& foal = objectAt({edge.x, 0, edge.z}, "foal");
  foal.setRotation(math::euler(0, 200, 0));
  animation::Animator& standing = art::dressAnimal(foal, art::Species::Foal);
  render::Camera& camera = win();
  run(2);
  // From here on the camera comes to rest.
  for (int moment = 0; moment < 4; ++moment) {
    SCOPED_TRACE(moment);
    const std::vector<Vec3> foalJoints = joints(standing), horseJoints = joints(*horse);
    for (const float aspect : {narrowest, widest}) {
      // It may be left out, or come in whole; at most a nose or a tail may show at the edge, or be cut off.
      const float ofFoal = float(shown(camera, foalJoints, aspect)) / float(foalJoints.size());
      EXPECT_TRUE(ofFoal <= 0.125f || ofFoal >= 0.875f) << aspect << ": " << ofFoal;
      EXPECT_EQ(shown(camera, horseJoints, aspect), int(horseJoints.size())) << aspect;
    }
    run(1);
  }
}

}  // namespace
}  // namespace brindlemoor::scenes
