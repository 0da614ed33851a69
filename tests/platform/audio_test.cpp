/*
 * Checks what reaches the speakers when sources play, fade, pause and go away, and how clips are
 * stored and made. The fixture connects fake speakers to the scene's mixer and starts with one
 * looping rain source at half volume; after each change a test lets frames pass and compares the
 * voices that are sounding. The last two tests need no scene and use the recording and the clip
 * library directly.
 */
#include <map>

#include "platform/audio/clip_library.h"
#include "platform/audio/mixer.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "support/game_test.h"

namespace brindlemoor {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pair;

class FakeSpeakers : public audio::Speakers {
 public:
  void prepare(const audio::Clip&) override {}
  bool start(audio::VoiceId voice, const audio::Clip& clip, bool, float volume) override {
    if (ready) sounding[voice] = {clip.name(), volume};
    return ready;
  }
  // The lookup throws for a voice that is not sounding, so a stray volume change cannot pass
  // unnoticed.
  void setVolume(audio::VoiceId voice, float volume) override { sounding.at(voice).second = volume; }
  void stop(audio::VoiceId voice) override { sounding.erase(voice); }
  void setPaused(bool on) override { paused = on; }

  // Ordered by voice id, which is the order in which the tests list the voices.
  std::map<audio::VoiceId, std::pair<std::string, float>> sounding;
  bool ready = true;
  bool paused = false;
};

class SoundSources : public GameTest {
 protected:
  // The mixer takes ownership, and the fixture keeps a plain pointer to look inside. Member
  // initialisers run before this body, so the rain source already exists when the speakers are
  // connected.
  SoundSources() { scene::service<audio::Mixer>().connect(std::unique_ptr<audio::Speakers>(speakers)); }

  static auto Voice(const char* clip, float volume) { return Pair(testing::_, Pair(clip, FloatNear(volume, 0.001f))); }

  FakeSpeakers* speakers = new FakeSpeakers;
  audio::Source& source = make<audio::Source>([](audio::Source& rain) {
    rain.clip = testClip("rain");
    rain.loop = true;
    rain.volume = 0.5f;
  });
};

TEST_F(SoundSources, AOneShotLastsItsLengthInRealTimeWithoutSpeakers) {
  scene::service<audio::Mixer>().connect(nullptr);
  source.stop();
  time::setScale(0);
  source.playOneShot(testClip("neigh", 2));
  // The neigh lasts 2 seconds, so it plays at 1.9 and is over at 2.1 although game time stands
  // still.
  run(1.9f);
  EXPECT_TRUE(source.isPlaying());
  run(0.2f);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(SoundSources, SwitchingOffEndsEverythingAndSwitchingOnStartsTheClipAgain) {
  run(3);
  source.playOneShot(testClip("click"), 0.5f);
  step();
  // The click's 0.5 is multiplied by the source's own 0.5.
  EXPECT_THAT(speakers->sounding, ElementsAre(Voice("rain", 0.5f), Voice("click", 0.25f)));
  source.setEnabled(false);
  source.playOneShot(testClip("click"));
  step();
  EXPECT_THAT(speakers->sounding, IsEmpty());
  source.setEnabled(true);
  source.play();
  step();
  // Enabling and play together still give a single rain voice, and the click asked for while
  // disabled is lost.
  EXPECT_THAT(speakers->sounding, ElementsAre(Voice("rain", 0.5f)));
  source.object().destroy();
  step();
  EXPECT_THAT(speakers->sounding, IsEmpty());
}

TEST_F(SoundSources, ALoopWaitsForItsSamplesButALateOneShotIsDropped) {
  speakers->ready = false;
  source.playOneShot(testClip("click"));
  run(0.5f);
  speakers->ready = true;
  step();
  EXPECT_THAT(speakers->sounding, ElementsAre(Voice("rain", 0.5f)));
}

TEST_F(SoundSources, FadesWithDistanceFromTheMainCamera) {
  make<render::Camera>();
  source.range = 40;
  // Volume falls evenly over the range of 40: at 20 m it is 0.5 * (1 - 20 / 40) = 0.25. Past the
  // range the voice goes on sounding at volume 0.
  for (const auto& [distance, volume] : {std::pair{0.0f, 0.5f}, {20.0f, 0.25f}, {50.0f, 0.0f}}) {
    source.object().setPosition({distance, 0, 0});
    step();
    EXPECT_THAT(speakers->sounding, ElementsAre(Voice("rain", volume)));
  }
}

TEST_F(SoundSources, AreHeldWhileTheGameIsInTheBackground) {
  for (const bool foreground : {false, true}) {
    device::host().setForeground(foreground);
    step();
    EXPECT_EQ(speakers->paused, !foreground);
  }
}

TEST(Recording, GivesBackTheSamplesWhetherOrNotTheSidesDiffer) {
  for (const audio::Samples& samples : {audio::Samples{1, 1, 2, 2}, {1, 1, 2, 3}, {}}) {
    // The buffer starts with other samples in it, which must not show up in the result, not even
    // for an empty recording.
    audio::Samples spare{9, 9};
    EXPECT_EQ(audio::Recording(samples).stereo(spare), samples);
  }
}

TEST(ClipLibrary, MakesEachClipOnceAndOnAnotherThread) {
  std::vector<std::thread::id> makers;
  const audio::Clip clip("moo", 1, [&] {
    makers.push_back(std::this_thread::get_id());
    return audio::Samples{1, 2};
  });
  {
    // The library is destroyed before makers is read below, as the clip's function writes to
    // makers from another thread without a lock.
    audio::ClipLibrary library;
    library.prepare(clip);
    library.prepare(clip);
    while (!library.find(clip)) std::this_thread::yield();
    audio::Samples spare;
    EXPECT_THAT(library.find(clip)->stereo(spare), ElementsAre(1, 2));
  }
  EXPECT_THAT(makers, ElementsAre(testing::Ne(std::this_thread::get_id())));
}

}  // namespace
}  // namespace brindlemoor
