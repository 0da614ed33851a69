/*
 * Renders a score into interleaved stereo floats with FluidSynth. Notes become a sorted list of
 * key strikes and lifts, and the synthesizer is run from one event's frame to the next, so that
 * each takes effect at its exact frame. The instruments must be seated on their channels before
 * the events are played.
 */
#include <mutex>

#include <fluidsynth.h>

#include "platform/audio/clip.h"
#include "platform/audio/score.h"
#include "platform/log/log.h"

namespace brindlemoor::audio {
namespace {

constexpr int panController = 10, reverbController = 91;
constexpr int drumBank = 128;

// The comparison goes through the fields in the order they are declared, so frame must stay first
// and velocity second.
struct KeyEvent {
  std::size_t frame;
  int velocity;  ///< 0 lifts the key, and so sorts before a strike at the same moment.
  int channel;
  int key;

  auto operator<=>(const KeyEvent&) const = default;
};

// A note at 1 s that lasts 0.5 s gives a strike at frame 32000 and a lift at frame 48000.
std::vector<KeyEvent> eventsOf(const Score& score) {
  std::vector<KeyEvent> events;
  for (int channel = 0; channel < int(score.tracks.size()); ++channel) {
    for (const Score::Note& note : score.tracks[channel].notes) {
      events.push_back({framesIn(note.start), note.velocity, channel, note.key});
      events.push_back({framesIn(note.start + note.length), 0, channel, note.key});
    }
  }
  std::ranges::sort(events);
  return events;
}

class Orchestra {
 public:
  Orchestra() {
    fluid_settings_setnum(settings.get(), "synth.sample-rate", sampleRate);
    // Loads the samples of the instruments that seat() selects, not those of the whole sound font.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.5);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
    fluid_settings_setnum(settings.get(), "synth.reverb.level", 0.6);
    synth.reset(new_fluid_synth(settings.get()));
    if (synth && fluid_is_soundfont(BRINDLEMOOR_SOUND_FONT)) {
      font = fluid_synth_sfload(synth.get(), BRINDLEMOOR_SOUND_FONT, 0);
    }
  }

  bool hasInstruments() const { return font != FLUID_FAILED; }

  void seat(int channel, const Score::Track& track) {
    const bool drums = track.instrument == Score::drumKit;
    // SoundFonts keep percussion in bank 128, apart from the melodic instruments in bank 0.
    fluid_synth_program_select(synth.get(), channel, font, drums ? drumBank : 0, drums ? 0 : track.instrument);
    // A pan of -1 gives 1, 0 gives the middle at 64, and 1 gives 127.
    fluid_synth_cc(synth.get(), channel, panController, 64 + int(track.pan * 63));
    fluid_synth_cc(synth.get(), channel, reverbController, 60);
  }

  void play(const std::vector<KeyEvent>& events, std::vector<float>& out) {
    std::size_t done = 0;
    const auto playUpTo = [&](std::size_t frame) {
      // Events beyond the end of the buffer are still sent, but no more sound is written for them.
      const std::size_t end = std::min(frame, out.size() / 2);
      // Events on the same frame get here with nothing left to render between them.
      if (end <= done) return;
      float* at = out.data() + 2 * done;
      // Both sides go into one buffer, starting at 0 and 1 and stepping by 2, which interleaves
      // them.
      fluid_synth_write_float(synth.get(), int(end - done), at, 0, 2, at, 1, 2);
      done = end;
    };
    for (const KeyEvent& event : events) {
      playUpTo(event.frame);
      // A strike with velocity 0 counts as lifting the key, so one call serves both kinds of
      // event.
      fluid_synth_noteon(synth.get(), event.channel, event.key, event.velocity);
    }
    // Renders what follows the last event, where released notes and reverb die away.
    playUpTo(out.size() / 2);
  }

 private:
  // Declared before the synthesizer and so destroyed after it, as the synthesizer uses these
  // settings while it lives.
  std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings{new_fluid_settings(), delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth{nullptr, delete_fluid_synth};
  int font = FLUID_FAILED;
};

}  // namespace

std::vector<float> perform(const Score& score, float seconds) {
  // Starts as zeros, so returning it without a sound font gives silence of the full length.
  std::vector<float> out(2 * framesIn(seconds));
  Orchestra orchestra;
  if (!orchestra.hasInstruments()) {
    static std::once_flag said;
    std::call_once(said, [] { log::warning("Cannot read {}: there will be no music", BRINDLEMOOR_SOUND_FONT); });
    return out;
  }
  for (int channel = 0; channel < int(score.tracks.size()); ++channel) orchestra.seat(channel, score.tracks[channel]);
  orchestra.play(eventsOf(score), out);
  return out;
}

}  // namespace brindlemoor::audio
