#pragma once

#include "scenes/levels/kinds.h"

// Enemies and those who need saving from them, and what Free mode lives on. docs/levels.md describes their keys.

namespace brindlemoor::scenes {

namespace tasks {
TaskBuilder fight, breakCage;
}
namespace things {
ThingBuilder enemy, roaringBear, ally, cage;
}
namespace sections {
SectionBuilder refills;
}

/// A health bar for the marker layer. Its first child is its fill.
scene::Template healthBar(Color color, std::string emoji);
/// The list whose length is the number of enemies to beat in this level; null in the modes that keep none.
scene::Objects* enemyTable(const LevelBuilder& level);
/// Stops the game and shows an attack button when the player's animal first comes near an enemy.
void addAttackLesson(LevelBuilder& level, scene::Object& enemy, const data::Node& lesson);

}  // namespace brindlemoor::scenes
