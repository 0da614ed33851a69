// The level driver's first frame, and the weather.

#include "ads/ad_manager.h"
#include "flow/level/game_manager.h"
#include "flow/player_data.h"
#include "modes/jump/jump_mode_manager.h"
#include "modes/race/race_mode_manager.h"
#include "platform/analytics/analytics.h"
#include "platform/minimap/minimap.h"
#include "platform/render/environment.h"
#include "platform/store/store.h"
#include "world/player/controls.h"
#include "world/player/player_active.h"

namespace brindlemoor {
namespace {

using EnvType = GameManager::level::EnvType;

constexpr Color rainFog{0.45f, 0.45f, 0.5f};
// In this race the horse is put away instead of being placed at the start.
constexpr int wagonRace = 12;

bool isAmong(int id, std::initializer_list<int> ids) { return std::ranges::count(ids, id) > 0; }

// Writes all five values together, and fog stays on until something else turns it off.
// `WeatherSet` clears it before choosing, while `SetWeather` does not.
void setGloom(const render::MaterialPtr& sky, float ambient, Color fog, float density) {
  render::Environment& environment = render::environment();
  environment.skybox = sky;
  environment.ambientIntensity = ambient;
  environment.fog = true;
  environment.fogColor = fog;
  environment.fogDensity = density;
}

}  // namespace

// The conditional applies to the whole `||` expression: 1 for Family levels 12, 13 and 17 and for
// Farm level 5, otherwise 0. The result indexes `PlayerActive::Player`, so that list needs at
// least two entries.
int GameManager::candidateFor(int mode, int id) {
  return (mode == ModeIndex::Family && isAmong(id, {12, 13, 17})) || (mode == ModeIndex::Farm && id == 5) ? 1 : 0;
}

// Whatever is not listed, such as 1 or 14, is taken for a jump course.
bool GameManager::isRace(int id) { return isAmong(id, {0, 2, 3, 5, 7, 8, 10, 12}); }

// The mode has to match as well as the ID, because the modes number their levels separately: level
// 5 of Family is not level 5 of Farm.
bool GameManager::isLevel(int mode, std::initializer_list<int> ids) const {
  return currentmode == mode && isAmong(ID, ids);
}

// The order matters. `repair` runs before the saved mode and level are read, and both must be set
// before `WeatherSet`, which looks the level up through `currentLevel` and would throw on a bad
// index. `Player` is chosen before either set-up, since both use it.
void GameManager::onFirstFrame() {
  horsematerial->setColor("_Color", colors::white);
  Seat_m->setColor("_Color", colors::white);
  time::setScale(1);
  PlayerData::repair(*gameData);
  currentmode = store::get(keys::selectedMode);
  ID = store::get(keys::selectedLevel);

  Controls::Instance->Hide();
  HideCanvas();
  WeatherSet();
  Player = get<PlayerActive>()->Player.at(candidateFor(currentmode, ID));
  currentmode == ModeIndex::Race ? setUpRaceLevel() : setUpValleyLevel();

  // A level is skippable only at the frontier or past it. With the frontier at 6, level 6 can be
  // skipped and a replay of level 3 cannot.
  SkipLevelButton->setInteractable(ID >= PlayerData::CurrentLevelOfMode(currentmode) && currentmode != ModeIndex::Free);
  logLevelEvent("Start");
  // Requested at the start so that there is time to load it before a result panel asks for it.
  if (!AdManager::Instance->IsInterstitialReady()) AdManager::Instance->LoadInterstitialAd();
}

// Takes down a rectangle that `Pause` or a result panel left up when the scene changes. The
// manager may already be gone at that point, hence the check.
void GameManager::onDestroy() {
  if (AdManager::Instance) AdManager::Instance->HideMrecAd();
}

// For the modes played with the valley animal. `Player` goes to the level's starting pose, and the
// minimap is told whom to follow.
void GameManager::setUpValleyLevel() {
  minimap::Minimap::Instance->player = Player;
  activateLevel();
  Player->setPose(currentLevel().Sp->pose());
  if (isLevel(ModeIndex::Family, {3, 8, 9, 12, 16})) HealthBar->setActive(true);
  if (currentmode == ModeIndex::Free) {
    SkipLevelButton->object().setActive(false);
    scene::setActive({ThrustBar, FoodBar, HealthBar}, true);
    // `WeatherSet` has already run, so the loop starts from its reset fog and light.
    startRoutine(WeatherLoop());
  }
  TrackSelect();
}

void GameManager::setUpRaceLevel() {
  // Races and jump courses have their own player in `RaceModeManager` or `JumpModeManager`, so the
  // valley animal stays off; `InfoOK` returns early in this mode to keep it so.
  Player->setActive(false);
  activateLevel();
  scene::setActive({ThrustBar, FoodBar}, false);
  const Pose spawn = currentLevel().Sp->pose();
  if (isRace(ID)) {
    RaceMode->setActive(true);
    showTrack(RaceTrack);
    scene::Object& horse = RaceModeManager::Instance->Player->object();
    ID == wagonRace ? horse.setActive(false) : horse.setPose(spawn);
  } else {
    JumpMode->setActive(true);
    JumpModeManager::Instance->Player->object().setPose(spawn);
    showTrack(JumpTrack);
    playSecondTrack();
  }
}

void GameManager::activateLevel() {
  currentLevel().lvl->setActive(true);
  InfoText->setText(currentLevel().Ins);
  InfoTextPause->setText(currentLevel().Ins);
}

void GameManager::TrackSelect() { showTrack(JungleTrack); }

void GameManager::showTrack(const Ref<scene::Object>& track) {
  // Switches the other two tracks off in the same pass, so a caller never has to hide the previous
  // one.
  for (const Ref<scene::Object>& each : {JungleTrack, RaceTrack, JumpTrack}) each->setActive(each == track);
}

void GameManager::logLevelEvent(std::string_view what) const {
  constexpr std::array modeWords{"Family", "Farm", "Racing"};
  // The word "Racing" with "Start" and ID 4 gives "RacingLevelStart4". Free mode is ruled out
  // before the index because the array has no word for it.
  if (currentmode != ModeIndex::Free) analytics::logEvent(fmt::format("{}Level{}{}", modeWords[currentmode], what, ID));
}

// Clears fog, light and rain first, because the sunny and night cases set just the skybox and
// would otherwise keep whatever was there.
void GameManager::WeatherSet() {
  const auto hearOnly = [this](const Ref<scene::Object>& sound) {
    for (const auto& each : {NaturalSoundClip, RainsSoundClip, FightSoundClip}) each->setActive(each == sound);
  };
  render::environment().fog = false;
  render::environment().ambientIntensity = 1;
  showRain(false);
  switch (currentLevel().envType) {
    case EnvType::SunnyDay:
      render::environment().skybox = SunnyDaySkyBox;
      // A null sound matches none of the three, so in Race mode all of them go off.
      hearOnly(currentmode == ModeIndex::Race ? nullptr : NaturalSoundClip);
      break;
    case EnvType::Night:  // Only Free mode's weather has a real night.
      render::environment().skybox = SunnyDaySkyBox;
      break;
    case EnvType::Rain:
      setGloom(CloudSkyBox, 0.35f, rainFog, 0.002f);
      hearOnly(RainsSoundClip);
      showRain(true);
      break;
    case EnvType::Danager:
      setGloom(DanagerSkyBox, 0.3f, {0.6627451f, 0.5647059f, 0.5647059f}, 0.002f);
      hearOnly(FightSoundClip);
      break;
  }
}

// One cycle takes 30 + 30 + 20 + 30 = 110 s and starts over for as long as the mode is Free. The
// first weather is set at once, before the first wait.
scene::Routine GameManager::WeatherLoop() {
  static constexpr std::pair<EnvType, float> cycle[] = {
      {EnvType::SunnyDay, 30}, {EnvType::Rain, 30}, {EnvType::Night, 20}, {EnvType::Danager, 30}};
  while (currentmode == ModeIndex::Free) {
    for (const auto& [weather, duration] : cycle) {
      SetWeather(weather, duration);
      co_await seconds(duration);
    }
  }
}

// Each change leaves alone what it does not name, so from the second cycle on even the sunny spell is dim.
void GameManager::SetWeather(EnvType envType, float) {
  // The second parameter is unused; the waiting is done in `WeatherLoop`.
  switch (envType) {
    case EnvType::SunnyDay: render::environment().skybox = SunnyDaySkyBox; break;
    case EnvType::Night: setGloom(NightSkyBox, 0.25f, {0.05f, 0.05f, 0.1f}, 0.01f); break;
    case EnvType::Rain:
      setGloom(CloudSkyBox, 0.35f, rainFog, 0.002f);
      RainsSoundClip->setActive(true);
      break;
    case EnvType::Danager:
      setGloom(DanagerSkyBox, 0.3f, {0.6f, 0.1f, 0.1f}, 0.002f);
      FightSoundClip->setActive(true);
      break;
  }
  // Runs for each kind of weather, so the particles stop as soon as the rain gives way to the next
  // one.
  showRain(envType == EnvType::Rain);
}

void GameManager::showRain(bool shown) {
  if (RainParticles) RainParticles->setActive(shown);
}

}  // namespace brindlemoor
