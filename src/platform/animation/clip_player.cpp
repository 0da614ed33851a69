/*
 * Puts a speed and a layer for each clip name in front of the animator's cross-fades, and writes
 * the speed into the newest entry of its stack.
 */
#include "platform/animation/clip_player.h"

#include "platform/animation/animator.h"
#include "platform/scene/object.h"

namespace brindlemoor::animation {

void ClipPlayer::play(std::string_view clip) { crossFade(clip, 0.1f); }

void ClipPlayer::crossFade(std::string_view clip, float seconds) {
  Animator& animator = *get<Animator>();
  // A current clip on layer 1 refuses one on layer 0, but gives way to another on layer 1.
  if (isPlaying(clip) || settingsOf(animator.currentState()).layer > settingsOf(clip).layer) return;
  animator.crossFade(clip, seconds);
  // An unknown name leaves the old clip current, and its rate must stay.
  if (isPlaying(clip)) animator.playing.back().rate = settingsOf(clip).speed;
}

bool ClipPlayer::isPlaying(std::string_view clip) const { return get<Animator>()->currentState() == clip; }

void ClipPlayer::setSpeed(std::string_view clip, float speed) {
  settings[std::string(clip)].speed = speed;
  if (isPlaying(clip)) get<Animator>()->playing.back().rate = speed;
}

void ClipPlayer::setLayer(std::string_view clip, int layer) { settings[std::string(clip)].layer = layer; }

ClipPlayer::Settings ClipPlayer::settingsOf(std::string_view clip) const {
  const auto found = settings.find(clip);
  return found == settings.end() ? Settings{} : found->second;
}

}  // namespace brindlemoor::animation
