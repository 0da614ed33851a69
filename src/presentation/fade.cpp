#include "presentation/fade.h"

#include "platform/ui/canvas.h"

namespace brindlemoor {

void fade::onFrame() {
  if (!fade_in && !fade_out) return;
  float& alpha = canvasgroup->get<ui::CanvasGroup>()->alpha;
  if (fade_in) {
    // A request while it is falling makes it rise again from where it is.
    alpha = std::min(alpha + time::delta(), 1.0f);
    fade_in = alpha < 1;
    fade_out = !fade_in;
  }
  if (fade_out) {
    alpha = std::max(alpha - time::delta(), 0.0f);
    fade_out = alpha > 0;
  }
}

}  // namespace brindlemoor
