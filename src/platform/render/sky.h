#pragma once

#include "platform/math/math.h"

namespace brindlemoor::render {

/// What a skybox shows, and the light that falls from it. The defaults are a fine day.
struct Sky {
  Color zenith = Color::hex(0x3d8fe6);
  Color horizon = Color::hex(0xc0e4fb);  ///< Also the colour of the haze.
  Color cloudLight = Color::hex(0xffffff);
  Color cloudShade = Color::hex(0xdcebfa);
  float cloudCover = 0.4f;  ///< 0..1
  float stars = 0;          ///< 0..1: how bright they are.

  Vec3 toSun{-0.48f, 0.70f, -0.53f};  ///< Towards the sun or the moon; of any length.
  Color disc = Color::hex(0xfff8dc);  ///< Of the sun or the moon; clear for none.
  Color sunlight{0.43f, 0.36f, 0.23f};
  Color skyLight{0.66f, 0.70f, 0.81f};     ///< On what faces up, at full ambient intensity.
  Color groundLight{0.70f, 0.67f, 0.62f};  ///< On what faces down.
  float hazeDensity = 0.0019f;             ///< Per metre.
};

}  // namespace brindlemoor::render
