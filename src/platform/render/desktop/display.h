#pragma once

#include <memory>

#include "platform/render/png.h"
#include "platform/render/texture.h"
#include "platform/scene/service.h"

namespace brindlemoor::render {

/// What the last drawing took, the shadow pass and the interface included. A drawing after the scenery or the sun
/// has changed also draws the shadows of all that stands still.
struct DrawStats {
  int triangles = 0;
  int drawCalls = 0;
};

/// How the edges of shapes are smoothed.
enum class Edges {
  Automatic,  ///< Multisampled on a graphics card, filtered on a software rasteriser.
  Hard,
  Filtered,  ///< One pass over the finished picture.
  Multisampled,
};

/// Draws the main camera's view and the overlays at `screenSize()`. An OpenGL ES 3 context must be current for as
/// long as it lives.
class Display : public scene::Service {
 public:
  struct Options {
    Edges edges = Edges::Automatic;
  };

  explicit Display(Options options);
  ~Display() override;

  /// Draws the scene as it stands into the window's back buffer.
  void draw();
  /// Draws the scene as it stands into a bitmap, whose row 0 is the bottom one.
  Bitmap capture();
  /// Waits until all that was asked for is drawn.
  void finish();
  DrawStats stats() const;

  void onPhase(scene::Phase phase) override;
  void onSceneChange() override;

  /// Clear it to run frames that nobody looks at.
  bool drawsEveryFrame = true;

 private:
  class Pipeline;
  std::unique_ptr<Pipeline> pipeline;
};

}  // namespace brindlemoor::render
