#pragma once

namespace brindlemoor::art {

/// How much of a model to draw: all of it, or only what shows from afar and casts its shadow.
enum class Lod { Near, Far };

}  // namespace brindlemoor::art
