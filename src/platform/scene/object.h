#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/cast.h"
#include "platform/scene/component.h"

namespace brindlemoor::scene {

/// A recipe for an object: `build` fills a new, empty one, and no hook runs until it has finished.
struct Template {
  std::string name;
  std::function<void(Object&)> build;

  explicit operator bool() const { return bool(build); }
};

/// What stays as it is when an object changes its parent.
enum class Keep { World, Local };
enum class Receiver { Optional, Required };
enum class Contact { Enter, Stay, Exit };
/// Whether a search looks into objects that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

/// A thing in a scene: a name, a transform, children and components.
class Object final : public Referable {
 public:
  const std::string& name() const { return label; }
  Object& setName(std::string name);
  const std::string& tag() const { return tagName; }
  bool hasTag(std::string_view tag) const { return tagName == tag; }
  Object& setTag(std::string_view tag);

  /// Its own switch, whatever its parents say.
  bool activeSelf() const { return switchedOn; }
  /// It and all its parents are switched on.
  bool activeInHierarchy() const { return active; }
  void setActive(bool on);
  /// Removes it with its children at the end of the frame, or of the first frame after some game time.
  void destroy();
  void destroyAfter(float seconds);
  /// Lets this object's root live on across scene loads.
  void makePersistent();

  /// Outside the building of a scene or template, the new component's `onCreate` and `onEnable` run inside this call.
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    attach(std::move(component));
    return added;
  }
  /// The first component of that type, or an empty `Ref`.
  template <class T>
  Ref<T> get() const {
    for (const auto& component : parts) {
      if (auto* found = componentCast<T>(component.get()); found && !component->expired()) return found;
    }
    return {};
  }
  template <class T>
  T& getOrAdd() {
    const Ref<T> found = get<T>();
    return found ? *found : add<T>();
  }
  /// On this object or the nearest one above it.
  template <class T>
  Ref<T> getInParents() const {
    const Ref<T> found = get<T>();
    return found || !above ? found : above->getInParents<T>();
  }
  /// On this object, or the first below it in depth-first order.
  template <class T>
  Ref<T> getInChildren(Search search = Search::IncludeInactive) const {
    Ref<T> found = get<T>();
    for (auto child = below.begin(); !found && child != below.end(); ++child) {
      if (search == Search::IncludeInactive || (*child)->switchedOn) found = (*child)->getInChildren<T>(search);
    }
    return found;
  }
  /// Every component of that type on this object and below it, in depth-first order.
  template <class T>
  std::vector<Ref<T>> getAllInChildren(Search search = Search::IncludeInactive) const {
    std::vector<Ref<T>> all;
    collectInChildren(search, all);
    return all;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return parts; }

  /// Null for a root.
  Object* parent() const { return above; }
  /// Null makes it a root.
  void setParent(Object* parent, Keep keep = Keep::World);
  const std::vector<Object*>& children() const { return below; }
  int childCount() const { return int(below.size()); }
  /// Throws when there is no such child.
  Object& child(int index) const;
  /// The first object of that name anywhere below, or an empty `Ref`.
  Ref<Object> find(std::string_view name) const;
  /// A new, empty, active last child.
  Object& addChild(std::string name, Vec3 localPosition = {}, Quat localRotation = {});
  /// Moves it among its siblings; an index past the end makes it the last.
  void setSiblingIndex(int index);

  Vec3 localPosition() const { return local.position; }
  Quat localRotation() const { return local.rotation; }
  Vec3 localScale() const { return scale; }
  Vec3 localEuler() const { return math::eulerAngles(local.rotation); }
  void setLocalPosition(Vec3 position);
  void setLocalRotation(Quat rotation);
  void setLocalPose(const Pose& pose);
  void setLocalScale(Vec3 scale);
  void setLocalEuler(Vec3 angles) { setLocalRotation(math::euler(angles)); }

  Vec3 position() const { return Vec3(matrix()[3]); }
  Quat rotation() const;
  Pose pose() const { return {position(), rotation()}; }
  Vec3 euler() const { return math::eulerAngles(rotation()); }
  /// The length of each of its axes in the world.
  Vec3 worldScale() const;
  void setPosition(Vec3 position);
  void setRotation(Quat rotation);
  void setPose(const Pose& pose);

  Vec3 forward() const { return rotation() * math::forward; }
  Vec3 right() const { return rotation() * math::right; }
  Vec3 up() const { return rotation() * math::up; }
  /// From its own space to the world.
  const Mat4& matrix() const {
    if (stale) updateWorldTransform();
    return worldMatrix;
  }
  Vec3 toWorld(Vec3 localPoint) const { return Vec3(matrix() * Vec4(localPoint, 1)); }
  Vec3 toLocal(Vec3 worldPoint) const;

  /// Turns by Euler angles about its own axes.
  void rotate(Vec3 angles);
  /// Circles about an axis through a point of the world, turning as it goes.
  void rotateAround(Vec3 point, Vec3 axis, float angle);
  /// Faces a point of the world; stays as it is when it stands on that point.
  void lookAt(Vec3 point, Vec3 upward = math::up);

  /// Offers a message to each of its components; a required one that nobody knows is logged as an error.
  void sendMessage(std::string_view message, Receiver receiver = Receiver::Optional);
  /// For physics: runs a trigger hook on its enabled components.
  void deliverTrigger(Contact contact, Object& other);
  /// For animators: runs `onAnimatorIk` on its enabled components.
  void deliverAnimatorIk();

  /// The template it was built from; empty for an object that was put together by hand.
  const Template& source() const;

 private:
  friend class World;

  explicit Object(std::string name) : label(std::move(name)) {}
  void attach(std::unique_ptr<Component> component);
  template <class T>
  void collectInChildren(Search search, std::vector<Ref<T>>& all) const {
    for (const auto& component : parts) {
      if (auto* found = componentCast<T>(component.get()); found && !component->expired()) all.emplace_back(found);
    }
    for (const Object* child : below) {
      if (search == Search::IncludeInactive || child->switchedOn) child->collectInChildren(search, all);
    }
  }
  void refreshActivity();
  void spreadActivity(std::vector<Component*>& affected);
  void markMoved();
  void updateWorldTransform() const;

  std::string label;
  std::string tagName;
  Object* above = nullptr;
  std::vector<Object*> below;
  std::vector<std::unique_ptr<Component>> parts;
  std::unique_ptr<Template> builtFrom;
  std::size_t slot = 0;  ///< Its place in the world's list of objects.
  int sceneId = 0;       ///< Counts for a root only.

  Pose local;
  Vec3 scale{1};
  mutable Mat4 worldMatrix{1};
  mutable Quat worldRotation;
  mutable bool stale = true;
  bool switchedOn = true;
  bool active = true;
  bool ending = false;
};

template <class T>
Ref<T> Component::get() const {
  return owner->get<T>();
}

using Objects = std::vector<Ref<Object>>;

/// Switches every object of a list, in order; empty entries are skipped.
void setActive(const Objects& objects, bool on);

}  // namespace brindlemoor::scene
