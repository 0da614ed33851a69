#pragma once

namespace brindlemoor::scene {
class Object;
}
namespace brindlemoor::animation {
class Animator;
}

// The small fry, dressed like the other animals: an animator, a clip player and a skinned renderer on that object.
// Both have the bools "walk", "run" and "idle", and step as the object moves.
namespace brindlemoor::art {

enum class Plumage { White, Brown, Golden, Black };
inline constexpr int plumageCount = 4;

/// A hen 0.65 m tall. She pecks while she stands, and flaps when she runs at more than about 2 m/s.
animation::Animator& dressChicken(scene::Object& object, Plumage plumage = Plumage::White);

/// 1.2 m long, 1 m across its legs and 1 m to the top of its tail.
animation::Animator& dressScorpion(scene::Object& object);

namespace scorpionStates {
inline constexpr const char* idle = "idle";  ///< The default: stands or scuttles.
/// Other names for `idle`.
inline constexpr const char *walk = "walk", *run = "run";
inline constexpr const char* attack = "attack";
inline constexpr const char* hurt = "Hurt";
inline constexpr const char* die = "Scorpion_die";  ///< Flips on its back and stays; 0.4 s, for playing slowly.
}  // namespace scorpionStates

}  // namespace brindlemoor::art
