#pragma once

#include <memory>

#include "platform/audio/speakers.h"

namespace brindlemoor::audio {

/// The machine's speakers. Null, with a line in the log, when it has none.
std::unique_ptr<Speakers> openSoundDevice();

}  // namespace brindlemoor::audio
