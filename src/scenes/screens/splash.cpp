/*
 * Builds the first screen: a morning landscape with the logo and a bar that fills before the main
 * menu loads. It also creates the ad services, the sound manager and the scene preloader. The land
 * is a texture painted from the `ridges` table, and `standOn` reads the same table to set trees,
 * animals and the house on the crests. A change to a ridge therefore moves the picture and what
 * stands on it together.
 */
#include "art/sound/sounds.h"
#include "flow/menus/loading_screens.h"
#include "flow/names.h"
#include "platform/render/texture.h"
#include "presentation/sound.h"
#include "scenes/screens/logo.h"
#include "scenes/screens/screens.h"
#include "scenes/screens/services.h"
#include "scenes/theme/theme.h"

namespace brindlemoor::scenes {
namespace {

using namespace theme;
using ui::Sprite;

constexpr float splashSeconds = 2.5f;
// Size of the land on the canvas. The texture has 1350 by 220 pixels and is stretched to this, and
// `standOn` converts with the same numbers.
constexpr Vec2 landSize{2700, 420};

struct Ridge {
  float height, swing, waves, phase;  ///< The first two as shares of the land's height.
  Color top, foot;

  float at(float u) const {
    // The second wave runs 2.3 times as fast and has no phase, which keeps the crest from looking
    // regular. The crest can reach `height` + 1.3 `swing`: 0.85 + 0.13 = 0.98 for the far ridge,
    // just inside the picture. A sum above 1 would be cut off flat.
    return height + swing * std::sin(u * waves + phase) + 0.3f * swing * std::sin(u * waves * 2.3f);
  }
};
/// From far to near.
constexpr std::array<Ridge, 3> ridges{{{0.85f, 0.1f, 15, 0.4f, Color::hex(0x9BD3B4), Color::hex(0xCDEBC0)},
                                       {0.64f, 0.08f, 10, 2.9f, Color::hex(0x9AD45E), Color::hex(0x62B04A)},
                                       {0.4f, 0.05f, 8, -2.2f, Color::hex(0x7CC646), Color::hex(0x3F9638)}}};

void paintLand(render::Bitmap& bitmap) {
  for (int x = 0; x < bitmap.width; ++x) {
    // Far to near, as each ridge is painted over those behind it.
    for (const Ridge& ridge : ridges) {
      const float crest = ridge.at(float(x) / float(bitmap.width)) * float(bitmap.height);
      for (int y = 0; y < bitmap.height; ++y) {
        // Pixels below the crest, with row 0 at the bottom; negative in the air above.
        const float depth = crest - float(y);
        const Color paint = math::lerp(ridge.top, ridge.foot, depth / 110);
        // The far ridge ignores what the bitmap held and fades to its own colour at zero alpha, so
        // the sky shows above it without a dark rim.
        const Color behind = &ridge == &ridges.front() ? paint.withAlpha(0) : bitmap.at(x, y).color();
        // Softens the crest over one pixel and counts on `lerp` keeping its amount within 0 and 1.
        // With a crest at 100.4, row 100 gets 40 percent paint, row 99 is fully covered and row
        // 101 keeps what is behind.
        bitmap.at(x, y) = render::Pixel::from(math::lerp(behind, paint, depth));
      }
    }
  }
}

ui::Image& standOn(Node screen, int ridge, float x, std::string emoji, float size) {
  // `x` counts from the middle of the screen. For ridge 2 at `x` 0 the crest is 0.4 + 0.049 +
  // 0.003 = 0.452 of 420, about 190 units up.
  const float ground = ridges[ridge].at(0.5f + x / landSize.x) * landSize.y;
  // Raising the centre by 0.36 of the size, not half, lets the lowest 14 percent overlap the
  // ground.
  return addEmoji(screen, std::move(emoji), bottom(x, ground + size * 0.36f).sized(size));
}

/// Flat, because the valley itself takes too long to raise for the very first frame.
void addMorning(Node screen) {
  const Sprite sky = Sprite::shape({.color = Color::hex(0x4AA8F0), .bottomColor = Color::hex(0xFFF7D6)});
  addImage(screen, "Sky", sky, whole(-4, -4)).blocksClicks = true;
  ui::Image& rays = addImage(screen, "Rays", raysSprite(), at(0, 190).sized(1500));
  rays.setAlpha(0.4f);
  spin(rays, 60);
  const Sprite puff = Sprite::rounded(colors::white, ui::Shape::round);
  const Sprite cloud = puff.within({0, 0}, {1, 0.58f}).with(puff.within({0.2f, 0.1f}, {0.66f, 1}));
  for (const Place& place : {topLeft(230, 170), topLeft(190, 430), topRight(260, 220)}) {
    bob(addImage(screen, "Cloud", cloud, place.sized(270, 120)), {50, 0}, 4);
  }
  const auto land = std::make_shared<render::Texture>(1350, 220, paintLand);
  addImage(screen, "Land", Sprite::picture(land), bottom(0, landSize.y / 2 - 2).sized(landSize.x, landSize.y));
  // What stands on ridge 1 is added before what stands on ridge 2, so that nearer things cover
  // farther ones.
  for (const float x : {-1150.0f, -880.0f, -620.0f, 860.0f, 1130.0f}) standOn(screen, 1, x, "🌳", 160);
  for (const float x : {-1030.0f, -750.0f, 990.0f}) standOn(screen, 1, x, "🌲", 130);
  standOn(screen, 1, 690, "🏡", 170);
  standOn(screen, 2, -700, "🐑", 100);
  for (const float x : {-860.0f, 620.0f, 840.0f}) standOn(screen, 2, x, "🌻", 90);
  bob(standOn(screen, 2, -70, "🐎", 180), {0, 16}, 0.25f);
  bob(standOn(screen, 2, 140, "🐎", 120), {0, 14}, 0.2f);
}

void addSoundManager() {
  using enum art::Sound;
  using art::sound;
  // `Sounds` is filled by position. Its members must keep this order, since two clips that change
  // places would still compile.
  scene::create("SoundManager").add<SoundManager>().All_Sounds =
      std::make_shared<Sounds>(Sounds{sound(Pick), sound(Drop), sound(Checkpoint), sound(Coins), sound(Action),
                                      sound(Clap), sound(Win), sound(Fail), sound(Click), sound(Chicken)});
}

}  // namespace

void buildSplash() {
  addAdServices();
  addSoundManager();
  scene::create("ScenePreloader").add<ScenePreloader>();

  ui::Canvas& screen = addScreen("Splash");
  addMorning(screen);
  popIn(addLogo(screen, at(0, 95), 1.14f));
  auto& splash = screen.object().add<LoadingBeforeMenu>();
  splash.loadingBar = addBar(screen, "Bar", bottom(0, 90).sized(860, 56), palette::gold);
  // Empties the bar at once, so the first frame does not show it full.
  splash.loadingBar->setFillAmount(0);
  splash.LoadingTime = splashSeconds;
  splash.Scenetoload = scene_names::mainMenu;
}

}  // namespace brindlemoor::scenes
