/*
 * Builds the gameplay scene for the mode and level kept in the store. The order is driver, HUD,
 * weather, grounds, players, fighting, meters and last the level from its data file, since later
 * steps use what earlier ones left in the driver or the Stage. A standard exception on the way is
 * logged, the roots made so far are switched off, and the level selection is loaded instead.
 */
#include "art/cast/wardrobe.h"
#include "art/effects.h"
#include "art/sky.h"
#include "art/sound/sounds.h"
#include "art/valley/valley.h"
#include "flow/level/trigger_script.h"
#include "flow/player_data.h"
#include "platform/minimap/minimap.h"
#include "platform/store/store.h"
#include "presentation/sound.h"
#include "scenes/gameplay/fighting.h"
#include "scenes/gameplay/stage.h"
#include "scenes/gameplay/train.h"
#include "scenes/levels/catalogue.h"
#include "scenes/levels/level_builder.h"
#include "scenes/screens/services.h"
#include "scenes/water.h"
#include "scenes/wiring.h"

namespace brindlemoor::scenes {
namespace {

using art::Sound;
using theme::hidden;

GameManager& addDriver() {
  scene::Object& object = scene::create("GameManager");
  auto& driver = object.add<GameManager>();
  object.add<TriggerScript>();
  object.add<audio::Source>();
  driver.gameData = gameData();
  // The slots are made now, one for each level, because the built level is later assigned by mode
  // and level index, and the fighting setup reads the counts.
  for (const ModeInfo& mode : modeInfos)
    driver.Totalsmodes.push_back({std::vector<GameManager::level>(mode.levelCount)});

  driver.horsematerial = scene::service<art::Wardrobe>().coat;
  driver.Seat_m = scene::service<art::Wardrobe>().saddle;
  driver.ButtonSound = art::sound(Sound::Click);
  driver.AfterGetReward = art::sound(Sound::Reward);
  driver.Fx_ErrorClip = art::sound(Sound::Error);
  driver.Fx_CoinsClip = art::sound(Sound::Coins);
  driver.Fx_SuccessClip = art::sound(Sound::Win);
  return driver;
}

scene::Object& addAmbience(std::string name, Sound loop) {
  scene::Object& object = hidden(scene::create(std::move(name)));
  auto& source = object.add<audio::Source>();
  source.clip = art::sound(loop);
  source.loop = true;
  // Set here as well as in the hook, so that a muted game does not start the loop at full volume
  // before the first frame.
  source.volume = isSoundOn() ? 1 : 0;
  everyFrame(object, [&source] { source.volume = isSoundOn() ? 1 : 0; });
  return object;
}

void addWeather(GameManager& driver) {
  driver.SunnyDaySkyBox = art::sunnySky();
  driver.NightSkyBox = art::nightSky();
  driver.CloudSkyBox = art::cloudySky();
  driver.DanagerSkyBox = art::dangerSky();
  driver.RainParticles = hidden(scene::create("Rain"));
  art::addRain(*driver.RainParticles);
  driver.NaturalSoundClip = addAmbience("Birdsong", Sound::NatureLoop);
  driver.RainsSoundClip = addAmbience("RainSound", Sound::RainLoop);
  driver.FightSoundClip = addAmbience("DangerSound", Sound::DangerLoop);
}

/// All five roots are there in every level, but only the one that it is played on is filled.
void addGrounds(const Stage& stage) {
  GameManager& driver = stage.driver;
  driver.JungleTrack = scene::create("JungleTrack");
  driver.RaceTrack = hidden(scene::create("RaceTrack"));
  driver.JumpTrack = hidden(scene::create("JumpTrack"));
  driver.RaceMode = hidden(scene::create("RaceMode"));
  driver.JumpMode = hidden(scene::create("JumpMode"));
  // A race gets no valley, so the water, the train and the map data are left out too, though the
  // five roots exist.
  if (stage.mode == ModeIndex::Race) return;

  art::Valley& valley = art::valley();
  valley.build(*driver.JungleTrack);
  letWaterFlow(*driver.JungleTrack);
  addTrain(*driver.JungleTrack, stage.id);
  // The map component is made by addHud, which therefore has to run before the grounds.
  minimap::Minimap& map = *minimap::Minimap::Instance;
  map.map = valley.map();
  map.worldMin = valley.mapArea().min;
  map.worldMax = valley.mapArea().max;
}

void buildStageAndLevel() {
  PlayerData::repair(*gameData());
  const int mode = store::get(keys::selectedMode), id = store::get(keys::selectedLevel);
  // Loading comes before the driver and the HUD are made, so a refused file leaves none of them
  // behind.
  const data::Node file = data::load(levelFileName(mode, id));

  GameManager& driver = addDriver();
  Stage stage{.driver = driver, .hud = addHud(driver), .mode = mode, .id = id};
  // Has to come before addPlayers, which dresses the stallion in stage.tack.
  if (file["rider"]) stage.tack = art::Tack::Reins;
  addWeather(driver);
  addGrounds(stage);
  addPlayers(stage);
  addFighting(stage);
  addMeters(stage);
  driver.Totalsmodes[mode].levels[id] = buildLevel(stage, file);
}

}  // namespace

void buildMainScene() {
  // Marks where this scene's own roots begin, so that a failure leaves the earlier ones as they
  // were.
  const std::size_t rootsBefore = scene::roots().size();
  try {
    buildStageAndLevel();
  } catch (const std::exception& refusal) {
    log::error("{}", refusal.what());
    // No hook has run yet, and switched off, none of the half-built scene ever will.
    for (scene::Object* root : std::span(scene::roots()).subspan(rootsBefore)) root->setActive(false);
    scene::load(scene_names::levelSelection);
  }
  addLoadingCheck();
}

}  // namespace brindlemoor::scenes
