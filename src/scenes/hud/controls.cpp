// The on-screen controls of the animal and of the farmer.

#include "world/player/controls.h"

#include "art/effects.h"
#include "platform/animal/joystick.h"
#include "platform/animation/props.h"
#include "platform/touch/touch.h"
#include "scenes/hud/hud.h"
#include "scenes/wiring.h"

namespace brindlemoor::scenes {
namespace {

using namespace theme;
using input::Key;

// Builds the dish, arrows and knob for either kind of stick. Stick must be a component with a knob
// member, which is pointed at the image made here.
template <class Stick>
Stick& addStick(Node parent) {
  const ui::Shape dish{.color = palette::dusk.withAlpha(0.28f),
                       .radius = ui::Shape::round,
                       .outline = 7,
                       .outlineColor = palette::cream.withAlpha(0.85f)};
  ui::Image& base = addImage(parent, "Joystick", ui::Sprite::shape(dish), bottomLeft(250, 240).sized(330));
  const std::pair<ui::Icon, Vec2> arrows[] = {{ui::Icon::ChevronUp, {0, 1}},
                                              {ui::Icon::ChevronDown, {0, -1}},
                                              {ui::Icon::ChevronLeft, {-1, 0}},
                                              {ui::Icon::ChevronRight, {1, 0}}};
  for (const auto& [icon, side] : arrows) {
    // At 122 from the middle, an arrow of 64 spans 90 to 154, so it clears the knob's edge at 75
    // and stays inside the dish's edge at 165.
    addImage(base, "Arrow", ui::Sprite::icon(icon, palette::cream), at(side.x * 122, side.y * 122).sized(64));
  }
  Stick& stick = base.object().add<Stick>();
  stick.knob = addImage(base, "Knob", buttonSprite(tone::cream, ui::Shape::round), at().sized(150)).object();
  return stick;
}

ui::Button& addSprint(Node parent) {
  return addControlButton(parent, "Sprint", discSprite(tone::amber, ui::Icon::Flash), thumb::sprint, {Key::LeftShift});
}

ui::Button& addJump(Node parent) {
  return addControlButton(parent, "Jump", discSprite(tone::blue, ui::Icon::Jump), thumb::jump, {Key::Space});
}

void addAnimalControls(Hud& hud, GameManager& driver, Node canvas) {
  hud.horseControls = addGroup(canvas, "Horsecontrols");
  const auto addHolder = [&hud](std::string name) -> scene::Object& { return addGroup(*hud.horseControls, name); };
  scene::Object &stick = addHolder("JoystickHolder"), &sprint = addHolder("SprintHolder");
  scene::Object &jump = addHolder("JumpHolder"), &specials = addHolder("SpecialAttacks");
  hud.joystick = addStick<animal::Joystick>(stick);
  hud.sprint = addSprint(sprint);
  hud.jump = addJump(jump);

  // The button fills this holder, so the pulse scales the holder and the button grows with it: a
  // swell of 1 makes it 1.14 times as large.
  scene::Object& attack = addGroup(*hud.horseControls, "AttackHolder", thumb::attack);
  animation::addPulse(attack, {0.5f, "attack"},
                      [](scene::Object& holder, float swell) { holder.setLocalScale(Vec3(1 + 0.14f * swell)); });
  hud.attack = addControlButton(attack, "Attack", discSprite(tone::red, "💥"), whole(), {Key::F});
  hud.specialAttacks = {
      hidden(addControlButton(specials, "Thunder", discSprite(tone::purple, "🌩️"), thumb::thunder, {Key::Q})),
      hidden(addControlButton(specials, "Whirlwind", discSprite(tone::purple, "🌪️"), thumb::whirlwind, {Key::R}))};
  // The order has to fit GameManager::Slot, by which addSpecialAttacks finds its holder, so a new
  // entry must not shift the others.
  driver.Animal_btns = {hud.attack->object(), sprint, jump, specials, addGroup(canvas, "ActionButtons"), stick};

  auto& controls = canvas->add<Controls>();
  controls.Joystic_Ui = hud.joystick->object();
  controls.Attack_btn = hud.attack->object();
  controls.Sprint_btn = hud.sprint->object();
  controls.Jump_btn = hud.jump->object();
  controls.SpecialAttack1 = hud.specialAttacks[0]->object();
  controls.SpecialAttack2 = hud.specialAttacks[1]->object();
  controls.SprintEffect = hidden(scene::create("SprintEffect"));
  art::addSpeedStreaks(*controls.SprintEffect);
  // The hook sits on the canvas and not on the effect, which starts switched off and could not
  // switch itself on. It copies the references, since the Hud is a local of addHud.
  everyFrame(*canvas, [effect = controls.SprintEffect, button = hud.sprint, joystick = hud.joystick] {
    effect->setActive(button->isHeld() && joystick->Pressed);
  });
}

void addHumanControls(Hud& hud, GameManager& driver, Node canvas) {
  // Starts hidden. Its sprint and jump use the same places and keys as the animal's, so the two
  // groups are meant to be shown in turn.
  hud.humanControls = hidden(addGroup(canvas, "humancontrols"));
  scene::Object &sprint = addSprint(*hud.humanControls).object(), &jump = addJump(*hud.humanControls).object();
  sprint.add<touch::Button>("Sprint");
  jump.add<touch::Button>("Jump");
  auto& stick = addStick<touch::Stick>(*hud.humanControls);
  stick.swing = 75;
  driver.StickCanvas_bns = {stick.object(), sprint, jump};
}

}  // namespace

void addControls(Hud& hud, GameManager& driver) {
  ui::Canvas& canvas = addScreen("Controls", layer::controls);
  driver.CarCanvas = canvas;
  // Comes first among the canvas's children, so the sticks and buttons lie over it.
  addGroup(canvas, "LookArea").add<touch::LookArea>();
  addAnimalControls(hud, driver, canvas);
  addHumanControls(hud, driver, canvas);
  // Not every way of winning hides the buttons, which would stand in the success view.
  everyFrame(canvas.object(), [&group = canvas.object().add<ui::CanvasGroup>(), &driver] {
    group.alpha = driver.IsLevelSucees ? 0 : 1;
  });
}

ui::Button& addControlButton(Node parent, std::string name, ui::Sprite disc, const Place& place,
                             std::vector<Key> keys) {
  ui::Button& button = addSpriteButton(parent, name, std::move(disc), place);
  // The name was copied for the button above and is moved away here, so these two calls cannot
  // change places.
  addLabel(button, std::move(name), bottom(0, 4).sized(240, 46), 34);
  button.keys = std::move(keys);
  // Reads the button's keys, so they have to be set by now.
  addKeyCap(button);
  return button;
}

void addKeyCap(ui::Button& button) {
  if (button.keys.empty()) return;
  const std::string_view name = input::nameOf(button.keys.front());
  // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are skipped,
  // so an arrow of three bytes counts as one.
  const auto letters = std::ranges::count_if(name, [](char byte) { return (byte & 0xC0) != 0x80; });
  // One letter gets 52, two get 76 and five get 139.
  const float width = letters > 1 ? 34 + 21 * float(letters) : 52;
  const ui::Shape cap{.color = palette::cream,
                      .bottomColor = palette::sand,
                      .radius = 14,
                      .outline = 3,
                      .outlineColor = palette::darkWood,
                      .shadow = 4};
  // A place gives the middle of the image, so half the width less 10 keeps the cap's left edge 10
  // outside the button, however long the name.
  ui::Image& image = addImage(button, "Key", ui::Sprite::shape(cap), topLeft(width / 2 - 10, 2).sized(width, 50));
  addText(image, std::string(name), whole(6, 4), 30);
}

}  // namespace brindlemoor::scenes
