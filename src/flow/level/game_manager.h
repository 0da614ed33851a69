#pragma once

#include <initializer_list>

#include "flow/game_data.h"
#include "flow/names.h"
#include "platform/audio/source.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace brindlemoor {

/// The level driver: sets the chosen level up, starts and ends its play, and owns the HUD and the result panels.
class GameManager : public scene::Component {
 public:
  struct level {
    enum class EnvType { SunnyDay, Night, Rain, Danager };
    enum class LevelType { Reguler, IntroducingLevel, CartLevel, Fight, Race, StickControl, Jump };

    EnvType envType = EnvType::SunnyDay;
    Ref<scene::Object> lvl;  ///< The level's root, inactive until the set-up.
    Ref<scene::Object> Sp;   ///< Where the player starts.
    std::string Ins;
    LevelType levelType = LevelType::Reguler;
  };
  struct modes {
    std::vector<level> levels;
  };

  /// The places of `Animal_btns`.
  struct Slot {
    static constexpr int attack = 0, sprint = 1, jump = 2, specialAttacks = 3, action = 4, joystick = 5;
  };

  static inline Ref<GameManager> Instance;
  static constexpr int levelReward = 200;  ///< Coins for a won level.

  /// Which of `PlayerActive::Player` a level starts with.
  static int candidateFor(int mode, int id);
  /// Whether a level of Race mode is a race; the others are jump courses.
  static bool isRace(int id);
  /// The level being played is one of these.
  bool isLevel(int mode, std::initializer_list<int> ids) const;

  // The environment.
  void WeatherSet();
  void TrackSelect();
  scene::Routine WeatherLoop();
  void SetWeather(level::EnvType envType, float time);

  // From the end of the intro to the start of play.
  void ShowInfoBox();
  void ShowItemsRuquirments();
  void InfoOK();
  /// Shows the controls that the level's type calls for.
  void LevelType();

  // Success.
  void OnSuccessCam();
  void OffSuccessCam();
  void LevelCompleted();
  /// Pays, advances the progress and shows the result, once a level.
  void ShowSuccesspop();
  void Adds();
  void OnNextLevelClick();
  void OnNextModeClick();

  /// A level shows one result, the first that it reaches.
  enum class Result { Open, Won, Lost };
  /// Whether the level may go on to this result: it has reached no other. The first refusal is logged.
  bool reach(Result result);

  // Failure, and the other ways out of a level.
  void ShowFailedBox();
  void FailedBox1();
  void SkipWindow();
  void SkipYes();
  void SkipNO();
  void SkipLevel();
  void Restart();
  void Home();
  void RateUs();
  void NoRate() { ButtonClickSound(); }

  // The HUD.
  void HideCanvas() { ButonsCanvas->object().setActive(false); }
  void ShowCanvas() { ButonsCanvas->object().setActive(true); }
  void StickHide() { scene::setActive(StickCanvas_bns, false); }
  void StickShow() { scene::setActive(StickCanvas_bns, true); }
  void HideGameGUI() { showMeters(false); }
  void ShowGameGUI() { showMeters(true); }
  void showMiniMap(bool shown);
  void HideInfoBox();
  void AfterFirstCamera() { HideCanvas(); }
  void OffPlayerCanvas();
  void HideTarget(scene::Object& target) { target.setActive(false); }
  void NotAvilableOff() { VideoNotAvailPopup->setActive(false); }
  void fadein();

  // Tutorials.
  void Starttutorial(const std::string& description);
  void endtutorial();
  void hideAttack();
  void showsprint();
  void hidesprint();
  void TutorialFun(int);
  void DialogueCheck() { ButtonClickSound(); }

  // Pause and settings; each opens after an ad break.
  void Pause();
  void Resume();
  void ShowSetting();
  void ConfirmSetting();

  // Sounds.
  /// Plays a clip on this object's source if the sound switch is on.
  void playSound(const audio::Clip& clip, float volume = 1) const;
  void ButtonClickSound() { playSound(ButtonSound); }
  void FX_Reward() { playSound(AfterGetReward, 0.5f); }
  void FX_ButtonClick() { playSound(ButtonSound, 0.5f); }
  void FX_ErrorReward() { playSound(Fx_ErrorClip, 0.5f); }
  void Fx_Coins() { playSound(Fx_CoinsClip, 0.5f); }
  void Triggerthis(int e);
  void SetMusic(const audio::Clip& clip);

  void ShowVideoNotAvailable();
  void ShowNotEnoughCoins();
  /// Makes the player's animal run faster until the level ends.
  void ApplyRunSpeedReward();

  std::shared_ptr<const GameData> gameData;
  int ID = 0;
  int currentmode = ModeIndex::Family;
  std::vector<modes> Totalsmodes;
  bool isGameFinished = false;
  bool IsLevelSucees = false;
  Result result = Result::Open;

  Ref<scene::Object> Player;  ///< Whoever is steered now. Its first child is its success camera.
  Ref<scene::Object> playerwithwagon;
  Ref<scene::Object> Farmer;
  Ref<render::Camera> MainCamera, AI_player_Camera, Path_Camera;
  Ref<audio::Source> player;

  Ref<ui::Canvas> ButonsCanvas, TutorialCanvas, CarCanvas;
  scene::Objects StickCanvas_bns;
  scene::Objects Animal_btns;  ///< By `Slot`.
  Ref<scene::Object> MiniMap;  ///< Its animator slides it in and out.
  Ref<scene::Object> ThrustBar, FoodBar, HealthBar;
  Ref<ui::Button> SkipLevelButton, SkipButton;
  Ref<scene::Object> SKipBox, VideoNotAvailableText, CountPanel, tutorialdescription;
  Ref<scene::Object> SprintArrow, AttackArrow, FadeImage;
  std::string InfoString;
  Ref<ui::Text> InfoText, InfoTextPause;

  Ref<scene::Object> InfoBox, SuccessBox, ModeBox, PauseBox, SettingBox, SkipBox, RateBox, BannerImage;
  Ref<ui::Image> FailedBox;
  Ref<scene::Object> WatchVideoPop;  ///< The image on its first child shows what went wrong.
  Ref<ui::Text> WatchVideoText;
  ui::Sprite VideoNotAvailable, NotEnoughCoins;
  Ref<scene::Object> VideoNotAvailPopup;
  Ref<ui::Button> SP_NextLevelButton;

  Ref<scene::Object> ItemRequirmentPop;
  std::vector<Ref<ui::Image>> BuyItems, ItemRequirmentTick;
  std::vector<Ref<ui::Button>> buy_Buttons;
  std::vector<Ref<ui::Text>> ItemRequirmentPrice;
  Ref<ui::Button> FreeButton, RuquirmentDon;

  render::MaterialPtr SunnyDaySkyBox, NightSkyBox, CloudSkyBox, DanagerSkyBox;
  Ref<scene::Object> RainParticles;  ///< Optional.
  Ref<scene::Object> RainsSoundClip, FightSoundClip, NaturalSoundClip;
  Ref<scene::Object> JungleTrack, RaceTrack, JumpTrack, RaceMode, JumpMode;
  render::MaterialPtr horsematerial, Seat_m;

  audio::Clip ButtonSound, AfterGetReward, Fx_ErrorClip, Fx_CoinsClip, Fx_SuccessClip;

 private:
  void onCreate() override { Instance = this; }
  void onFirstFrame() override;
  void onFrame() override;
  void onDestroy() override;

  const level& currentLevel() const { return Totalsmodes.at(currentmode).levels.at(ID); }
  void setUpValleyLevel();
  void setUpRaceLevel();
  void activateLevel();
  void showTrack(const Ref<scene::Object>& track);
  void showRain(bool shown);
  void logLevelEvent(std::string_view what) const;
  void showSlots(std::initializer_list<bool> shown);
  bool isFrontier() const;
  bool isLastOfMode() const;
  bool leadsToNextMode() const;
  void skipToNextLevel();
  void showMeters(bool shown);
  void showNotice(std::string text, const ui::Sprite& picture);
  void playSecondTrack();

  bool toldOfIgnoredResult = false;
};

}  // namespace brindlemoor
