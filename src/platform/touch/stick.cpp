/*
 * Turns touches and movement keys into one push vector. The pointer callbacks claim a finger,
 * follow it and let it go, while the frame update repeats its last push or falls back to the keys.
 * Both ways meet in `hold` and `release`, which move the knob before they tell the derived class.
 */
#include "platform/touch/stick.h"

#include "platform/input/input.h"
#include "platform/ui/control.h"
#include "platform/ui/reach.h"

namespace brindlemoor::touch {

void StickBase::onCreate() {
  if (!takesInput) return;
  area = object().getOrAdd<ui::PointerArea>();
  area->onDown.add(*this, [this](const ui::Touch& touch) {
    // A second finger cannot take over while one holds the stick.
    if (!finger && isLive()) finger = touch.finger;
    follow(touch);
  });
  area->onDrag.add(*this, &StickBase::follow);
  area->onUp.add(*this, [this](const ui::Touch& touch) {
    if (finger == touch.finger) release();
  });
}

void StickBase::follow(const ui::Touch& touch) {
  if (finger != touch.finger) return;
  const ui::Box box = area->rect().worldBox();
  // With a box 200 wide and a `travel` of 0.6, 60 units from the middle is a full push.
  const Vec2 push = (touch.position - box.center()) / std::max(box.size().x / 2 * travel, 1.0f);
  // Shortens a push beyond 1 and leaves smaller ones alone: (3, 4) becomes (0.6, 0.8).
  fingerPush = push / std::max(glm::length(push), 1.0f);
  hold(fingerPush, Source::Finger);
}

void StickBase::onFrame() {
  if (!area) return;
  if (finger) return hold(fingerPush, Source::Finger);
  const Vec2 keys(input::axis(input::Axis::Horizontal), input::axis(input::Axis::Vertical));
  if (keys != Vec2{} && ui::reachablePoint(*area)) return hold(glm::normalize(keys), Source::Keys);
  if (held) release();
}

void StickBase::hold(Vec2 push, Source source) {
  held = true;
  showPush(push);
  onPush(push, source);
}

void StickBase::release() {
  finger.reset();
  held = false;
  showPush({});
  onRelease();
}

void StickBase::showPush(Vec2 push) {
  if (knob && area) ui::rectOf(*knob).setAnchoredPosition(push * (area->rect().width() / 2 * travel));
}

}  // namespace brindlemoor::touch
