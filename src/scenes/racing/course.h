#pragma once

#include "art/venues/countryside.h"
#include "art/venues/line.h"
#include "scenes/levels/level_builder.h"

// What races and jump courses have in common.

namespace brindlemoor::scenes {

/// The `line` of a level's file: straights and bends, and between them whatever stands on the course.
struct Course {
  struct Entry {
    data::Node node;
    float from = 0, to = 0;  ///< Metres along the line; alike for what is no leg.

    float middle() const { return (from + to) / 2; }
  };

  /// Refuses an entry that is neither a leg nor one of those `features`.
  Course(const data::Node& list, const std::vector<std::string_view>& features);

  /// The features of one kind, in running order.
  std::vector<Entry> all(std::string_view kind) const;

  art::Line line;
  std::vector<Entry> legs, features;
};

/// -1, 0 or 1 for `left`, `middle` or `right`.
float sideOf(const data::Node& word);
art::Going goingOf(const data::Node& section);
art::Season seasonOf(const data::Node& section);

/// The trails of the legs that have `coins`; those to a side lie `aside` metres from the line.
void addCourseCoins(const LevelBuilder& level, const Course& course, float aside);
/// A grandstand with its crowd and their cameras.
scene::Object& addStand(scene::Object& parent, const Pose& pose, int number);
/// The murmur of the crowd, heard everywhere.
void addCrowdNoise(scene::Object& parent);
/// Plays a sound when the player's horse first enters the object's trigger.
void soundOnTouch(scene::Object& object, const audio::Clip& clip);
/// A camera that is not yet enabled, and the rig that keeps it behind a horse at a fixed `height` (0 level with it,
/// 1 high above it), which the player cannot change.
camera_rig::FreeLook& addChaseCamera(scene::Object& parent, scene::Object& horse, float distance, float height);

}  // namespace brindlemoor::scenes
