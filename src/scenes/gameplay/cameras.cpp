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
    const auto hit = physics::sphereCast(focus(), 0.3f, towardsEye(angle), wanted, physics::Against::Sight);
    return hit ? std::max(hit->distance, 2.0f) : wanted;
  }

  static constexpr float sweep = 85;
  float size;
  float side = 1;
  double startedAt = 0;
};

/// Keeps a camera that others place from showing the inside of something: it comes closer along its line of sight,
/// to the near side of what it was in, and looks over someone who walks through it, or closes in past them.
class ClearView : public scene::Component {
 public:
  explicit ClearView(float reach) : reach(reach) {}

 private:
  void onEnable() override {
    placed.reset();
    place();
  }
  void onLateFrame() override { place(); }

  void place() {
    const Vec3 position = object().position();
    if (!placed || glm::distance(position, *placed) > 0.001f) wanted = position;
    Vec3 eye = wanted;
    if (const auto ground = physics::terrainHeight(eye)) eye.y = std::max(eye.y, *ground + 2 * lensRadius);
    const Vec3 ahead = object().forward();
    if (isInside(eye, ahead, physics::Against::Sight)) {
      const Vec3 focus = wanted + ahead * reach;
      if (const auto hit =
              physics::sphereCast(focus, lensRadius, eye - focus, glm::distance(focus, eye), physics::Against::Sight)) {
        eye = focus + glm::normalize(eye - focus) * std::max(hit->distance, nearest);
      }
      for (int step = 0; step < 12 && isInside(eye, ahead, physics::Against::Sight); ++step) eye += ahead * 0.25f;
    }
    // Someone who walks through the lens is looked over, as long as nothing solid is above; an enemy's body stands
    // well above its back.
    const Vec3 lowest = eye;
    for (int step = 0; step < 16 && isInside(eye, ahead, physics::Against::Everything); ++step) {
      const Vec3 higher = eye + math::up * 0.25f;
      if (isInside(higher, ahead, physics::Against::Sight)) break;
      eye = higher;
    }
    // Under a roof it cannot rise over them, and closes in past them instead, short of what it looks at.
    if (isInside(eye, ahead, physics::Against::Everything)) {
      for (float nearer = 0.25f; nearer < reach - nearest; nearer += 0.25f) {
        const Vec3 closer = lowest + ahead * nearer;
        if (!isInside(closer, ahead, physics::Against::Everything)) {
          eye = closer;
          break;
        }
      }
    }
    object().setPosition(eye);
    placed = eye;
  }

  /// The lens is a sphere just ahead of the eye, round what the near plane shows.
  static bool isInside(Vec3 eye, Vec3 ahead, physics::Against against) {
    return physics::isBlocked(eye + ahead * lensRadius, lensRadius, against);
  }

  static constexpr float lensRadius = 0.3f, nearest = 1;
  float reach;  ///< How far ahead what it looks at stands.
  std::optional<Vec3> placed;
  Vec3 wanted;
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
  object.add<ClearView>(glm::distance(eye, target));
  return camera;
}

}  // namespace brindlemoor::scenes
