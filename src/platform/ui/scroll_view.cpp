/*
 * Moves content behind a window along one axis, by finger, by fling or by scroll bar. Touches move
 * the content at once and add up their distance, which the late frame turns into a speed that
 * carries on after the finger lifts. Every movement goes through scrollBy(), which keeps the
 * content within its overhang. Bar and view are matched once a frame, the bar leading only if it
 * was set since the last time.
 */
#include "platform/ui/scroll_view.h"

#include "platform/scene/time.h"

namespace brindlemoor::ui {
namespace {

/// Per second: how fast a flung list slows down, and how fast its speed follows the finger.
constexpr float friction = 4, grip = 25;
constexpr float restingSpeed = 5;

}  // namespace

void ScrollBar::setValue(float value) {
  position = math::clamp01(value);
  wasSet = true;
  placeHandle();
}

void ScrollBar::setHandleShare(float share) {
  handleShare = math::clamp01(share);
  placeHandle();
}

void ScrollBar::onMove(const Touch& touch) {
  const Box track = rect().worldBox();
  const int along = int(axis);
  // Half the handle is left out at each end, so its middle follows the finger: a 200 pixel track
  // from 0 with a share of 0.25 maps 25..175 to 0..1.
  const float margin = track.size()[along] * handleShare / 2;
  setValue(math::inverseLerp(track.min[along] + margin, track.max[along] - margin, touch.position[along]));
}

void ScrollBar::placeHandle() {
  if (!handle) return;
  Vec2 min = anchor::bottomLeft, max = anchor::topRight;
  // The handle is placed by anchors alone: position 1 with a share of 0.25 spans 0.75 to 1 of the
  // track.
  min[int(axis)] = position * (1 - handleShare);
  max[int(axis)] = min[int(axis)] + handleShare;
  handle->setAnchors(min, max).setSize({}).setAnchoredPosition({});
}

float ScrollView::overhang() const {
  return content ? std::max((content->size() - rect().size())[int(axis)], 0.0f) : 0;
}

float ScrollView::offset() const {
  if (!content) return 0;
  return (rect().box().min - content->box().min - Vec2(content->object().localPosition()))[int(axis)];
}

float ScrollView::scrollPosition() const { return math::inverseLerp(0, overhang(), offset()); }

void ScrollView::setScrollPosition(float share) {
  speed = 0;
  // Moving content forward lowers the offset, hence the order of the subtraction. With an overhang
  // of 600 and an offset of 100, a share of 0.5 asks for -200 and ends at 300.
  scrollBy(offset() - share * overhang());
}

void ScrollView::scrollBy(float distance) {
  if (overhang() <= 0) return;
  Vec2 step;
  // The offset is clamped and the step taken from the result: at offset 100, a distance of 150
  // moves only 100.
  step[int(axis)] = offset() - std::clamp(offset() - distance, 0.0f, overhang());
  if (step != Vec2()) content->setAnchoredPosition(content->anchoredPosition() + step);
}

void ScrollView::reveal(const scene::Object& element) {
  speed = 0;
  scrollBy((rect().box().center() - Vec2(object().toLocal(element.position())))[int(axis)]);
}

void ScrollView::onMove(const Touch& touch) {
  const float distance = touch.delta[int(axis)] / object().worldScale()[int(axis)];
  dragged += distance;
  scrollBy(distance);
}

void ScrollView::onLateFrame() {
  const float seconds = time::realDelta();
  const float moved = std::exchange(dragged, 0);
  if (isHeld()) {
    // A frame of no length would divide by zero, so the speed is left as it was.
    if (seconds > 0) speed = math::lerp(speed, moved / seconds, math::approach(grip, seconds));
  } else {
    speed = std::abs(speed) > restingSpeed ? speed * (1 - math::approach(friction, seconds)) : 0;
    scrollBy(speed * seconds);
  }
  if (bar && content) syncBar();
}

void ScrollView::syncBar() {
  if (std::exchange(bar->wasSet, false)) {
    setScrollPosition(bar->value());
  } else {
    // Written directly, since setValue() would mark the bar as set and make the view follow it
    // next frame. The handle itself moves in setHandleShare() below.
    bar->position = scrollPosition();
  }
  const float window = rect().size()[int(axis)];
  bar->setHandleShare(math::progress(window, window + overhang()));
}

}  // namespace brindlemoor::ui
