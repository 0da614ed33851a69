/*
 * Seats people on horses and wagons by giving each a RiderIKAdjust with target objects for the
 * hands, and in the saddle for feet and knees too. The targets are children of the person, so they
 * move along with him.
 */
#include "scenes/gameplay/riders.h"

#include "art/cast/animals.h"
#include "art/vehicles/wagon.h"
#include "platform/animation/socket.h"
#include "world/player/rider_ik_adjust.h"

namespace brindlemoor::scenes {
namespace {

/// From the rein in a fist back to the wrist.
constexpr Vec3 wristFromRein{0.01f, 0.015f, -0.06f};

/// The left and right of a pair of targets, from the right one.
std::pair<Ref<scene::Object>, Ref<scene::Object>> addTargets(scene::Object& parent, const std::string& name, Vec3 place,
                                                             Vec3 angles = {}) {
  // Mirrors the right target: x changes sign, and so do the turns about y and z, while the one
  // about x stays. Angles of {-75, -15, 0} become {-75, 15, 0} on the left.
  scene::Object& left = parent.addChild("left " + name, place * Vec3(-1, 1, 1), math::euler(angles * Vec3(1, -1, -1)));
  return {left, parent.addChild("right " + name, place, math::euler(angles))};
}

scene::Object& addSeated(scene::Object& parent, const char* name, art::Who who, art::Seat seat, Vec3 rein) {
  scene::Object& person = parent.addChild(name);
  art::dressPerson(person, who, seat);
  auto& limbs = person.add<RiderIKAdjust>();
  std::tie(limbs.leftHandTarget, limbs.rightHandTarget) =
      addTargets(person, "rein", rein + wristFromRein, {-75, -15, 0});
  return person;
}

}  // namespace

scene::Object& addRider(scene::Object& horse, art::Who who) {
  using namespace art::saddlery;
  // The saddlery points are measured on the horse, so the seat is subtracted to make them relative
  // to the rider.
  scene::Object& rider = addSeated(horse, "rider", who, art::Seat::Saddle, rein - seat);
  rider.setLocalPosition(seat);
  rider.add<animation::Socket>(art::animalBones::body);

  RiderIKAdjust& limbs = *rider.get<RiderIKAdjust>();
  const Vec3 ankle = stirrup + Vec3(0, art::ankleHeight, -0.07f);
  std::tie(limbs.leftFootTarget, limbs.rightFootTarget) = addTargets(rider, "stirrup", ankle - seat, {-8, 10, 0});
  std::tie(limbs.leftKneeHint, limbs.rightKneeHint) = addTargets(rider, "knee", knee - seat);
  return rider;
}

scene::Object& addDriver(scene::Object& wagon, art::Who who) {
  // The wagon must be dressed first, since its seat is looked up by name.
  scene::Object& seat = *wagon.find("seat");
  scene::Object& driver = addSeated(seat, "driver", who, art::Seat::Bench, art::drivingGrip);
  art::addDrivingReins(seat).setParent(&driver, scene::Keep::Local);
  return driver;
}

}  // namespace brindlemoor::scenes
