/*
 * Turns the autoplayer's wishes into pointer events. A tap is sent whole at once, while holds,
 * pushes and drags keep a finger per control from turn to turn. Each turn must ask again for what
 * it wants held, and endTurn, called last, lifts the rest.
 */
#include "playtest/autoplayer/hands.h"

#include "platform/adverts/overlay.h"
#include "platform/render/screen.h"
#include "platform/touch/stick.h"

namespace brindlemoor::playtest {

using input::Event;

std::optional<Vec2> uncoveredPoint(const ui::Control& control) {
  const std::optional<Vec2> point = ui::reachablePoint(control);
  return point && !scene::service<adverts::Overlay>().isUnderBanner(*point) ? point : std::nullopt;
}

bool Hands::tap(const View::Button* button) {
  // The button's control may have been destroyed since the view was taken, so the Ref is tested as
  // well as the pointer.
  const std::optional<Vec2> point = button && button->button ? uncoveredPoint(*button->button) : std::nullopt;
  if (!point) return false;
  // Onlookers are told first, because the tap itself may change or remove the button.
  if (beforeTap) beforeTap(*button);
  tap(*point);
  return true;
}

void Hands::tap(Vec2 pixel) {
  input::send(Event::pointerDown(pixel));
  input::send(Event::pointerUp(pixel));
}

void Hands::hold(const View::Button* button) {
  if (button && button->button) fingerOn(*button->button);
}

void Hands::push(const touch::StickBase& stick, Vec2 push) {
  ui::Control& area = *stick.get<ui::PointerArea>();
  const ui::Box box = area.rect().worldBox();
  // A push of length 1 ends at half the area's width times the stick's travel from its centre.
  // With a width of 200 and a travel of 0.5 that is 50 pixels.
  if (Finger* finger = fingerOn(area)) moveTo(*finger, box.center() + push * box.size().x / 2.0f * stick.travel);
}

void Hands::drag(ui::Control& area, Vec2 pixels) {
  Finger* finger = fingerOn(area);
  if (!finger) return;
  // A slide that would leave the screen is not made. The finger counts as unused, so endTurn lifts
  // it and the next drag puts a new one down.
  finger->used = ui::Box{{}, render::screenSize()}.contains(finger->position + pixels);
  if (finger->used) moveTo(*finger, finger->position + pixels);
}

Hands::Finger* Hands::fingerOn(ui::Control& control) {
  const auto found = std::ranges::find_if(fingers, [&](const Finger& each) { return each.control == &control; });
  if (found != fingers.end()) {
    // A control that was hidden meanwhile has lost the finger, which must be lifted and put down again.
    found->used = control.isHeld();
    return found->used ? &*found : nullptr;
  }
  if (const std::optional<Vec2> point = uncoveredPoint(control)) {
    fingers.push_back({freeFingerId(), control, *point});
    input::send(Event::pointerDown(*point, fingers.back().id));
  }
  // The new finger is marked as used and so outlasts this turn, but it can be moved only from the
  // next one on.
  return nullptr;
}

void Hands::moveTo(Finger& finger, Vec2 pixel) {
  // A finger that stays where it is sends no event.
  if (std::exchange(finger.position, pixel) != pixel) input::send(Event::pointerMove(pixel, finger.id));
}

int Hands::freeFingerId() const {
  // Counting starts above the mouse's id, so a finger is never taken for the mouse.
  int id = input::mouse + 1;
  while (std::ranges::count(fingers, id, &Finger::id) > 0) ++id;
  return id;
}

void Hands::endTurn() {
  for (const Finger& finger : fingers) {
    if (!finger.used) input::send(Event::pointerUp(finger.position, finger.id));
  }
  std::erase_if(fingers, [](const Finger& finger) { return !finger.used; });
  // The marks are cleared only after the lifting, ready for the next turn.
  for (Finger& finger : fingers) finger.used = false;
}

}  // namespace brindlemoor::playtest
