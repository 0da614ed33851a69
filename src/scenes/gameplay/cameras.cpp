#include "platform/animation/animator.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "scenes/gameplay/stage.h"
#include "scenes/wiring.h"

namespace brindlemoor::scenes {
namespace {

constexpr int cutInPriority = 10, successPriority = 20;

/// The room that a creature takes up: a box round its joints as they are posed in this frame, and its flesh round them.
struct Body {
  render::Bounds box;
  std::vector<Vec3> joints;
  bool isSubject = false;
};

std::vector<Body> bodiesNear(const scene::Object& subject, Vec3 centre, float reach) {
  std::vector<Body> bodies;
  for (const Ref<animation::Animator>& animator : scene::findAll<animation::Animator>()) {
    if (animator->skeleton().bones.size() < 4 || !animator->enabled()) continue;
    const scene::Object& object = animator->object();
    if (glm::distance(object.position(), centre) > reach) continue;
    Body body;
    for (const scene::Object* above = &object; above && !body.isSubject; above = above->parent()) {
      body.isSubject = above == &subject;
    }
    const animation::Posture& pose = animator->posture();
    for (int bone = 0; bone < int(animator->skeleton().bones.size()); ++bone) {
      body.joints.push_back(object.toWorld(pose.inModel(bone).position));
      body.box.include(body.joints.back());
    }
    const float flesh = 0.3f * object.worldScale().y;
    body.box.min -= flesh, body.box.max += flesh;
    bodies.push_back(body);
  }
  return bodies;
}

/// Whether a line passes through a box.
bool crosses(Vec3 from, Vec3 to, const render::Bounds& box) {
  float enter = 0, leave = 1;
  for (int axis = 0; axis < 3; ++axis) {
    const float along = to[axis] - from[axis];
    if (std::abs(along) < 1e-6f) {
      if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return false;
      continue;
    }
    float near = (box.min[axis] - from[axis]) / along, far = (box.max[axis] - from[axis]) / along;
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near), leave = std::min(leave, far);
    if (enter > leave) return false;
  }
  return true;
}

/// Where a view from an eye towards a focus shows a box: the share of the box's outline that lies within the frame of
/// that aspect, and how high the outline stands in frames. None when it lies wholly behind the eye.
struct Framing {
  float inside = 0, height = 0;
};

std::optional<Framing> framing(Vec3 eye, Vec3 focus, const render::Bounds& box, float fieldOfView, float aspect) {
  const Vec3 ahead = glm::normalize(focus - eye), across = glm::normalize(glm::cross(ahead, math::up));
  const Vec3 above = glm::cross(across, ahead);
  const float spreadUp = std::tan(glm::radians(fieldOfView / 2)), spreadAcross = spreadUp * aspect;
  Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
  int behind = 0;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                     corner & 4 ? box.max.z : box.min.z};
    const Vec3 offset = point - eye;
    const float depth = glm::dot(offset, ahead);
    if (depth < 0.3f) {
      ++behind;
      continue;
    }
    const Vec2 seen{glm::dot(offset, across) / (depth * spreadAcross), glm::dot(offset, above) / (depth * spreadUp)};
    low = glm::min(low, seen), high = glm::max(high, seen);
  }
  if (behind == 8) return std::nullopt;
  // Something that reaches behind the eye passes by the lens: it is cut by the frame, however it lies.
  if (behind > 0) return Framing{0.5f, 2};
  const Vec2 shown = glm::max(glm::min(high, Vec2(1)) - glm::max(low, Vec2(-1)), Vec2(0));
  const Vec2 whole = glm::max(high - low, Vec2(1e-4f));
  return Framing{shown.x * shown.y / (whole.x * whole.y), (high.y - low.y) / 2};
}

/// Drifts round the front of its parent. It chooses, as it comes on, the side, the turn and the distance from which
/// the parent is seen whole, with nobody and nothing in between, and no creature close by cut by the edge of the
/// picture, on the narrowest screen and on the widest.
class Portrait : public scene::Component {
 public:
  explicit Portrait(float size) : size(size) {}

 private:
  void onEnable() override {
    startedAt = time::now();
    choose();
    // It is drawn before its first late frame.
    place();
  }

  void onLateFrame() override { place(); }

  float bearing(float seconds) const {
    return turn + side * math::lerp(sweep, 15.0f, math::smoothStep(-3, 7, seconds));
  }
  Vec3 eyeAt(float angle) const { return focus() + towardsEye(angle) * room(angle); }

  void place() {
    object().setPosition(eyeAt(bearing(float(time::now() - startedAt))));
    object().lookAt(focus());
  }

  void choose() {
    const bool isLeftRoomier = room(-sweep) + room(-sweep / 2) > room(sweep) + room(sweep / 2);
    const std::vector<Body> bodies = bodiesNear(*object().parent(), focus(), 30);
    const float roomier = isLeftRoomier ? -1.0f : 1.0f;
    float best = std::numeric_limits<float>::max(), pickedSide = roomier, pickedTurn = 0, pickedReach = 1;
    for (const float trySide : {roomier, -roomier}) {
      for (const float tryTurn : {0.0f, 15.0f, -15.0f, 30.0f, -30.0f, 45.0f, -45.0f, 60.0f, -60.0f}) {
        for (const float tryReach : {1.0f, 1.3f, 1.6f}) {
          side = trySide, turn = tryTurn, reach = tryReach;
          // A plain view from the roomier side, from the front and as near as may be, is the one liked best.
          float flaws = 0.6f * std::abs(tryTurn) / 45 + (tryReach - 1) * 1.2f + (trySide == roomier ? 0 : 0.3f);
          for (const float seconds : {0.0f, 1.5f, 3.0f, 4.5f, 6.0f}) {
            flaws += flawsSeenFrom(eyeAt(bearing(seconds)), bodies) / 5;
          }
          if (flaws < best) best = flaws, pickedSide = trySide, pickedTurn = tryTurn, pickedReach = tryReach;
        }
      }
    }
    side = pickedSide, turn = pickedTurn, reach = pickedReach;
  }

  /// How badly a view from there shows the parent: hidden in part, not whole in the picture, or with a creature
  /// cut by its edge.
  float flawsSeenFrom(Vec3 eye, const std::vector<Body>& bodies) const {
    static constexpr float narrowest = 4.0f / 3, widest = 21.0f / 9;
    const scene::Object& subject = *object().parent();
    render::Bounds whole;
    for (const Body& body : bodies) {
      if (body.isSubject) whole.include(body.box);
    }
    if (whole.empty()) whole.include(render::Bounds{focus() - Vec3(0.5f), focus() + Vec3(0.5f)});
    float flaws = 0;
    const float fieldOfView = object().get<render::Camera>()->fieldOfView;
    // The corners of a box round a body stand out further than the body.
    const render::Bounds core{whole.min + whole.extents() * 0.15f, whole.max - whole.extents() * 0.15f};
    const std::optional<Framing> seen = framing(eye, focus(), core, fieldOfView, narrowest);
    if (!seen || seen->inside < 0.98f) flaws += 2;

    // Nobody lies on the way to any joint of the parent. What only touches it, as a head laid against a hoof, does
    // not hide it.
    int lines = 0, hidden = 0;
    for (const Body& body : bodies) {
      if (!body.isSubject) continue;
      for (const Vec3& joint : body.joints) {
        const Vec3 nearSide = joint + glm::normalize(eye - joint) * 0.5f;
        ++lines;
        hidden += std::ranges::any_of(
            bodies, [&](const Body& other) { return !other.isSubject && crosses(eye, nearSide, other.box); });
      }
    }
    // Nor does anything solid, on the way to its middle or towards the corners of its box, the feet a little above
    // the ground.
    const Vec3 middle = whole.center();
    int solidLines = 0, solidHidden = 0;
    for (int corner = -1; corner < 8; ++corner) {
      Vec3 point = middle;
      if (corner >= 0) {
        const Vec3 far{corner & 1 ? whole.max.x : whole.min.x, corner & 2 ? whole.max.y : whole.min.y + 0.3f,
                       corner & 4 ? whole.max.z : whole.min.z};
        point = math::lerp(middle, far, 0.75f);
      }
      ++solidLines;
      const auto hit = physics::linecast(eye, point);
      // A creature's collider is left to its body, which is where it is seen.
      if (!hit || glm::distance(hit->point, point) < 0.6f || hit->object->getInChildren<animation::Animator>())
        continue;
      bool isSubject = false;
      for (const scene::Object* above = hit->object.get(); above; above = above->parent()) {
        isSubject = isSubject || above == &subject;
      }
      solidHidden += !isSubject;
    }
    flaws += 3 * (lines ? float(hidden) / float(lines) : 0) + 3 * float(solidHidden) / float(solidLines);

    for (const Body& body : bodies) {
      if (body.isSubject || glm::distance(body.box.center(), eye) > 18) continue;
      for (const float aspect : {narrowest, widest}) {
        const std::optional<Framing> framed = framing(eye, focus(), body.box, fieldOfView, aspect);
        if (framed && framed->inside > 0.03f && framed->inside < 0.97f) {
          flaws += 1.5f * std::min(1.0f, framed->height / 0.3f);
        }
      }
    }
    return flaws;
  }

  Vec3 focus() const { return object().parent()->position() + math::up * 1.25f * std::min(size, 1.2f); }
  Vec3 towardsEye(float angle) const {
    return glm::normalize(math::heading(math::yawOf(object().parent()->forward()) + angle) + math::up * 0.2f);
  }
  float room(float angle) const {
    const float wanted = 5.2f * size * reach;
    const auto hit = physics::sphereCast(focus(), 0.3f, towardsEye(angle), wanted, physics::Against::Sight);
    return hit ? std::max(hit->distance, 2.0f) : wanted;
  }

  static constexpr float sweep = 85;
  float size;
  float side = 1, turn = 0, reach = 1;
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
