#pragma once

#include <map>
#include <optional>

#include "platform/data/data.h"
#include "platform/physics/collider.h"
#include "scenes/gameplay/stage.h"
#include "scenes/wiring.h"

namespace brindlemoor {
class IconShow;
class TaskPoint;
}  // namespace brindlemoor

namespace brindlemoor::scenes {

/// One entry of a level's task chain, once it is built.
struct Step {
  /// Hidden; switching it on starts the step.
  scene::Object& first;
  /// Makes the step switch `next` on when it is done. Empty for a step that always ends the level.
  std::function<void(scene::Object& next)> leadTo;
  /// Whether it wins the level when nothing follows it.
  bool canEndLevel = false;
};

/// What the builders of one level's tasks and things share. They throw a `data::Error` for an entry that is wrong.
class LevelBuilder {
 public:
  explicit LevelBuilder(Stage& stage);

  /// A spot on the ground: the name of a place, or `[x, z]`.
  Vec3 point(const data::Node& where) const;
  /// From an entry's `at`, `offset` (east and north) and `facing` (degrees, or a spot to look at).
  /// Without `facing` it is turned as its place is.
  Pose pose(const data::Node& entry) const;
  Vec3 onGround(Vec3 point) const { return {point.x, groundHeight(point), point.z}; }
  /// The way over the ground between two spots.
  std::vector<Vec3> route(Vec3 from, Vec3 to) const;

  /// A new child of the level's root, standing there.
  scene::Object& add(std::string name, const Pose& pose = {}) const;
  /// Builds a list of things, under the level's root.
  scene::Objects addThings(const data::Node& list);
  /// Builds a list of tasks into a chain, and gives it as one step.
  Step addTasks(const data::Node& list);
  /// The thing that an earlier entry has given this name, and those of a list of names.
  scene::Object& thing(const data::Node& name) const;
  scene::Objects things(const data::Node& names) const;

  /// A box trigger, `width` across, in which the object stands.
  static physics::BoxCollider& addZone(scene::Object& object, float width);
  /// Marks an object on the HUD and on the minimap for as long as it is active.
  IconShow& addMarker(scene::Object& object, const std::string& emoji) const {
    return addMarker(*stage.hud.markers, object, emoji);
  }
  /// The same for what is built while the level runs; `layer` is the HUD's `markers`.
  static IconShow& addMarker(scene::Object& layer, scene::Object& object, const std::string& emoji);
  /// A hidden task point where the entry says: a zone with a marker, and a beacon as its first child.
  /// Reads `icon` and `width`, and moves `here`.
  scene::Object& addPoint(const data::Node& entry, std::string_view defaultIcon);
  scene::Object& addPoint(const data::Node& entry, std::string_view defaultIcon, const Pose& place);
  scene::Object& addPoint(std::string name, const Pose& pose, float width, const std::string& emoji);
  /// The heading from one step to the next, if that one is somewhere to go to.
  static std::optional<float> wayTo(const scene::Object& step, const scene::Object& next);
  /// A hidden action button with a picture and a word on it. For a tutorial it lies above everything else.
  ui::Button& addActionButton(const std::string& emoji, const std::string& verb, bool forTutorial = false) const;
  /// Gives a task point an action button, and the entry's `tutorial` if it has one.
  void addButtonTo(TaskPoint& task, const data::Node& entry, const std::string& emoji, const std::string& verb) const;
  /// A hidden still camera that looks at a point from the entry's `from` (degrees round from north), `distance` and
  /// `height`; the arguments are their defaults.
  render::Camera& addView(const data::Node& entry, Vec3 target, float from, float distance, float height) const;

  bool isOnFoot() const { return player->hasTag(tags::farmer); }

  Stage& stage;
  GameManager& driver;
  scene::Object& root;
  std::map<std::string, Ref<scene::Object>> named;

  /// Who the player will be when the next step starts, and where.
  Ref<scene::Object> player;
  Vec3 here;
  /// The ground of the level: the valley's, unless a section of the file brings its own.
  std::function<float(Vec3)> groundHeight;
  /// Set by a section that decides where the player starts; the file then needs no `spawn`.
  std::optional<Pose> spawn;
  /// Takes the first step of the chain. By default the end of the intro switches it on.
  std::function<void(scene::Object& first)> startWith;
  /// Switched on when the intro ends.
  scene::Objects afterIntro;
};

/// A step that is one task point.
Step stepOf(TaskPoint& task);

/// Builds the contents of a level from its file, and gives its record for the level table.
GameManager::level buildLevel(Stage& stage, const data::Node& file);

}  // namespace brindlemoor::scenes
