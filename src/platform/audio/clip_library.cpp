#include "platform/audio/clip_library.h"

#include "platform/log/log.h"

namespace brindlemoor::audio {
namespace {

Samples samplesOrSilence(const Clip& clip) {
  try {
    return clip.makeSamples();
  } catch (const std::exception& failure) {
    log::error("Cannot make the sound '{}': {}", clip.name(), failure.what());
    return {};
  }
}

}  // namespace

void ClipLibrary::prepare(const Clip& clip) {
  const std::lock_guard lock(mutex);
  waiting.push_back(clip);
  queued.notify_one();
}

const Samples* ClipLibrary::find(const Clip& clip) {
  const std::lock_guard lock(mutex);
  if (const auto found = made.find(clip.name()); found != made.end()) return &found->second;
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
    if (made.contains(clip.name())) continue;
    lock.unlock();
    Samples samples = samplesOrSilence(clip);
    lock.lock();
    made.emplace(clip.name(), std::move(samples));
  }
}

}  // namespace brindlemoor::audio
