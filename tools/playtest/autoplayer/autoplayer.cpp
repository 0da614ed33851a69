#include "playtest/autoplayer/autoplayer.h"

#include "flow/level/game_manager.h"

namespace brindlemoor::playtest {
namespace {

/// A little under three frames in sixty, so that rounding never makes it four.
constexpr double turnSeconds = 0.049;

}  // namespace

SkillMakers& skillMakers() {
  static SkillMakers makers;
  return makers;
}

void Autoplayer::play() {
  if (time::realNow() < nextTurn) return;
  nextTurn = time::realNow() + turnSeconds;
  if (skills.empty() || (GameManager::Instance && !levelWitness)) learnSkills();

  view.update();
  for (const auto& [rank, skill] : skills) {
    if (rank > lastSkill || skill->act(view, hands)) break;
  }
  hands.endTurn();
}

void Autoplayer::learnSkills() {
  skills.clear();
  for (const auto& [rank, make] : skillMakers()) skills.emplace_back(rank, make());
  if (GameManager::Instance) levelWitness = GameManager::Instance->object();
  view = {};
}

}  // namespace brindlemoor::playtest
