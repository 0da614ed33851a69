#pragma once

#include "platform/scene/service.h"
#include "platform/ui/canvas.h"

namespace brindlemoor::render {
class DrawList;
}

namespace brindlemoor::ui {

class Painter;

/// Knows the canvases that stand on their own, keeps them fitted to the screen and draws them.
class Canvases : public scene::Service {
 public:
  Canvases();

  void add(Canvas& canvas);
  /// The screen canvases that are on, fitted, from the back to the front.
  std::vector<Canvas*> onScreen();
  void paint(render::DrawList& list);

  void onPhase(scene::Phase phase) override;

 private:
  std::vector<Canvas*> live(Canvas::Kind kind) const;
  void followScreen();
  void paintWorld(Painter& painter) const;

  std::vector<Ref<Canvas>> all;
  Vec2 fittedTo;
};

}  // namespace brindlemoor::ui
