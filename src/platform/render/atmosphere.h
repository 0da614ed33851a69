#pragma once

#include "platform/render/frame.h"

namespace brindlemoor::render {

struct Environment;

/// The light and haze of a frame: the sky's own, changed by the environment's ambient intensity and fog.
Sky effectiveSky(const Environment& environment);

/// Builds the sky out of a few hundred quads, far cheaper on a software rasteriser than a shader over every pixel.
class SkyPainter {
 public:
  SkyPainter();

  /// The gradient, the stars, the sun or moon and the clouds, in the order of drawing. Positions are directions.
  std::vector<Sprites> paint(const Sky& sky, double seconds) const;

 private:
  TexturePtr clouds;
  TexturePtr disc;
};

/// Two tiling patterns of waves, in red and green, for water.
TexturePtr paintRipples();

}  // namespace brindlemoor::render
