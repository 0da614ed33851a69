#pragma once

#include "platform/audio/clip.h"

namespace brindlemoor::art {

/// Every sound of the game. They are balanced against each other for a volume of 1.
enum class Sound {
  // The interface and its jingles.
  Click,
  Tap,
  Coins,
  Pick,
  Drop,
  Checkpoint,
  Action,
  Win,
  Fail,
  Error,
  Reward,
  Purchase,
  Spin,
  BoxOpen,
  CountdownBeep,
  CountdownGo,
  Confetti,
  Fireworks,
  // Animals and fights.
  Neigh,
  Snort,
  Chicken,
  Goat,
  Sheep,
  WolfGrowl,
  WolfBite,
  WolfYelp,
  BearRoar,
  Scorpion,
  Hurt,
  Kick,
  SpecialAttack,
  Eat,
  Drink,
  // The farm and the racecourse.
  Hoofbeat,  ///< One hoof on the ground.
  Splash,
  Hammer,
  Axe,
  TreeShake,
  Watering,
  Gate,
  BarKnock,
  TrainHorn,
  Clap,
  CrowdCheer,
  CrowdShock,
  // Loops.
  Hoofbeats,  ///< A gallop.
  LeafBlower,
  CrowdLoop,
  RainLoop,
  NatureLoop,
  DangerLoop,
  CalmTune,    ///< Made for a volume of 1.
  RacingTune,  ///< Made for the volume of 0.1 at which the music player plays it.
};

/// The same clip at every call.
audio::Clip sound(Sound which);
/// Every clip, the most urgent first.
const std::vector<audio::Clip>& allSounds();

}  // namespace brindlemoor::art
