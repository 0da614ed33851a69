#pragma once

#include "art/cast/animals.h"
#include "platform/animal/animal.h"
#include "platform/camera_rig/free_look.h"
#include "platform/physics/collider.h"
#include "scenes/hud/hud.h"

namespace brindlemoor::scenes {

/// What every level finds in the gameplay scene.
struct Stage {
  GameManager& driver;
  Hud hud;
  int mode = 0;
  int id = 0;
  art::Tack tack = art::Tack::Saddle;  ///< What the stallion wears.

  Ref<scene::Object> animal;       ///< The candidate that this level plays: the stallion or the foal.
  Ref<scene::Object> cameraPoint;  ///< On it; what the camera follows.
  Ref<render::Camera> animalCamera;
  Ref<camera_rig::FreeLook> freeLook;
};

/// Builds the gameplay scene with the level that the saved game selects. If that level's file is missing or refused,
/// it logs why and goes back to the level selection.
void buildMainScene();

/// The player's candidates, and the camera that follows the one in play.
void addPlayers(Stage& stage);

/// The trunk, neck and head of an animal of that species and size, for `physics::Collider::body`.
std::vector<physics::Limb> limbsOf(art::Species species, float size = 1);
/// Gives a dressed object legs to be moved by, sized for its species.
animal::Animal& addLegs(scene::Object& object, art::Species species);
/// Hoofbeats and dust for the player's own horse. It adds a child.
void addHoofbeats(scene::Object& horse);
/// Adds a hidden child with a camera that circles in front of the object. `size` is 1 for a horse.
scene::Object& addSuccessCamera(scene::Object& subject, float size = 1);
/// A hidden camera that takes the view from the player's whenever it is switched on.
render::Camera& addStillCamera(scene::Object& parent, Vec3 eye, Vec3 target);

}  // namespace brindlemoor::scenes
