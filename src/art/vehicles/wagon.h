#pragma once

#include "platform/scene/object.h"

namespace brindlemoor::animal {
class WagonController;
}

// A wagon faces +z with its origin on the ground, and its shafts reach a stallion `shaftLength` ahead.
namespace brindlemoor::art {

/// A parked farm wagon is unhitched, with its shafts down on the ground.
enum class Wagon { Farm, Parked, Racing };
enum class Load { Hay, Churns, Vegetables, Planks, Sacks, Pumpkins, Paint };

inline constexpr float shaftLength = 3.2f;
/// The middle of the farm wagon's floor, which is 1.3 m by 1.8 m.
inline constexpr Vec3 wagonBed{0, 0.86f, -0.25f};

/// A wagon that stands where it is put. It has a child "seat". `colors` chooses among a racing cart's eight paints.
/// Answers its wheels.
scene::Objects dressWagon(scene::Object& object, Wagon wagon = Wagon::Farm, int colors = 0);
/// The same, with a controller that is set up for it and trails it behind the pulling horse.
animal::WagonController& dressPulledWagon(scene::Object& object, Wagon wagon = Wagon::Farm, int colors = 0);

/// A new child that shows a load, standing on `place`: a farm wagon's floor unless given.
scene::Object& addLoad(scene::Object& parent, Load load, Vec3 place = wagonBed);
/// A new child of a dressed stallion or mare: the collar and traces that it pulls with.
scene::Object& addHarness(scene::Object& horse);
/// A new child of a wagon's seat: reins from a driver's hands to the harness.
scene::Object& addDrivingReins(scene::Object& seat);

}  // namespace brindlemoor::art
