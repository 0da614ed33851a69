/*
 * Builds the title screen in code: one canvas holding a full-size gradient, the game's name and a
 * quit button. `buildTitle` creates the canvas and hands it to the button's helper, which hangs
 * its own child on it. Nothing is kept afterwards; the scene objects carry all the state.
 */
#include "scenes/title.h"

#include "platform/device/device.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui.h"

namespace brindlemoor::scenes {
namespace {

constexpr Color sky = Color::hex(0x6cb8f0), meadow = Color::hex(0xbfe59a), wood = Color::hex(0x6b4423);

void addQuitButton(scene::Object& canvas) {
  scene::Object& object = canvas.addChild("Quit");
  const ui::Shape pill{.color = Color::hex(0xe0563f), .radius = 40, .outline = 6, .outlineColor = wood, .shadow = 14};
  object.add<ui::Image>(ui::Sprite::shape(pill).with(ui::Sprite::text("Quit", {.size = 64})));
  ui::Button& button = object.add<ui::Button>();
  // The name is placed at 140 and the button at -220, so they stand 360 units apart, more than the
  // name's height of 300.
  button.rect().setSize({380, 130}).setAnchoredPosition({0, -220});
  button.onClick.add(button, device::quit);
}

}  // namespace

void buildTitle() {
  scene::Object& canvas = scene::create("Title");
  ui::Canvas::onScreen(canvas);
  canvas.addChild("Backdrop").add<ui::Image>(ui::Sprite::shape({.color = sky, .bottomColor = meadow})).rect().stretch();
  const ui::TextStyle lettering{.size = 190, .outline = 12, .outlineColor = wood, .shadowOffset = {0, -10}};
  ui::Text& name = canvas.addChild("Name").add<ui::Text>("Brindlemoor", lettering, Color::hex(0xfff4d6));
  name.rect().setSize({1600, 300}).setAnchoredPosition({0, 140});
  addQuitButton(canvas);
}

}  // namespace brindlemoor::scenes
