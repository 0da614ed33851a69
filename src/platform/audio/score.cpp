/*
 * In headless builds, answers any score with zeros, two samples for every frame of the time asked.
 */
#include "platform/audio/score.h"

#include "platform/audio/clip.h"

namespace brindlemoor::audio {

#ifdef BRINDLEMOOR_HEADLESS
std::vector<float> perform(const Score&, float seconds) { return std::vector<float>(2 * framesIn(seconds)); }
#endif

}  // namespace brindlemoor::audio
