/*
 * Makes the skybox materials, each from a render::Sky that names just the fields in which it
 * differs from the defaults. A change to those defaults therefore shows in these skies as well.
 * Fields have to be named in the order in which render::Sky declares them, or the code does not
 * compile.
 */
#include "art/sky.h"

namespace brindlemoor::art {
namespace {

render::MaterialPtr skybox(std::string name, const render::Sky& sky) {
  return render::share({.name = std::move(name), .sky = sky});
}

}  // namespace

// Empty braces leave each field at its default, so the defaults of render::Sky are the sunny day.
render::MaterialPtr sunnySky() { return skybox("Sunny sky", {}); }

// Sky and ground give far more light than the disc does, in blue 0.95 and 0.78 against 0.28, so
// the night is tinted rather than black.
render::MaterialPtr nightSky() {
  return skybox("Night sky", {.zenith = Color::hex(0x0b1238),
                              .horizon = Color::hex(0x6088e8),
                              .cloudLight = Color::hex(0x56689f),
                              .cloudShade = Color::hex(0x27336a),
                              .cloudCover = 0.15f,
                              .stars = 1,
                              .disc = Color::hex(0xeef3ff),
                              .sunlight = {0.20f, 0.22f, 0.28f},
                              .skyLight = {0.44f, 0.52f, 0.95f},
                              .groundLight = {0.44f, 0.48f, 0.78f}});
}

// The warmth comes from the ground light, whose red of 0.72 outweighs its blue of 0.52, while few
// clouds cover the stars.
render::MaterialPtr eveningSky() {
  return skybox("Evening sky", {.zenith = Color::hex(0x161a55),
                                .horizon = Color::hex(0x9a5fb0),
                                .cloudLight = Color::hex(0xb56f9f),
                                .cloudShade = Color::hex(0x40357e),
                                .cloudCover = 0.1f,
                                .stars = 1,
                                .disc = Color::hex(0xfff0d0),
                                .sunlight = {0.40f, 0.30f, 0.18f},
                                .skyLight = {0.64f, 0.58f, 0.66f},
                                .groundLight = {0.72f, 0.60f, 0.52f}});
}

// Full cover hides the sun, so its disc is clear. The faint sunlight left is almost grey, and the
// sky light does most of the work.
render::MaterialPtr cloudySky() {
  return skybox("Cloudy sky", {.zenith = Color::hex(0x5d6b80),
                               .horizon = Color::hex(0x93a6ba),
                               .cloudLight = Color::hex(0xa5b0bf),
                               .cloudShade = Color::hex(0x535e72),
                               .cloudCover = 1,
                               .disc = colors::clear,
                               .sunlight = {0.13f, 0.13f, 0.12f},
                               .skyLight = {0.68f, 0.76f, 0.95f},
                               .groundLight = {0.58f, 0.63f, 0.70f},
                               .hazeDensity = 0.004f});
}

// The one sky here that sets toSun, which puts the sun between 31 and 32 degrees above the
// horizon. Its cloudShade is brighter than its cloudLight, the other way round from the night,
// evening and cloudy skies, so the clouds seem to glow.
render::MaterialPtr dangerSky() {
  return skybox("Danger sky", {.zenith = Color::hex(0x351840),
                               .horizon = Color::hex(0xd85c48),
                               .cloudLight = Color::hex(0x4a2248),
                               .cloudShade = Color::hex(0xf07c44),
                               .cloudCover = 0.7f,
                               .toSun = {-0.6f, 0.52f, -0.6f},
                               .disc = Color::hex(0xffc070),
                               .sunlight = {0.46f, 0.25f, 0.09f},
                               .skyLight = {0.62f, 0.58f, 0.80f},
                               .groundLight = {0.64f, 0.54f, 0.64f},
                               .hazeDensity = 0.003f});
}

}  // namespace brindlemoor::art
