/*
 * Plays voices on SDL_mixer channels, with samples from a clip library. A start either takes a
 * free channel or reports that it could not, and later calls find the channel again by its voice
 * id. Chunks point straight into a recording or into the channel's spare buffer, so that memory
 * must outlast the playing.
 */
#include "platform/audio/desktop/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/clip_library.h"
#include "platform/log/log.h"

namespace brindlemoor::audio {
namespace {

constexpr int channelCount = 32;
constexpr int bufferFrames = 1024;
constexpr int stopFadeMilliseconds = 40;

/// The clips leave room for many to sound at once. This brings the mix up to a usual level, and rounds off its peaks.
void amplify(void*, Uint8* stream, int bytes) {
  constexpr float gain = 2, fullScale = 32767;
  for (std::int16_t& sample : std::span(reinterpret_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t))) {
    // Quiet sounds are nearly doubled and loud ones pressed together: 1000 becomes about 1997 and
    // 32767 becomes 31588. As tanh stays within -1 and 1, the result fits 16 bits.
    sample = std::int16_t(std::tanh(gain * sample / fullScale) * fullScale);
  }
}

int mixerVolume(float volume) { return int(std::lround(volume * MIX_MAX_VOLUME)); }

class SoundDevice : public Speakers {
 public:
  SoundDevice() {
    Mix_AllocateChannels(channelCount);
    Mix_SetPostMix(amplify, nullptr);
  }
  ~SoundDevice() override {
    // Runs before the members are destroyed, so nothing is playing from the library or the spare
    // buffers when they go.
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void prepare(const Clip& clip) override { library.prepare(clip); }

  bool start(VoiceId voice, const Clip& clip, bool loop, float volume) override {
    // Asked for even when no channel is free, as this also moves a clip still to be made to the
    // front of the queue.
    const Recording* recording = library.find(clip);
    const int free = Mix_GroupAvailable(-1);
    if (!recording || free < 0) return false;
    for (int idle = 0; idle < channelCount; ++idle) {
      // A spare buffer can be freed once its channel has stopped, not before, because the chunk
      // points into it.
      if (!Mix_Playing(idle)) channels[idle].spare = Samples();
    }
    Channel& channel = channels[free];
    const Samples& samples = recording->stereo(channel.spare);
    // Nothing to play, as when making the clip failed. True tells the caller not to ask again.
    if (samples.empty()) return true;
    channel.voice = voice;
    // The mixer only reads a chunk's samples.
    channel.chunk.abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data()));
    channel.chunk.alen = Uint32(samples.size() * sizeof(std::int16_t));
    channel.chunk.volume = MIX_MAX_VOLUME;
    Mix_Volume(free, mixerVolume(volume));
    Mix_PlayChannel(free, &channel.chunk, loop ? -1 : 0);
    return true;
  }

  void setVolume(VoiceId voice, float volume) override {
    if (const auto channel = channelOf(voice)) Mix_Volume(*channel, mixerVolume(volume));
  }

  void stop(VoiceId voice) override {
    const auto channel = channelOf(voice);
    // The fade returns how many channels it took hold of. If that is 0, the sound is halted at
    // once.
    if (channel && Mix_FadeOutChannel(*channel, stopFadeMilliseconds) == 0) Mix_HaltChannel(*channel);
  }

  void setPaused(bool paused) override { paused ? Mix_Pause(-1) : Mix_Resume(-1); }

 private:
  struct Channel {
    VoiceId voice = 0;
    Mix_Chunk chunk{};
    Samples spare;
  };

  std::optional<int> channelOf(VoiceId voice) const {
    // A channel keeps its voice id after the sound ends, until another start takes it. Mixer
    // counts ids from 1, so 0 marks a channel not used yet.
    const auto found = std::ranges::find(channels, voice, &Channel::voice);
    return found == channels.end() ? std::nullopt : std::optional(int(found - channels.begin()));
  }

  ClipLibrary library;
  std::array<Channel, channelCount> channels;
};

}  // namespace

std::unique_ptr<Speakers> openSoundDevice() {
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // With no changes allowed, SDL converts for the hardware itself. Both the clips and amplify()
  // count on 16-bit stereo at this rate.
  if (hasDriver && Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) == 0) {
    return std::make_unique<SoundDevice>();
  }
  log::info("No sound device ({}): the game runs silent", SDL_GetError());
  // Undone here because no SoundDevice exists to do it in its destructor.
  if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

}  // namespace brindlemoor::audio
