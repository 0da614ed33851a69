#pragma once

namespace brindlemoor::tween {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutSine, InOutSine, InBack, OutBack };

/// What a repetition does: start over, run backwards every other time, or carry on from where the last one ended.
enum class Loop { Restart, Yoyo, Incremental };

/// How far along the way a tween is at `t` in 0..1. Exact at both ends; the back eases overshoot between them.
float eased(Ease ease, float t);

}  // namespace brindlemoor::tween
