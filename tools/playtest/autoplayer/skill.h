#pragma once

#include "playtest/autoplayer/hands.h"

namespace brindlemoor::playtest {

/// One thing that a player knows how to do. A new one is a file in "skills/" that ends with
/// `const Teach<Fighting> taught(Rank::Fighting);`. Each is made anew for every level.
class Skill {
 public:
  virtual ~Skill() = default;
  /// Called about twenty times a second. Answers whether it has taken this turn, which no later skill then gets.
  virtual bool act(const View& view, Hands& hands) = 0;
};

/// The order in which the skills are asked.
enum class Rank { Adverts, Panels, Racing, Jumping, Retreating, Fighting, Surviving, Acting, Travelling };

using SkillMakers = std::multimap<Rank, std::function<std::unique_ptr<Skill>()>>;
SkillMakers& skillMakers();

template <class T>
struct Teach {
  explicit Teach(Rank rank) {
    skillMakers().emplace(rank, [] { return std::make_unique<T>(); });
  }
};

}  // namespace brindlemoor::playtest
