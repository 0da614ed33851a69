#pragma once

#include "platform/math/math.h"

namespace brindlemoor::scene {
class Object;
}
namespace brindlemoor::animation {
class Animator;
}

// The people. Dressing an object adds an animator, a clip player and a skinned renderer to that object and nothing
// else. A person is 1.8 m tall, faces +z with his feet at the origin, and walks or runs as the object moves.
namespace brindlemoor::art {

enum class Person { Farmer, Neighbour, Rider, Townswoman, Townsman, Mayor };

struct Who {
  Who(Person person = Person::Farmer, int silks = 0) : person(person), silks(silks) {}

  Person person;
  int silks;  ///< A rider's racing colours, or those of the townsfolk's clothes; they repeat after `silkCount`.
};
inline constexpr int silkCount = 8;

/// What he does between actions, and under them. The origin of someone seated is on his seat.
enum class Seat { None, Saddle, Bench };

animation::Animator& dressPerson(scene::Object& object, Who who, Seat seat = Seat::None);

enum class Tool { Hammer, Axe, WateringCan, LeafBlower, Basket, Crate };

/// Puts a tool in a dressed person's right hand, or a basket or crate in the arms of "holdwalk". It shows while the
/// new child is active. The watering can and the leaf blower have a child "spout" that faces the way they blow.
scene::Object& addTool(scene::Object& person, Tool tool);
/// The same tool as an object of its own, with its grip or its underside at the origin.
void dressTool(scene::Object& object, Tool tool);

/// For `animation::Socket`.
namespace personBones {
inline constexpr const char *chest = "chest", *head = "head", *rightHand = "right hand", *leftHand = "left hand";
}
/// Where the underside of something carried in both arms belongs, on a socket on the chest.
inline constexpr Vec3 carryingPlace{0, 0.98f, 0.37f};
/// From the sole to the ankle, which is what inverse kinematics places.
inline constexpr float ankleHeight = 0.11f;
/// Where a driver holds the right rein, from his seat.
inline constexpr Vec3 drivingGrip{0.13f, 0.3f, 0.42f};

/// Everyone has all of these, and the bools "walk", "run" and "idle" (which change nothing, as the legs follow the
/// ground) and "holdwalk", "hammer", "axe" and "Clean" (each keeps him at that work while it is set).
namespace personStates {
inline constexpr const char* move = "Move";  ///< The default.
inline constexpr const char* jump = "Jump";
inline constexpr const char* pick = "PickRightHand";         ///< Reaches out and takes something; 1.4 s.
inline constexpr const char* pickUp = "IdlePickGround";      ///< 2 s.
inline constexpr const char* finishHammering = "hamer_end";  ///< Last blows, then wipes his brow; 4 s.
inline constexpr const char* chop = "Chop";                  ///< Three strokes of the axe; 3 s.
inline constexpr const char* wave = "wave";                  ///< 2.5 s; for good in the saddle.
inline constexpr const char* talk = "Talk";                  ///< Until he moves off or another state is played.
inline constexpr const char* listen = "Listen";              ///< The same.
inline constexpr const char* eat = "Eat";                    ///< 4 s.
inline constexpr const char* drink = "Drink";                ///< 4 s.
inline constexpr const char* water = "Water";                ///< Pours, also on the move, until another is played.
inline constexpr const char* pet = "Pet";                    ///< Kneels and strokes what lies before him; 4 s.
inline constexpr const char* ride = "Ride";                  ///< As `Seat::Saddle`.
inline constexpr const char* drive = "Drive";                ///< As `Seat::Bench`.
}  // namespace personStates

}  // namespace brindlemoor::art
