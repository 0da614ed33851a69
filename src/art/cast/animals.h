#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/math/math.h"

namespace brindlemoor::scene {
class Object;
}
namespace brindlemoor::animation {
class Animator;
}

// The four-legged cast. Dressing an object adds an animator, a clip player and a skinned renderer to that object and
// nothing else. The animal faces +z with its feet at the origin, and picks its gait from how the object moves.
namespace brindlemoor::art {

enum class Species { Stallion, Mare, Foal, Goat, Sheep, Wolf, Bear };

/// What a horse wears; each includes the one before. A foal wears none.
enum class Tack { None, Bridle, Saddle, Reins };

/// Indices into the lists of `wardrobe.h`.
struct HorseLook {
  int coat = 0, mane = 0, tail = 0, saddle = 0;
  bool coarse = false;  ///< With textures of half the size, for one of a crowd.
};

/// In its own usual colours, without tack.
animation::Animator& dressAnimal(scene::Object& object, Species species);
/// The same, falling on its side and staying there.
animation::Animator& dressFallen(scene::Object& object, Species species);
/// A stallion, mare or foal in colours of its own.
animation::Animator& dressHorse(scene::Object& object, Species species, HorseLook look, Tack tack = Tack::None);
/// A stallion, mare or foal in the player's four shared materials.
animation::Animator& dressPlayerHorse(scene::Object& object, Species species, Tack tack = Tack::Saddle);
/// A different look for each of up to eight racers.
HorseLook racerLook(int racer);

/// Metres.
struct AnimalSize {
  float radius;  ///< Of an upright capsule for it.
  float height;  ///< To the top of its back.
  float length;  ///< From its nose to its rump.
  float top;     ///< To the tips of its ears.
};
AnimalSize sizeOf(Species species);

/// A capsule lying along part of an animal, in its own space.
struct BodyPart {
  Vec3 from, to;
  float radius;
};
/// Of an animal that one of the dressing functions dressed.
std::optional<Species> speciesOf(const animation::Animator& animator);
/// Its trunk from the rump to the chest, its neck up to the poll and its head down to the nose, standing at rest.
std::array<BodyPart, 3> bodyOf(Species species);

/// Places on the stallion at rest, in its own space. Those on its right; turn x round for the left.
namespace saddlery {
inline constexpr Vec3 seat{0, 1.53f, 0.05f};         ///< The top of the saddle.
inline constexpr Vec3 stirrup{0.355f, 0.93f, 0.2f};  ///< The tread, where the sole rests.
inline constexpr Vec3 knee{0.42f, 1.3f, 0.45f};
inline constexpr Vec3 rein{0.1f, 1.78f, 0.42f};  ///< Where the hand holds it.
}  // namespace saddlery

/// For `animation::Socket`.
namespace animalBones {
inline constexpr const char *body = "body", *head = "head";
}

/// Every four-legged animal has all of these, and the bools "walk", "run", "idle", "holdwalk" and "airborne".
namespace animalStates {
inline constexpr const char* move = "Move";  ///< The default: stands, walks, trots, canters or gallops.
inline constexpr const char* jump = "Airborne";
inline constexpr const char* eat = "Eat";        ///< 4 s.
inline constexpr const char* drink = "Drink";    ///< 4 s.
inline constexpr const char* graze = "Graze";    ///< Until it moves off.
inline constexpr const char* attack = "Attack";  ///< A quick bite, butt or stamp.
inline constexpr const char* hurt = "Hurt";
inline constexpr const char* lie = "Lie";  ///< Until `getUp`.
inline constexpr const char* getUp = "GetUp";
inline constexpr const char* struggle = "Struggle";  ///< Until another state is played.
inline constexpr const char* fallen = "Fallen";
inline constexpr const char* rear = "H_Attack_Front_Legs";
inline constexpr const char* flinch = "H_Get Hit_Front_Left";
inline constexpr const char* headShake = "H_Idle_02_HeadShake";
inline constexpr const char* nuzzle = "Love";
inline constexpr const char* bleat = "IdleBaaa";
inline constexpr const char* roar = "BiteAttack2Legs 0";
/// Other names for `move`.
inline constexpr const char *sheepIdle = "Take 001", *walk = "walk 0", *run = "Run", *stand = "idle4Legs";
}  // namespace animalStates

}  // namespace brindlemoor::art
