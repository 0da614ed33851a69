/*
 * Builds the on-screen controls and gauges of a ridden course and wires them to the horse. Reins
 * makes a hidden canvas with the steering buttons, and RidingControls puts the jump buttons and a
 * joystick on that same canvas, so one switch shows or hides the lot. Button presses reach the
 * horse through the joystick and jump list handed to its PlayerInput. addLessons needs the
 * finished controls, because its topics refer to their button objects.
 */
#include "scenes/racing/race_hud.h"

#include "platform/animal/player_input.h"
#include "world/player/drive_modes.h"
#include "world/tutorial/tutorial_zones.h"

namespace brindlemoor::scenes {
namespace {

using namespace theme;
using input::Key;

// The centres are 245 apart and the discs 215 wide, which leaves a gap of 30 between the two
// thumbs' targets.
const Place leftPlace = bottomLeft(165, 175).sized(215), rightPlace = bottomLeft(410, 175).sized(215);
const Place secondJumpPlace = bottomLeft(165, 410).sized(160);
constexpr float lessonSeconds = 5;

ui::Button& addJumpButton(Node parent, const Place& place, std::vector<Key> keys) {
  return addControlButton(parent, "Jump", discSprite(tone::blue, ui::Icon::Jump), place, std::move(keys));
}

// Button must derive from SteeringButton, as the new component is bound to that type. Both sides
// get the same joystick, and comparing addresses tells which side a button is.
template <class Button>
void steerBy(const Reins& reins, animal::Joystick& joystick, float response) {
  for (ui::Button* button : {&reins.left, &reins.right}) {
    SteeringButton& push = button->object().add<Button>();
    push.buttonType = button == &reins.left ? SteeringButton::ButtonType::Left : SteeringButton::ButtonType::Right;
    push.increaseSpeed = push.decreaseSpeed = response;
    push.joy = joystick;
  }
}

}  // namespace

// The canvas is declared before the buttons and so is initialised first. Reordering the members
// would give the buttons a parent that is not bound yet.
Reins::Reins(std::string name)
    : canvas(hidden(addScreen(std::move(name), layer::controls + 1))),
      left(addHoldButton(canvas, "Left", discSprite(tone::green, ui::Icon::ArrowLeft), leftPlace, {Key::A, Key::Left})),
      right(addHoldButton(canvas, "Right", discSprite(tone::green, ui::Icon::ArrowRight), rightPlace,
                          {Key::D, Key::Right})) {}

RidingControls::RidingControls(scene::Object& horse, Steering steering)
    : Reins("RidingControls"),
      jump(addJumpButton(canvas, thumb::jump, {Key::Space})),
      secondJump(addJumpButton(canvas, secondJumpPlace, {Key::Space})),
      input(horse.add<animal::PlayerInput>()) {
  auto& joystick = addGroup(canvas, "Steering").add<animal::Joystick>();
  // The joystick is the link between the steering buttons and the horse's input, which both refer
  // to it, so it takes no input of its own.
  joystick.takesInput = false;
  input.joystick = joystick;
  input.jumpButtons = {jump, secondJump};
  // Sharp steering gets its strength from the button response of 3.5 and leaves steeringGain as it
  // was. Gentle steering keeps the response at 1 and raises the gain instead.
  if (steering == Steering::Sharp) {
    steerBy<UIButtonFloatLR>(*this, joystick, 3.5f);
    return;
  }
  steerBy<UIButtonFloatLRRace>(*this, joystick, 1);
  // Enough for the tightest bend at a sprint.
  input.steeringGain = 1.9f;
}

ui::Button& addHoldButton(Node parent, std::string name, ui::Sprite disc, const Place& place,
                          const std::vector<Key>& keys) {
  // The keys are needed twice, by the button and by its pointer area, so they are copied here and
  // not moved.
  ui::Button& button = addControlButton(parent, std::move(name), std::move(disc), place, keys);
  button.object().add<ui::PointerArea>().keys = keys;
  return button;
}

// The button must come from addHoldButton or otherwise have a PointerArea, since the pointer is
// dereferenced unchecked. Both handlers keep their own copy of `call`, so state they share has to
// be captured by reference.
void whileHeld(ui::Button& button, const std::function<void(bool)>& call) {
  ui::PointerArea& area = *button.get<ui::PointerArea>();
  area.onDown.add(button, [call](const ui::Touch&) { call(true); });
  area.onUp.add(button, [call](const ui::Touch&) { call(false); });
}

void addLessons(const LevelBuilder& level, const Course& course, float width, const RidingControls& controls,
                std::string_view thirdWord, ui::Button& third) {
  struct Topic {
    Ref<scene::Object> button, secondButton;
    Place pointAt;
  };
  // The hand for "steer" points midway between the two buttons: (165 + 410) / 2 is about 288. The
  // third word's hand points at thumb::sprint, so `third` should sit there.
  const std::vector<std::pair<std::string_view, Topic>> topics{
      {"steer", {controls.left.object(), controls.right.object(), bottomLeft(288, 175).sized(215)}},
      {"jump", {controls.jump.object(), controls.secondJump.object(), thumb::jump}},
      {thirdWord, {third.object(), {}, thumb::sprint}}};

  scene::Object& cards = addGroup(controls.canvas, "Lessons");
  for (const Course::Entry& entry : course.all("lesson")) {
    const Topic topic = entry.node["teach"].choice(topics);
    scene::Object& zone = level.add("Lesson", course.line.pose(entry.from));
    zone.add<physics::BoxCollider>(Vec3(width, 8, 2), Vec3(), physics::Role::Trigger);
    auto& lesson = zone.add<button_onboarding>();
    lesson.button = topic.button;
    lesson.button2 = topic.secondButton;
    lesson.curruntparent = controls.canvas.object();
    lesson.info = hidden(addGroup(cards, "Lesson"));

    ui::Image& card = addImage(*lesson.info, "Card", cardSprite(palette::wood), bottom(12, 95).sized(860, 150));
    addText(card, entry.node["text"].text(), whole(30, 18), 44);
    popIn(card);
    addPointingHand(*lesson.info, topic.pointAt).setActive(true);
    // Showing one lesson's info hides its siblings, so a lesson that starts within the 5 seconds
    // of another replaces its card.
    whenShown(*lesson.info, [&lesson, &cards] {
      for (scene::Object* other : cards.children()) other->setActive(lesson.info == other);
      lesson.after(lessonSeconds, &button_onboarding::End);
    });
  }
}

// The total starts empty and is the owner's to fill in. On the 300 wide card it covers 74 to 130
// from the middle, 20 short of the edge, so longer numbers have little room.
Tally::Tally(Node parent, const std::string& emoji, const std::string& caption)
    : card(addImage(parent, caption, pillSprite(34), topRight(190, 215).sized(300, 160)).object()),
      count(addLabel(card, "0", at(-5, -18).sized(80, 110), 96)),
      total(addLabel(card, "", at(102, -28).sized(56, 70), 56)) {
  count.setColor(palette::gold);
  addLabel(card, "/", at(56, -28).sized(36, 70), 56);
  addLabel(card, caption, top(0, 30).sized(280, 44), 34);
  addEmoji(card, emoji, at(-95, -20).sized(76));
}

// The emoji is part of the sprite, not a child object, which keeps the label the sole child for
// code that looks it up that way.
scene::Object& addClock(Node parent) {
  const ui::Sprite face = pillSprite().with(ui::Sprite::emoji("⏱️").pinned(ui::anchor::left, {58, 0}, Vec2(70)));
  ui::Image& clock = hidden(addImage(parent, "Clock", face, top(0, 145).sized(340, 100)));
  addLabel(clock, "", at(38, 0).sized(230, 90), 72);
  return clock.object();
}

void addAnnouncement(const LevelBuilder& level, std::string words, std::function<bool()> isShown) {
  scene::Object& holder = addGroup(*level.driver.ButonsCanvas, "Announcement");
  ui::Text& label = hidden(addLabel(holder, std::move(words), at(0, 230).sized(1100, 190), 120));
  label.setColor(palette::gold);
  popIn(label);
  // The check runs on the holder, which stays active, so it goes on while the label is hidden.
  // Whatever `isShown` refers to must live as long as the holder.
  everyFrame(holder, [&label, isShown = std::move(isShown)] { label.object().setActive(isShown()); });
}

}  // namespace brindlemoor::scenes
