#pragma once

#include <span>

#include "scenes/levels/level_builder.h"

// Everything that a level's file can name, and the builder of each.

namespace brindlemoor::scenes {

/// An entry of `tasks`.
using TaskBuilder = Step(LevelBuilder& level, const data::Node& entry);
/// An entry of `things`: something that stands in the level, whatever the chain is doing.
using ThingBuilder = scene::Object&(LevelBuilder& level, const data::Node& entry);
/// A key at the top of the file. Sections are built in the table's order, before the things and the tasks.
using SectionBuilder = void(LevelBuilder& level, const data::Node& section);

template <class Builder>
struct Kind {
  std::string_view name;
  Builder* build;
};
using SectionKind = Kind<SectionBuilder>;

std::span<const Kind<TaskBuilder>> taskKinds();
std::span<const Kind<ThingBuilder>> thingKinds();
std::span<const SectionKind> sectionKinds();

}  // namespace brindlemoor::scenes
