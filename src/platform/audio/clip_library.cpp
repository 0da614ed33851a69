/*
 * Makes samples on a worker thread and hands out pointers to the finished recordings. The queue
 * and the map are shared under one mutex, which the worker lets go while it makes a sound.
 * Finished recordings are not changed, and a map does not move its entries, so the pointers can be
 * read without the lock.
 */
#include "platform/audio/clip_library.h"

#include "platform/log/log.h"

namespace brindlemoor::audio {
namespace {

Samples samplesOrSilence(const Clip& clip) {
  try {
    return clip.makeSamples();
  } catch (const std::exception& failure) {
    log::error("Cannot make the sound '{}': {}", clip.name(), failure.what());
    // The empty result is stored like any other, so a clip that failed is not tried again.
    return {};
  }
}

}  // namespace

Recording::Recording(Samples both) : samples(std::move(both)) {
  for (std::size_t i = 0; mono && i + 1 < samples.size(); i += 2) mono = samples[i] == samples[i + 1];
  if (!mono) return;
  Samples one(samples.size() / 2);
  for (std::size_t i = 0; i < one.size(); ++i) one[i] = samples[2 * i];
  samples = std::move(one);
}

const Samples& Recording::stereo(Samples& spare) const {
  spare = Samples(mono ? 2 * samples.size() : 0);
  // One side holding 5, 7 becomes 5, 5, 7, 7.
  for (std::size_t i = 0; i < spare.size(); ++i) spare[i] = samples[i / 2];
  return mono ? spare : samples;
}

void ClipLibrary::prepare(const Clip& clip) {
  const std::lock_guard lock(mutex);
  waiting.push_back(clip);
  queued.notify_one();
}

const Recording* ClipLibrary::find(const Clip& clip) {
  const std::lock_guard lock(mutex);
  if (const auto found = made.find(clip.name()); found != made.end()) return &found->second;
  // Taken out first, so that asking in frame after frame does not pile up copies.
  std::erase(waiting, clip);
  waiting.push_front(clip);
  queued.notify_one();
  return nullptr;
}

void ClipLibrary::work(std::stop_token stop) {
  std::unique_lock lock(mutex);
  while (queued.wait(lock, stop, [this] { return !waiting.empty(); }) && !stop.stop_requested()) {
    const Clip clip = waiting.front();
    waiting.pop_front();
    // The same clip may have been queued more than once, or another with its name.
    if (made.contains(clip.name())) continue;
    lock.unlock();
    Recording recording(samplesOrSilence(clip));
    lock.lock();
    made.emplace(clip.name(), std::move(recording));
  }
}

}  // namespace brindlemoor::audio
