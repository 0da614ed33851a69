/*
 * Sets up the ad and analytics objects and draws the loading overlay shown around an ad break.
 * `addAdServices` creates the first two only while their `Instance` is empty, but builds an
 * overlay on every call. The overlay is a flat farm picture painted back to front: sky, meadow,
 * then the title and the progress bar. `addLoadingCheck` is the counterpart for scenes that are
 * reached through a break.
 */
#include "scenes/screens/services.h"

#include "ads/ad_load.h"
#include "ads/ad_manager.h"
#include "ads/analytics_initializer.h"
#include "scenes/theme/theme.h"
#include "scenes/wiring.h"

namespace brindlemoor::scenes {
namespace {

using namespace theme;
using ui::Sprite;

constexpr Color sky = Color::hex(0x6DBDF0), haze = Color::hex(0xE4F6FB), meadow = Color::hex(0x8CCB5E);
// Share of the canvas height that the meadow fills. The grass and `onHorizon` both use it, so the
// trees and the house keep to the skyline at any screen height.
constexpr float horizon = 0.42f;

// Offsets count from the middle of the skyline, with positive `y` above it: the sheep at -100
// stands in the grass.
Place onHorizon(float x, float y) { return {{0.5f, horizon}, {x, y}}; }

void addSky(scene::Object& canvas) {
  // Catches clicks over the whole canvas, so that they do not reach the screens under the overlay.
  addImage(canvas, "Sky", Sprite::shape({.color = sky, .bottomColor = haze}), whole(-4, -4)).blocksClicks = true;
  addEmoji(canvas, "☀️", topRight(230, 180).sized(190));
  const Sprite puff = Sprite::rounded(colors::white, ui::Shape::round);
  // A wide puff fills the lower 58 percent and a narrower one rises from it to the top.
  const Sprite cloud = puff.within({0, 0}, {1, 0.58f}).with(puff.within({0.2f, 0.1f}, {0.66f, 1}));
  for (const Place& place : {topLeft(270, 200), topLeft(630, 110), topRight(290, 370)}) {
    addImage(canvas, "Cloud", cloud, place.sized(250, 110));
  }
}

void addMeadow(scene::Object& canvas) {
  const Sprite grass = Sprite::shape({.color = meadow, .bottomColor = meadow.shaded(0.76f)});
  addImage(canvas, "Meadow", grass.within({0, 0}, {1, horizon}), whole(-4, -4));
  addEmoji(canvas, "🌲", onHorizon(-850, 70).sized(190));
  addEmoji(canvas, "🌳", onHorizon(-690, 75).sized(210));
  addEmoji(canvas, "🌲", onHorizon(-530, 55).sized(150));
  addEmoji(canvas, "🏡", onHorizon(570, 65).sized(200));
  addEmoji(canvas, "🌳", onHorizon(790, 70).sized(200));
  addEmoji(canvas, "🐑", onHorizon(700, -100).sized(110));
  addEmoji(canvas, "🌻", onHorizon(830, -300).sized(110));
  addEmoji(canvas, "🌼", onHorizon(690, -360).sized(64));
  addEmoji(canvas, "🐎", onHorizon(0, 45).sized(250));
}

void buildLoadingOverlay(scene::Object& object) {
  const AdBreakSettings& times = scene::service<Settings>().adBreak;
  AdLoad& overlay = object.add<AdLoad>();
  overlay.timeBeforeLoad = times.timeBeforeLoad;
  overlay.LoadingTime = times.LoadingTime;
  overlay.timeafterLoad = times.timeafterLoad;

  scene::Object& canvas = object.addChild("Loading overlay");
  // The frame hook below switches this canvas component and not its object. The object carries the
  // hook, so it has to stay active for the overlay to come back.
  overlay.loadingCanvas = ui::Canvas::onScreen(canvas, layer::loading);
  // The break stands still with the time, so it steps aside for a lesson that stops the game meanwhile.
  everyFrame(canvas, [shown = overlay.loadingCanvas] { shown->setEnabled(time::scale() > 0); });
  // The sky comes first because later children are drawn over earlier ones.
  addSky(canvas);
  addMeadow(canvas);
  addLabel(canvas, "Brindlemoor", onHorizon(0, 330).sized(1000, 190), 140);
  addLabel(canvas, "Loading...", bottom(0, 280), 62);
  // Narrow enough to stay clear of the medium rectangle in the bottom left corner.
  overlay.loadingFiller = addBar(canvas, "Bar", bottom(0, 190).sized(860, 64));
}

}  // namespace

void addAdServices() {
  scene::assemble([] {
    // The settings are assigned after `add` has returned, so `AdManager` cannot count on them in
    // its constructor.
    if (!AdManager::Instance) scene::create("AdManager").add<AdManager>().settings = scene::service<Settings>().ads;
    if (!AnalyticsInitializer::Instance) scene::create("Analytics").add<AnalyticsInitializer>();
    buildLoadingOverlay(scene::create("AdLoad"));
  });
}

void addLoadingCheck() { scene::create("CheckActiveLoading").add<CheckActiveLoading>(); }

}  // namespace brindlemoor::scenes
