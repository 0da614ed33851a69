#pragma once

// Entrances and idle movements. Each plays whenever its piece is shown, and on real time.

#include "presentation/ui_animation.h"
#include "scenes/theme/place.h"

namespace brindlemoor::scenes::theme {

using Side = UIAnimationBase::AnimationDirection;

/// For a piece that lies directly on a screen or a backdrop.
FlyAnimation& flyIn(Node piece, Side from = Side::Top, float delay = 0.05f);
ScaleAnimation& popIn(Node piece, float delay = 0.05f);
/// Fades the piece's own image in to the alpha that it has now.
LerpAlphaAnimation& fadeIn(Node piece, float seconds = 0.2f);
/// Breathes for ever, to draw the eye.
ScaleAnimation& pulse(Node piece, float smallest = 0.92f);
/// Turns clockwise for ever.
void spin(Node piece, float secondsPerTurn = 12);
/// Moves by `offset` and back for ever, as a pointing hand does.
void bob(Node piece, Vec2 offset = {0, 24}, float seconds = 0.5f);

}  // namespace brindlemoor::scenes::theme
