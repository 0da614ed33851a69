/*
 * Keeps a list of voices that age in real time, whether or not speakers are connected. Playing and
 * stopping change the list at once, while starting a sound and setting its volume wait for the
 * Effects phase. There, voices without a source are dropped, the rest are passed to the speakers
 * and aged, and those that have run their length are removed.
 */
#include "platform/audio/mixer.h"

#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace brindlemoor::audio {
namespace {

/// A one-shot whose samples come later than this would no longer belong to what caused it.
constexpr float latestOneShot = 0.3f;

float distanceGain(const Source& source) {
  if (source.range <= 0) return 1;
  const Ref<render::Camera> listener = render::Camera::main();
  // Without a camera, a source that has a range is silent.
  if (!listener) return 0;
  const float distance = glm::distance(listener->object().position(), source.object().position());
  return 1 - math::smoothStep(0, source.range, distance);
}

}  // namespace

void Mixer::prepare(const Clip& clip) {
  if (speakers && clip) speakers->prepare(clip);
}

void Mixer::setSuspended(bool on) {
  // The speakers are told of a change, not of a repeated call with the same value.
  if (std::exchange(suspended, on) != on && speakers) speakers->setPaused(on);
}

void Mixer::playMain(Source& source) {
  // Leaves a source with one main voice at most, while its one-shots play on.
  cutOff([&](const Voice& voice) { return voice.isMain && voice.source == &source; });
  begin({++lastId, source, source.clip, 1, true, source.loop});
}

void Mixer::playOneShot(Source& source, const Clip& clip, float volumeScale) {
  begin({++lastId, source, clip, volumeScale, false, false});
}

void Mixer::stop(const Source& source) {
  cutOff([&](const Voice& voice) { return voice.source == &source; });
}

bool Mixer::isPlaying(const Source& source) const {
  return std::ranges::any_of(voices, [&](const Voice& voice) { return voice.source == &source; });
}

void Mixer::begin(Voice voice) {
  if (onPlay) onPlay({voice.clip.name(), voice.source->volume * voice.volumeScale, voice.loop, voice.source});
  voices.push_back(std::move(voice));
}

void Mixer::cutOff(const std::function<bool(const Voice&)>& which) {
  std::erase_if(voices, [&](const Voice& voice) {
    if (!which(voice)) return false;
    // A voice still waiting for its samples is unknown to the speakers and just leaves the list.
    if (voice.sounding) speakers->stop(voice.id);
    return true;
  });
}

// Sounds reach the speakers only here, so one that is started and stopped within a frame is never heard.
void Mixer::onPhase(scene::Phase phase) {
  // Ages stand still while suspended, so a sound has the rest of its length left afterwards.
  if (phase != scene::Phase::Effects || suspended) return;
  // Has to come first, as sound() reads the source of each voice.
  cutOff([](const Voice& voice) { return !voice.source; });
  for (Voice& voice : voices) {
    if (speakers) sound(voice);
    voice.age += time::realDelta();
  }
  // Loops stay until they are cut off.
  std::erase_if(voices, [](const Voice& voice) { return !voice.loop && voice.age >= voice.clip.seconds(); });
}

void Mixer::sound(Voice& voice) {
  // Clamped before distance is applied: a volume of 2 at a distance gain of 0.5 gives 0.5, not 1.
  const float volume = math::clamp01(voice.source->volume * voice.volumeScale) * distanceGain(*voice.source);
  if (voice.sounding) {
    speakers->setVolume(voice.id, volume);
  } else if (voice.isMain || voice.age <= latestOneShot) {
    // A refused start is tried again next frame. The main clip keeps trying for as long as its
    // voice lives.
    voice.sounding = speakers->start(voice.id, voice.clip, voice.loop, volume);
  }
}

}  // namespace brindlemoor::audio
