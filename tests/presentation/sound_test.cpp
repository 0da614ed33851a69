/*
 * Checks the saved music and sound switches and what obeys them. In the store 0 means on and 1
 * means off, and a button shows its mark while its switch is on. The fixture builds a music
 * player, a level's settings panel or both; the two share the store, and the panel also starts the
 * player's source when there is one. Sounds go through SoundManager, which looks at the switch at
 * each play.
 */
#include "presentation/sound.h"

#include "flow/names.h"
#include "platform/ui/control.h"
#include "presentation/music.h"
#include "support/game_test.h"

namespace brindlemoor {
namespace {

class SoundAndMusic : public GameTest {
 protected:
  // Gives each button one child, the mark, since isMarked reads child 0. Both components pass as
  // AudioSwitches, so one helper serves them.
  static void addButtons(AudioSwitches& switches) {
    for (Ref<ui::Button>* button : {&switches.Music_b, &switches.Sounds_b}) {
      *button = scene::create("switch").add<ui::Button>();
      (*button)->object().addChild("mark");
    }
  }
  static bool isMarked(const Ref<ui::Button>& button) { return button->object().child(0).activeSelf(); }

  // The step lets the component start, so that its source and marks follow the saved switches
  // before a test reads them.
  MusicOn& startMusicPlayer() {
    MusicOn& player = make<MusicOn>([](MusicOn& music) {
      addButtons(music);
      auto& source = music.object().add<audio::Source>();
      source.clip = testClip("calm");
      source.loop = true;
    });
    step();
    return player;
  }

  Setting_managment& openLevelSettings() {
    auto& panel = make<Setting_managment>([](Setting_managment& settings) {
      addButtons(settings);
      settings.mainscene = true;
    });
    step();
    return panel;
  }
};

TEST_F(SoundAndMusic, ALevelsPanelTurnsTheMenusMusicBackOn) {
  MusicOn& player = startMusicPlayer();
  EXPECT_TRUE(isMarked(player.Music_b) && isMarked(player.Sounds_b));
  player.music_handle();
  EXPECT_FALSE(player.get<audio::Source>()->isPlaying());
  EXPECT_EQ(store::get(keys::music), 1);

  // The panel is opened after the music went off, so its mark must come from the saved switch. Its
  // own toggle then has to reach the player made earlier.
  Setting_managment& panel = openLevelSettings();
  EXPECT_FALSE(isMarked(panel.Music_b));
  panel.music_handle();
  EXPECT_TRUE(isMarked(panel.Music_b));
  EXPECT_TRUE(player.get<audio::Source>()->isPlaying());
  EXPECT_EQ(store::get(keys::music), 0);
}

TEST_F(SoundAndMusic, APanelWithoutAMusicPlayerTogglesByTheSavedSwitches) {
  Setting_managment& panel = openLevelSettings();
  // Both switches begin at 0, so the first round writes 1 and hides the marks, and the second
  // brings everything back.
  for (const int off : {1, 0}) {
    panel.music_handle();
    panel.Sound_handle();
    EXPECT_EQ(store::get(keys::music), off);
    EXPECT_EQ(store::get(keys::sound), off);
    EXPECT_EQ(isMarked(panel.Music_b), !off);
    EXPECT_EQ(isMarked(panel.Sounds_b), !off);
  }
}

TEST_F(SoundAndMusic, AChangedTrackPlaysQuietlyWhateverTheSwitchSays) {
  store::set(keys::music, 1);
  MusicOn& player = startMusicPlayer();
  EXPECT_FALSE(player.get<audio::Source>()->isPlaying());
  // A new track plays at volume 0.1 even with the music switched off, and changes neither the
  // saved switch nor the mark.
  player.ChangeMusic(testClip("racing"));
  EXPECT_TRUE(player.get<audio::Source>()->isPlaying());
  EXPECT_EQ(timesPlayed("racing"), 1);
  EXPECT_FLOAT_EQ(played.back().volume, 0.1f);
  EXPECT_EQ(store::get(keys::music), 1);
  EXPECT_FALSE(isMarked(player.Music_b));
}

// The two singletons settle duplicates in opposite ways: a new MusicOn replaces the old one, while
// a later SoundManager gives way to the first. Refs are kept because they turn false when their
// component is destroyed.
TEST_F(SoundAndMusic, TheNewestMusicPlayerAndTheFirstSoundPlayerServe) {
  const Ref<MusicOn> oldMusic = startMusicPlayer();
  const Ref<SoundManager> firstSounds = make<SoundManager>();
  const Ref<SoundManager> laterSounds = make<SoundManager>();
  const Ref<MusicOn> newMusic = startMusicPlayer();
  EXPECT_FALSE(oldMusic);

  // Loading another scene shows that the two survivors outlast the scene they were made in.
  application->world.registerScene("next", [] {});
  scene::load("next");
  step();
  EXPECT_TRUE(newMusic && MusicOn::Instance == newMusic);
  EXPECT_TRUE(firstSounds && SoundManager::Instance == firstSounds);
  EXPECT_FALSE(laterSounds);
}

TEST_F(SoundAndMusic, TheSoundSwitchIsReadAtEachPlay) {
  make<SoundManager>();
  step();
  for (const int off : {0, 1, 0}) {
    store::set(keys::sound, off);
    SoundManager::Instance->Play(testClip("coins"));
  }
  SoundManager::Instance->Play({});
  playIfSoundOn({}, testClip("coins"));
  // The loop plays twice, at the two zeros. The switch is on again afterwards, so it is the empty
  // clip and the empty first argument that keep the last two calls silent.
  EXPECT_EQ(played.size(), 2u);
}

}  // namespace
}  // namespace brindlemoor
