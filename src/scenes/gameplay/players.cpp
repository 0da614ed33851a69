/*
 * Creates both playable animals hidden, then switches on the one that the mode and level call for
 * and sets a camera to follow a point on it. Looks and legs go on before hoofbeats, which look up
 * the animator and the Animal. The helpers for limbs, legs and hoofbeats are open to other
 * builders too.
 */
#include "art/effects.h"
#include "art/sound/sounds.h"
#include "economy/coins/pick_ups.h"
#include "platform/animal/player_input.h"
#include "platform/animal/wagon.h"
#include "platform/animation/animator.h"
#include "platform/physics/character_controller.h"
#include "presentation/sound.h"
#include "scenes/gameplay/stage.h"
#include "scenes/wiring.h"
#include "world/camera/small_cameras.h"
#include "world/player/player_active.h"

namespace brindlemoor::scenes {
namespace {

constexpr float foalSize = 0.7f;

scene::Object& addCandidate(const Stage& stage, std::string name, art::Species species) {
  const bool isFoal = species == art::Species::Foal;
  scene::Object& horse = theme::hidden(scene::create(std::move(name)).setTag(tags::animal));
  addSuccessCamera(horse, isFoal ? foalSize : 1);
  isFoal ? art::dressAnimal(horse, species) : art::dressPlayerHorse(horse, species, stage.tack);
  addLegs(horse, species);
  addHoofbeats(horse);
  horse.add<animal::Rider>().setEnabled(false);
  horse.add<CoinMagnet>();

  auto& input = horse.add<animal::PlayerInput>();
  input.joystick = stage.hud.joystick;
  input.sprintButtons = {stage.hud.sprint};
  input.jumpButtons = {stage.hud.jump};
  return horse;
}

void addAnimalCamera(Stage& stage, bool forFoal) {
  stage.cameraPoint = stage.animal->addChild("CameraPoint");
  scene::Object& eye = scene::create("HorseCamera");
  stage.animalCamera = eye.add<render::Camera>();
  stage.freeLook = eye.add<camera_rig::FreeLook>();
  stage.freeLook->target = stage.cameraPoint;
  if (forFoal) {
    eye.add<KidCameraSet>().freeLookCam = stage.freeLook;
    // Lowers the height that the camera looks at by the same 0.7 that the foal's success camera
    // gets.
    stage.freeLook->lookHeight *= foalSize;
  }
}

}  // namespace

void addPlayers(Stage& stage) {
  GameManager& driver = stage.driver;
  auto& candidates = driver.object().add<PlayerActive>();
  // The order must match the index that candidateFor answers: 0 for the stallion, 1 for the foal.
  // Both stay hidden until the chosen one is switched on.
  candidates.Player = {addCandidate(stage, "Stallion", art::Species::Stallion),
                       addCandidate(stage, "Foal", art::Species::Foal)};
  const int chosen = GameManager::candidateFor(stage.mode, stage.id);
  stage.animal = candidates.Player[chosen];
  stage.animal->setActive(true);
  addAnimalCamera(stage, chosen == 1);
  driver.MainCamera = stage.animalCamera;
  // The source is there because addHoofbeats gave one to each candidate.
  driver.player = stage.animal->get<audio::Source>();

  // The level driver switches its first child off after some levels that have no wagon.
  driver.playerwithwagon = scene::create("playerwithwagon");
  // The camera is that first child, so the driver has something to switch off.
  addSuccessCamera(*driver.playerwithwagon, 1.7f);
}

std::vector<physics::Limb> limbsOf(art::Species species, float size) {
  std::vector<physics::Limb> body;
  // Ends and radius scale alike: at 0.7, a radius of 0.5 becomes 0.35 and an end at 2 moves to
  // 1.4.
  for (const art::BodyPart& part : art::bodyOf(species))
    body.push_back({part.from * size, part.to * size, part.radius * size});
  return body;
}

animal::Animal& addLegs(scene::Object& object, art::Species species) {
  const art::AnimalSize size = art::sizeOf(species);
  // Animals keep out of one another: the player's, the family's, the herd's and the enemies.
  auto& legs = object.add<physics::CharacterController>(size.radius, size.height);
  legs.blocksCharacters = true;
  // A long animal keeps the others out of its length too, so that none puts its head into another's rump.
  legs.setBody(limbsOf(species));
  return object.add<animal::Animal>();
}

void addHoofbeats(scene::Object& horse) {
  auto& voice = horse.getOrAdd<audio::Source>();
  render::ParticleSystem& dust = art::addHoofDust(horse.addChild("Dust"));
  // Switching the horse on must not raise dust; the frame hook below decides.
  dust.playOnEnable = false;
  const Ref<animal::Animal> legs = horse.get<animal::Animal>();
  horse.get<animation::Animator>()->footfall.add(voice, [&voice, legs](int) {
    // Volume grows with speed: 0.3 at a standstill, 0.65 at 5.5 and full at 11.
    playIfSoundOn(voice, art::sound(art::Sound::Hoofbeat), math::lerp(0.3f, 1.0f, legs->groundSpeed() / 11));
  });
  everyFrame(horse, [&dust, legs] {
    const bool galloping = legs->groundSpeed() > 5 && !legs->isJumping();
    // Acts only on a change, so a gallop does not start the dust anew every frame. A jump counts
    // as not galloping and stops it.
    if (galloping != dust.isPlaying()) galloping ? dust.play() : dust.stop();
  });
}

}  // namespace brindlemoor::scenes
