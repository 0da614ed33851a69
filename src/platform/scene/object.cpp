/*
 * Keeps the tree of objects with its activity and transforms, and hands messages and triggers to
 * components. The local pose and scale are what is stored; changing them through the setters marks
 * the object and everything below it stale, and the world transform is worked out again when next
 * read. Setters in world space convert to the parent's space and end in the local ones. Activity
 * instead spreads down the tree at once, and the components affected go to the world in one list.
 */
#include "platform/scene/object.h"

#include "platform/scene/world.h"

namespace brindlemoor::scene {
namespace {

/// Runs `call` on each live component that is there now; hooks may add more meanwhile.
void forEachLive(const Object& object, const auto& call) {
  // By index, since a component added by a hook may move the list in memory.
  for (std::size_t i = 0, count = object.components().size(); i < count; ++i) {
    Component& component = *object.components()[i];
    if (component.isLive()) guarded(&component, [&] { call(component); });
  }
}

}  // namespace

void setActive(const Objects& objects, bool on) {
  for (const Ref<Object>& object : objects) {
    if (object) object->setActive(on);
  }
}

Object& Object::setName(std::string name) {
  label = std::move(name);
  return *this;
}

Object& Object::setTag(std::string_view tag) {
  tagName = tag;
  return *this;
}

void Object::setActive(bool on) {
  if (switchedOn != on) World::current().rearranged();
  switchedOn = on;
  refreshActivity();
}

void Object::refreshActivity() {
  std::vector<Component*> affected;
  spreadActivity(affected);
  if (affected.empty()) return;
  // In order of creation, wherever the components sit in the tree. By now `active` is up to date
  // in the whole branch, so a hook run by the world never sees it half changed.
  std::sort(affected.begin(), affected.end(), [](auto* a, auto* b) { return a->serial < b->serial; });
  World::current().refresh(affected);
}

void Object::spreadActivity(std::vector<Component*>& affected) {
  const bool nowActive = switchedOn && (!above || above->active);
  // With no change here nothing below can change either, so the branch is left. A child that is
  // itself switched off stays inactive when its parent is switched on, and its own children are
  // not visited.
  if (std::exchange(active, nowActive) == nowActive) return;
  for (const auto& component : parts) affected.push_back(component.get());
  for (Object* child : below) child->spreadActivity(affected);
}

void Object::destroy() { World::current().destroy(*this); }

void Object::destroyAfter(float seconds) {
  World::current().scheduler.schedule(
      seconds, [self = Ref<Object>(this)] { return bool(self); }, [this] { destroy(); });
}

// Climbs to the root, so the whole tree persists together.
void Object::makePersistent() { above ? above->makePersistent() : World::current().makePersistent(*this); }

void Object::attach(std::unique_ptr<Component> component) {
  component->owner = this;
  World::current().adopt(*parts.emplace_back(std::move(component)));
}

void Object::setParent(Object* parent, Keep keep) {
  if (parent == above) return;
  // Starts at `parent` itself, so an object cannot be its own parent either. Nothing has been
  // changed yet when this throws.
  for (const Object* ancestor = parent; ancestor; ancestor = ancestor->above) {
    if (ancestor == this) throw std::invalid_argument("'" + label + "' cannot go below itself");
  }
  // Both are read while the old parent is still in place, as they depend on it.
  const Pose worldPose = pose();
  const Vec3 scaleInWorld = worldScale();
  // The root comes last, so its `sceneId` is the one that stays. An object that had no parent
  // keeps its own.
  for (const Object* ancestor = above; ancestor; ancestor = ancestor->above) sceneId = ancestor->sceneId;

  std::vector<Object*>& roots = World::current().roots;
  std::erase(above ? above->below : roots, this);
  above = parent;
  (above ? above->below : roots).push_back(this);
  World::current().rearranged();
  markMoved();
  if (keep == Keep::World) {
    setPose(worldPose);
    const Vec3 parentScale = above ? above->worldScale() : Vec3(1);
    // A world scale of 2 below a parent scaled by 4 becomes a local 0.5. Below a parent with an
    // axis scaled to nothing there is no such quotient, and the local scale stays as it was.
    if (parentScale.x * parentScale.y * parentScale.z > 0) setLocalScale(scaleInWorld / parentScale);
  }
  refreshActivity();
}

Object& Object::child(int index) const {
  if (index < 0 || index >= childCount()) throw std::out_of_range(fmt::format("'{}' has no child {}", label, index));
  return *below[index];
}

// Depth first: a match deep below the first child is found before the second child itself.
Ref<Object> Object::find(std::string_view name) const {
  for (Object* child : below) {
    if (child->label == name) return child;
    if (Ref<Object> found = child->find(name)) return found;
  }
  return {};
}

Object& Object::addChild(std::string name, Vec3 localPosition, Quat localRotation) {
  Object& child = World::current().createObject(std::move(name), this);
  child.local = {localPosition, localRotation};
  return child;
}

void Object::setSiblingIndex(int index) {
  std::vector<Object*>& siblings = above ? above->below : World::current().roots;
  std::erase(siblings, this);
  // Clamped after the object has been taken out: of three siblings two are left, so an index of 5
  // becomes 2, the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
  World::current().rearranged();
}

void Object::setLocalPosition(Vec3 position) { setLocalPose({position, local.rotation}); }

void Object::setLocalRotation(Quat rotation) { setLocalPose({local.position, rotation}); }

void Object::setLocalPose(const Pose& pose) {
  local = pose;
  markMoved();
}

void Object::setLocalScale(Vec3 newScale) {
  scale = newScale;
  markMoved();
}

void Object::markMoved() {
  if (std::exchange(stale, true)) return;  // Then everything below is stale too.
  for (const auto& component : parts) {
    if (component->live) component->onMoved();
  }
  for (Object* child : below) child->markMoved();
}

void Object::updateWorldTransform() const {
  const glm::mat3 axes = glm::mat3_cast(local.rotation);
  worldMatrix = {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
                 Vec4(local.position, 1)};
  // Kept apart from the matrix, because an uneven scale above a turned child shears the axes, and
  // no rotation could be read back from them.
  worldRotation = local.rotation;
  if (above) {
    // `matrix()` has to bring the parent up to date first, since the next line reads its
    // `worldRotation` directly. It also means that no fresh object lies below a stale one, which
    // the early return in `markMoved` relies on.
    worldMatrix = above->matrix() * worldMatrix;
    worldRotation = above->worldRotation * worldRotation;
  }
  stale = false;
}

Quat Object::rotation() const {
  if (stale) updateWorldTransform();
  return worldRotation;
}

Vec3 Object::worldScale() const {
  const Mat4& axes = matrix();
  return {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
}

// Undoes position, rotation and scale: for an unturned object at (10, 0, 0) with scale 2, the
// world point (14, 0, 0) is (2, 0, 0).
Vec3 Object::toLocal(Vec3 worldPoint) const {
  const glm::mat3 axes(matrix());
  // An object scaled to nothing has all its points in one place.
  return std::abs(glm::determinant(axes)) > 1e-20f ? glm::inverse(axes) * (worldPoint - position()) : Vec3{};
}

void Object::setPosition(Vec3 position) { setLocalPosition(above ? above->toLocal(position) : position); }

void Object::setRotation(Quat rotation) {
  // The conjugate undoes the parent's turn: 120 degrees in the world below a parent turned by 90
  // about the same axis leaves 30. Normalizing stops rounding errors from building up.
  setLocalRotation(glm::normalize(above ? glm::conjugate(above->rotation()) * rotation : rotation));
}

void Object::setPose(const Pose& pose) {
  setPosition(pose.position);
  setRotation(pose.rotation);
}

// Multiplied on the right, so the angles turn it about its own axes, not its parent's.
void Object::rotate(Vec3 angles) { setLocalRotation(glm::normalize(local.rotation * math::euler(angles))); }

void Object::rotateAround(Vec3 point, Vec3 axis, float angle) {
  const Quat turn = math::angleAxis(angle, axis);
  // The object turns as much as it travels: half a turn about y around the origin takes (1, 0, 0)
  // to (-1, 0, 0) and leaves it facing the other way.
  setPose({point + turn * (position() - point), turn * rotation()});
}

void Object::lookAt(Vec3 point, Vec3 upward) {
  const Vec3 direction = math::normalized(point - position());
  if (direction != Vec3{}) setRotation(math::lookRotation(direction, upward));
}

void Object::sendMessage(std::string_view message, Receiver receiver) {
  bool received = false;
  // `active` is asked each time, so a handler that deactivates the object ends the delivery.
  // Disabled components get the message too, and one that knows it does not keep it from the rest.
  for (std::size_t i = 0, count = parts.size(); active && i < count; ++i) {
    Component& component = *parts[i];
    guarded(&component, [&] { received |= component.onMessage(message); });
  }
  if (!received && receiver == Receiver::Required) log::error("Nothing on '{}' receives {}", label, message);
}

void Object::deliverTrigger(Contact contact, Object& other) {
  World::current().runFirstFrames();
  forEachLive(*this, [&](Component& component) {
    if (!component.started) World::current().runFirstFrames();  // An earlier one has just switched it on.
    switch (contact) {
      case Contact::Enter: return component.onTriggerEnter(other);
      case Contact::Stay: return component.onTriggerStay(other);
      case Contact::Exit: return component.onTriggerExit(other);
    }
  });
}

void Object::deliverAnimatorIk() {
  forEachLive(*this, [](Component& component) { component.onAnimatorIk(); });
}

// Without a template it answers with a shared empty one, so the reference is always valid.
const Template& Object::source() const {
  static const Template none;
  return builtFrom ? *builtFrom : none;
}

}  // namespace brindlemoor::scene
