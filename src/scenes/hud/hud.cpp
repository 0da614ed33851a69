#include "scenes/hud/hud.h"

#include "platform/animation/props.h"
#include "platform/minimap/minimap.h"
#include "presentation/fade.h"
#include "presentation/popup_tweens.h"
#include "scenes/screens/coin_bank.h"
#include "scenes/wiring.h"
#include "world/camera/small_cameras.h"

namespace brindlemoor::scenes {
namespace {

using namespace theme;

bool playerHasTheView(const GameManager& driver) {
  return driver.ButonsCanvas->isLive() && render::Camera::main() == driver.MainCamera;
}

scene::Object& addMarkerLayer(GameManager& driver) {
  ui::Canvas& canvas = addScreen("Markers", layer::markers);
  everyFrame(canvas.object(), [&canvas, &driver] { canvas.setEnabled(playerHasTheView(driver)); });
  return canvas.object();
}

void addCornerButtons(GameManager& driver) {
  scene::Object& corner = addGroup(*driver.ButonsCanvas, "Corner");
  onClick(addIconButton(corner, "Pause", ui::Icon::Pause, topLeft(85, 80).sized(112)), driver, &GameManager::Pause);
  onClick(addIconButton(corner, "Settings", ui::Icon::Settings, topLeft(210, 80).sized(112), tone::blue), driver,
          &GameManager::ShowSetting);
  ui::Button& skip = addIconButton(corner, "SkipLevel", ui::Icon::Skip, topLeft(335, 80).sized(112), tone::purple);
  addVideoBadge(skip, bottomRight(6, 12).sized(55, 44));
  driver.SkipLevelButton = onClick(skip, driver, &GameManager::SkipLevel);

  // An ad break runs on game time, so one begun while a lesson has stopped the game would never end.
  auto& group = corner.add<ui::CanvasGroup>();
  everyFrame(corner, [&group] { group.interactable = time::scale() > 0; });
}

void addMiniMap(GameManager& driver) {
  scene::Object& panel = addGroup(*driver.ButonsCanvas, "MiniMap", topRight(170, 280).sized(280));
  const ui::Shape frame{.color = tone::wood.light,
                        .bottomColor = tone::wood.dark,
                        .radius = ui::Shape::round,
                        .outline = 5,
                        .outlineColor = tone::wood.edge,
                        .shadow = 12};
  addImage(panel, "Frame", ui::Sprite::shape(frame), whole());
  scene::Object& land = addGroup(panel, "Land", whole(15, 15));
  land.add<minimap::Minimap>();
  land.add<MapCamera>();
  animation::addToggle(panel, "mapshow", false, 0.3f,
                       [](scene::Object& map, float shown) { map.setLocalScale(Vec3(shown)); });
  driver.MiniMap = panel;
}

/// A hidden bar with an emoji, in a column under the corner buttons. Gives its fill.
ui::Image& addGauge(Node column, Ref<scene::Object>& holder, std::string name, std::string emoji, int row,
                    Color color) {
  holder = hidden(addGroup(column, std::move(name), topLeft(215, 190 + float(row) * 68).sized(370, 60)));
  ui::Image& fill = addBar(*holder, "Bar", at(20, 0).sized(330, 42), color);
  addEmoji(*holder, std::move(emoji), left(30, 0).sized(62));
  return fill;
}

void addGauges(Hud& hud, GameManager& driver) {
  scene::Object& column = addGroup(*hud.gauges, "Meters");
  hud.healthFill = addGauge(column, driver.HealthBar, "HealthBar", "❤️", 0, palette::berry);
  hud.foodFill = addGauge(column, driver.FoodBar, "FoodBar", "🥕", 1, palette::gold);
  hud.thirstFill = addGauge(column, driver.ThrustBar, "ThrustBar", "💧", 2, palette::sky);
  everyFrame(column,
             [&group = column.add<ui::CanvasGroup>(), &driver] { group.alpha = playerHasTheView(driver) ? 1 : 0; });
}

void addCutInButtons(const Hud& hud, GameManager& driver) {
  driver.SKipBox = hidden(addGroup(*hud.gauges, "SkipHint"));
  addLabel(*driver.SKipBox, "Watch a video to skip", bottomRight(230, 190).sized(420, 50), 34);
  ui::Text& noVideo =
      hidden(addLabel(*driver.SKipBox, "Video not available", bottomRight(230, 245).sized(420, 50), 38));
  noVideo.object().add<TextFadeController>().uiText = noVideo;
  driver.VideoNotAvailableText = noVideo.object();
  driver.SkipButton =
      hidden(addButton(*hud.gauges, videoSprite(), "Skip", bottomRight(230, 100).sized(320, 110), tone::blue));
}

void addCountdown(const Hud& hud, GameManager& driver) {
  driver.CountPanel = hidden(addGroup(*hud.gauges, "CountPanel", at(0, 160).sized(800, 340)));
  ui::Text& count = addLabel(*driver.CountPanel, "", whole(), 260);
  count.setColor(palette::gold);
  popIn(*driver.CountPanel);
}

void addTutorials(GameManager& driver) {
  ui::Canvas& canvas = addScreen("Tutorials", layer::pausing);
  driver.TutorialCanvas = canvas;
  // The level driver closes a tutorial by hiding the first two children: its dimming and its panel.
  hidden(addBackdrop(canvas, "Dimming", 0.45f));
  hidden(addGroup(canvas, "Lesson"));

  // To the left of the middle, clear of the horse, of the marker over the goal and of the buttons it speaks of.
  ui::Image& box = hidden(addImage(canvas, "TutorialText", cardSprite(palette::wood), left(355, 30).sized(630, 270)));
  addText(box, "", whole(36, 26), 46);
  popIn(box);
  driver.tutorialdescription = box.object();
  driver.SprintArrow = addPointingHand(canvas, thumb::sprint);
  driver.AttackArrow = addPointingHand(canvas, thumb::attack);
}

void addFade(GameManager& driver) {
  ui::Canvas& canvas = hidden(addScreen("Fade", layer::fade));
  auto& group = canvas.object().add<ui::CanvasGroup>();
  group.alpha = 0;
  group.blocksClicks = false;
  addImage(canvas, "Dark", {}, whole()).setColor(palette::dusk);
  scene::create("Fader").add<fade>().canvasgroup = canvas;
  driver.FadeImage = canvas.object();
}

}  // namespace

Hud addHud(GameManager& driver) {
  Hud hud;
  hud.markers = addMarkerLayer(driver);
  addControls(hud, driver);
  driver.ButonsCanvas = addScreen("Buttons");
  addCornerButtons(driver);
  addMiniMap(driver);

  hud.gauges = addScreen("Gauges").object();
  addGauges(hud, driver);
  addCutInButtons(hud, driver);
  addCountdown(hud, driver);
  // Earned coins spring up beside the purse, not in the middle of the screen where the horse is.
  addCoinBank(addCoinCounter(addScreen("Coins", layer::coins)), topRight(420, 250).sized(10));
  addFade(driver);

  hud.popups = addScreen("Popups", layer::popups).object();
  addTutorials(driver);
  hud.pausing = addScreen("PausingPanels", layer::pausing).object();
  addPlayPanels(hud, driver);
  addResultPanels(hud, driver);
  addNotices(driver);
  return hud;
}

scene::Object& addPointingHand(Node parent, const Place& target) {
  // Low enough to point at the button, and high enough at the bottom of its bob to leave the key cap at the button's
  // top readable.
  ui::Image& hand = hidden(addEmoji(parent, "👇", target.moved(0, target.size.y / 2 + 95).sized(130)));
  bob(hand);
  return hand.object();
}

}  // namespace brindlemoor::scenes
