#include "scenes/screens/services.h"

#include "ads/ad_load.h"
#include "ads/ad_manager.h"
#include "ads/analytics_initializer.h"
#include "scenes/theme/theme.h"

namespace brindlemoor::scenes {
namespace {

using ui::Sprite;

constexpr Color cream = Color::hex(0xFFF8E6), wood = Color::hex(0x9A6233), ink = Color::hex(0x5B3A1E);
constexpr Color sky = Color::hex(0x6DBDF0), haze = Color::hex(0xE4F6FB), meadow = Color::hex(0x8CCB5E);
constexpr Color barTop = Color::hex(0x93DD62), barBottom = Color::hex(0x4FAE38);
constexpr float horizon = 0.42f;

scene::Object& addBox(scene::Object& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
  scene::Object& box = parent.addChild(name);
  ui::rectOf(box).setAnchor(anchor).setSize(size).setAnchoredPosition(position);
  return box;
}

void addScenery(scene::Object& canvas, const Sprite& sprite, Vec2 anchor, Vec2 position, Vec2 size) {
  addBox(canvas, "Scenery", anchor, position, size).add<ui::Image>(sprite);
}

void addSky(scene::Object& canvas) {
  scene::Object& backdrop = canvas.addChild("Sky");
  ui::rectOf(backdrop).stretch(-4);
  backdrop.add<ui::Image>(Sprite::shape({.color = sky, .bottomColor = haze})).blocksClicks = true;

  addScenery(canvas, Sprite::emoji("☀️"), ui::anchor::topRight, {-230, -180}, Vec2(190));
  const Sprite puff = Sprite::rounded(colors::white, ui::Shape::round);
  const Sprite cloud = puff.within({0, 0}, {1, 0.58f}).with(puff.within({0.2f, 0.1f}, {0.66f, 1}));
  for (const Vec2& at : {Vec2(0.14f, 0.82f), Vec2(0.33f, 0.9f), Vec2(0.85f, 0.66f)}) {
    addScenery(canvas, cloud, at, {}, {250, 110});
  }
}

void addMeadow(scene::Object& canvas) {
  scene::Object& grass = canvas.addChild("Meadow");
  ui::rectOf(grass).setAnchors({0, 0}, {1, horizon}).setSize(Vec2(8));
  grass.add<ui::Image>(Sprite::shape({.color = meadow, .bottomColor = meadow.shaded(0.76f)}));

  struct Thing {
    const char* emoji;
    Vec2 position;
    float size;
  };
  for (const auto& [emoji, position, size] : {Thing{"🌲", {-850, 70}, 190},
                                              {"🌳", {-690, 85}, 230},
                                              {"🌲", {-530, 55}, 150},
                                              {"🏡", {560, 75}, 230},
                                              {"🌳", {790, 70}, 200},
                                              {"🐑", {700, -90}, 110},
                                              {"🌻", {830, -300}, 110},
                                              {"🌼", {690, -360}, 64},
                                              {"🐎", {0, 60}, 300}}) {
    addScenery(canvas, Sprite::emoji(emoji), {0.5f, horizon}, position, Vec2(size));
  }
}

/// Narrow enough to stay clear of the medium rectangle in the bottom left corner.
ui::Image& addBar(scene::Object& canvas) {
  scene::Object& frame = addBox(canvas, "Bar", ui::anchor::bottom, {0, 190}, {860, 84});
  frame.add<ui::Image>(
      Sprite::shape({.color = cream, .radius = ui::Shape::round, .outline = 9, .outlineColor = wood, .shadow = 14}));
  addBox(frame, "Label", ui::anchor::top, {0, 56}, {600, 84})
      .add<ui::Text>("Loading...", ui::TextStyle{.size = 62, .outline = 5, .outlineColor = ink});

  scene::Object& filler = frame.addChild("Filler");
  ui::rectOf(filler).stretch(16);
  return filler.add<ui::Image>(Sprite::shape({.color = barTop, .bottomColor = barBottom, .radius = ui::Shape::round}));
}

void buildLoadingOverlay(scene::Object& object) {
  const AdBreakSettings& times = scene::service<Settings>().adBreak;
  AdLoad& overlay = object.add<AdLoad>();
  overlay.timeBeforeLoad = times.timeBeforeLoad;
  overlay.LoadingTime = times.LoadingTime;
  overlay.timeafterLoad = times.timeafterLoad;

  scene::Object& canvas = object.addChild("Loading overlay");
  overlay.loadingCanvas = ui::Canvas::onScreen(canvas, theme::layer::loading);
  addSky(canvas);
  addMeadow(canvas);
  addBox(canvas, "Title", {0.5f, horizon}, {0, 340}, {1000, 170})
      .add<ui::Text>("Brindlemoor",
                     ui::TextStyle{.size = 140, .outline = 10, .outlineColor = ink, .shadowOffset = {0, -8}}, cream);
  overlay.loadingFiller = addBar(canvas);
}

}  // namespace

void addAdServices() {
  scene::assemble([] {
    if (!AdManager::Instance) scene::create("AdManager").add<AdManager>().settings = scene::service<Settings>().ads;
    if (!AnalyticsInitializer::Instance) scene::create("Analytics").add<AnalyticsInitializer>();
    buildLoadingOverlay(scene::create("AdLoad"));
  });
}

void addLoadingCheck() { scene::create("CheckActiveLoading").add<CheckActiveLoading>(); }

}  // namespace brindlemoor::scenes
