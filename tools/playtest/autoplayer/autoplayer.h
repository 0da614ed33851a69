#pragma once

#include "playtest/autoplayer/skill.h"

namespace brindlemoor::playtest {

/// Plays as a person does: by what is on the screen, with pointer events alone.
class Autoplayer {
 public:
  /// Call it before every frame.
  void play();

  /// The last skill that it uses. With `Rank::Panels` it gets a level started and then leaves the controls alone.
  Rank lastSkill = Rank::Travelling;
  View view;
  Hands hands;

 private:
  void learnSkills();

  std::vector<std::pair<Rank, std::unique_ptr<Skill>>> skills;
  Ref<scene::Object> levelWitness;  ///< Gone when the level that the skills were made for is.
  double nextTurn = 0;
};

}  // namespace brindlemoor::playtest
