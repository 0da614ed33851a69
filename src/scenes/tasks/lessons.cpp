// Steps that teach a control. Each fires where the player already is, and the chain goes straight on.

#include "art/effects.h"
#include "platform/animal/joystick.h"
#include "presentation/object_effects.h"
#include "scenes/tasks/basics.h"
#include "world/markers/icon_show.h"
#include "world/tutorial/tutorial_zones.h"
#include "world/utility/switchers.h"

namespace brindlemoor::scenes {
namespace {

using namespace theme;

constexpr float zoneWidth = 30;
/// The way is drawn at the height of a horse's knees, clear of the bumps in the ground.
constexpr Vec3 wayHeight{0, 0.45f, 0};

/// A card with the lesson's words, and a button under them that ends it.
ui::Button& addCard(Node parent, std::string text, const Place& control) {
  ui::Image& card = addPanel(parent, "Card", at(0, 130).sized(940, 440));
  addText(card, std::move(text), at(0, 65).sized(840, 200), 44);
  popIn(card);
  addPointingHand(parent, control).setActive(true);
  return addButton(card, "Got it", bottom(0, 110));
}

void teachJoystick(LevelBuilder& level, scene::Object& zone, std::string text) {
  scene::Object& canvas = level.driver.TutorialCanvas->object();
  scene::Object &dimming = canvas.child(0), &panel = canvas.child(1);
  whenShown(panel, [&dimming] { dimming.setActive(true); });
  onClick(addCard(panel, std::move(text), bottomLeft(250, 240).sized(330)), level.driver, &GameManager::TutorialFun, 0);
  zone.add<tutorial_enable>().tutorial = panel;
}

void teachJump(LevelBuilder& level, scene::Object& zone, std::string text) {
  const Hud& hud = level.stage.hud;
  auto& lesson = zone.add<button_onboarding>();
  lesson.stop_ = true;
  lesson.Fader = hidden(addBackdrop(*hud.pausing, "JumpLesson", 0.45f)).object();
  lesson.info = addGroup(*lesson.Fader, "Info");
  lesson.parent = lesson.Fader;
  lesson.button = hud.jump->object();
  lesson.curruntparent = hud.jump->object().parent();
  onClick(addCard(*lesson.info, std::move(text), thumb::jump), lesson, &button_onboarding::End);
  hud.jump->onClick.add(lesson, [&lesson] {
    if (lesson.Fader->activeSelf()) lesson.End();
  });
}

void teachSprint(LevelBuilder& level, scene::Object& zone, std::string text) {
  GameManager& driver = level.driver;
  auto& lesson = zone.add<sprintTut>();
  lesson.SprintBTn = level.stage.hud.sprint->object();
  lesson.SprintMain = driver.Animal_btns[GameManager::Slot::sprint];
  lesson.ArrowIMage = driver.SprintArrow;
  lesson.description = std::move(text);
  everyFrame(*driver.SprintArrow, [&driver, sprint = level.stage.hud.sprint] {
    if (sprint->isHeld()) driver.hidesprint();
    if (driver.IsLevelSucees) scene::setActive({driver.SprintArrow, driver.tutorialdescription}, false);
  });
}

/// A trail of dots from the animal to the point that the lesson sends it to, while that point is the goal.
void showTheWay(const LevelBuilder& level, scene::Object& next) {
  scene::Object& animal = *level.player;
  Ref<scene::Object> start = animal.find("WayStart");
  if (!start) start = animal.addChild("WayStart", wayHeight);
  scene::Object& way = next.addChild("Way");
  art::addWayLine(way);
  way.add<linecontrol>().points = {start, next.addChild("WayEnd", wayHeight)};
}

}  // namespace

Step tasks::lesson(LevelBuilder& level, const data::Node& entry) {
  using Teach = void (*)(LevelBuilder&, scene::Object&, std::string);
  const Teach teach =
      entry["teach"].choice<Teach>({{"joystick", teachJoystick}, {"jump", teachJump}, {"sprint", teachSprint}});
  if (teach == teachSprint && level.stage.id != 2) entry["teach"].fail("only level 2 can end the sprint lesson");

  scene::Object& step = hidden(level.add("lesson", {level.here}));
  scene::Object& zone = step.addChild("Zone");
  LevelBuilder::addZone(zone, zoneWidth);
  teach(level, zone, entry["text"].text());
  auto& goOn = step.add<ObjectEnable>();
  return {step, [&goOn, &level](scene::Object& next) {
            goOn.EnableObjects = {next};
            if (next.get<IconShow>()) showTheWay(level, next);
          }};
}

}  // namespace brindlemoor::scenes
