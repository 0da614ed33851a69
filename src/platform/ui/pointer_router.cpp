/*
 * In the Clicks phase, turns pointers, held keys and the wheel into calls on controls. The list of
 * holds is the shared state: pressing adds an entry, releasing removes it, and both keep the
 * control's finger count in step. A handler may change the holds or end a control's life, so loops
 * run over copies and each hold is looked up again before use. Stale holds are dropped first, then
 * come pointers, keys and the wheel.
 */
#include "platform/ui/pointer_router.h"

#include "platform/ui/reach.h"
#include "platform/ui/targets.h"

namespace brindlemoor::ui {
namespace {

/// In canvas units: how far a finger on a button moves before it scrolls, and how far a notch of the wheel does.
constexpr float dragThreshold = 24, wheelStep = 160;

// Keys share the finger numbers but take the negative ones, key 0 giving -1 and key 5 giving -6,
// which keeps them apart from ids of zero and up.
int fingerOf(input::Key key) { return -1 - int(key); }

// A disabled canvas anywhere up to and including the nearest one that is not nested makes the
// control unusable; canvases beyond that one are not asked.
bool isUsable(const Control& control) {
  for (const scene::Object* object = &control.object(); object; object = object->parent()) {
    const Ref<Canvas> canvas = object->get<Canvas>();
    if (canvas && !canvas->enabled()) return false;
    if (canvas && canvas->kind() != Canvas::Kind::Nested) break;
  }
  return control.isLive() && control.interactable();
}

ScrollView* scrollViewAround(const scene::Object& object) {
  ScrollView* view = object.getInParents<ScrollView>().get();
  return view && isUsable(*view) ? view : nullptr;
}

/// The scroll view that takes over a finger which went down on one of its buttons, once that finger has moved.
ScrollView* scrollViewTakingOver(const Control& control, const Touch& touch) {
  // Only buttons give up their finger; other controls keep it however far it moves.
  ScrollView* view = dynamic_cast<const Button*>(&control) ? scrollViewAround(control.object()) : nullptr;
  if (!view || view->overhang() <= 0) return nullptr;
  // Touches are in pixels and the threshold in canvas units: at 2 pixels a unit the finger must
  // travel more than 48 pixels, counted along the view's own axis only.
  return std::abs((touch.position - touch.start)[int(view->axis)]) > dragThreshold * pixelsPerUnit() ? view : nullptr;
}

}  // namespace

void PointerRouter::add(Control& control) { controls.emplace_back(control); }

void PointerRouter::remove(Control& control) {
  std::erase(controls, &control);
  for (const Hold& hold : std::vector(holds)) {
    if (hold.control == &control) release(hold, false);
  }
}

void PointerRouter::onPhase(scene::Phase phase) {
  if (phase != scene::Phase::Clicks) return;
  // Comes before the pointers, so that a control hidden since the last pass is let go without a
  // click, even if its finger lifts now.
  releaseHidden();
  for (const input::Pointer& pointer : std::vector(input::pointers().begin(), input::pointers().end())) {
    if (pointer.pressed) fingerDown(pointer);
    if (!pointer.pressed && pointer.delta != Vec2()) fingerMoved(pointer);
    if (pointer.released) fingerUp(pointer);
  }
  followKeys();
  if (input::wheel() != 0) turnWheel();
}

void PointerRouter::releaseHidden() {
  // With the control gone there is nobody to tell, so these are erased without a release.
  std::erase_if(holds, [](const Hold& hold) { return !hold.control; });
  for (const Hold& hold : std::vector(holds)) {
    // The control is tested again because releasing an earlier hold may have destroyed it.
    if (hold.control && !isUsable(*hold.control)) release(hold, false);
  }
}

void PointerRouter::fingerDown(const input::Pointer& pointer) {
  const Targets targets;
  const Targets::Target* target = targets.at(pointer.position);
  if (!target || !target->shown.interactable) return;
  forEachLive<Control>(target->receiver(), [&](Control& control) {
    // A locked button still lets its list be dragged.
    Control* taker = control.interactable() ? &control : scrollViewAround(control.object());
    if (taker) press(*taker, {pointer.id, pointer.position, pointer.position});
  });
}

void PointerRouter::fingerMoved(const input::Pointer& pointer) {
  const Touch touch{pointer.id, pointer.position, pointer.start, pointer.delta};
  for (const Hold& hold : holdsOf(pointer.id)) {
    // Finds nothing when the control is gone or when a handler earlier in this loop ended the
    // hold.
    const auto current = findHold(hold.control.get(), pointer.id);
    if (current == holds.end()) continue;
    current->touch = touch;
    Control* control = hold.control.get();
    if (ScrollView* view = scrollViewTakingOver(*control, touch)) {
      // The button is let go without a click before the view is pressed. The view then gets this
      // same touch as a move below, so the distance of this frame is not lost.
      release(hold, false);
      press(*view, touch);
      control = view;
    }
    scene::guarded(control, [&] { control->onMove(touch); });
  }
}

void PointerRouter::fingerUp(const input::Pointer& pointer) {
  for (const Hold& hold : holdsOf(pointer.id)) {
    // A click needs the finger to come up where this control still receives it. The screen is read
    // anew for each hold, since the previous release may have changed it.
    release(hold, hold.control && !pointer.cancelled && Targets().reaches(pointer.position, *hold.control));
  }
}

void PointerRouter::followKeys() {
  for (int index = 0; index < input::keyCount; ++index) {
    const auto key = input::Key(index);
    if (!input::held(key)) {
      if (!holds.empty()) {
        // A lifted key ends its holds with no click reported.
        for (const Hold& hold : holdsOf(fingerOf(key))) release(hold, false);
      }
      continue;
    }
    // Found first and pressed afterwards, so that one key never also works what it has just brought up. Until then
    // the screen stays as it is, and one reading of what stops a click serves every control.
    std::vector<Hold> wanted;
    std::optional<Targets> targets;
    for (const Ref<Control>& control : controls) {
      if (!control || std::ranges::count(control->keys, key) == 0 || !control->isLive()) continue;
      if (findHold(control.get(), fingerOf(key)) != holds.end()) continue;
      // A button answers only in the frame the key goes down, while other controls also take up a
      // key that was already held when they appeared.
      if (!input::pressed(key) && scene::componentCast<Button>(control.get())) continue;
      // Reading the screen walks its canvases, so it waits until some control wants this key.
      if (!targets) targets.emplace();
      if (const auto point = targets->pointOn(*control)) wanted.push_back({control, {fingerOf(key), *point, *point}});
    }
    for (const Hold& hold : wanted) {
      // An earlier press in this loop may have ended this control's life.
      if (hold.control && hold.control->isLive()) press(*hold.control, hold.touch);
    }
  }
}

void PointerRouter::turnWheel() {
  const Ref<scene::Object> object = objectAt(input::mousePosition());
  if (ScrollView* view = object ? scrollViewAround(*object) : nullptr) {
    // Positive distances move content right or up. A wheel value of 1 therefore moves a vertical
    // list 160 units down, showing more of its top, and a horizontal one 160 to the right.
    view->scrollBy(input::wheel() * (view->axis == Axis::Horizontal ? wheelStep : -wheelStep));
  }
}

void PointerRouter::press(Control& control, const Touch& touch) {
  // One finger holds a control at most once; a second entry would raise the finger count twice.
  if (findHold(&control, touch.finger) != holds.end()) return;
  holds.push_back({control, touch});
  ++control.fingers;
  scene::guarded(&control, [&] { control.onPress(touch); });
}

void PointerRouter::release(const Hold& hold, bool clicked) {
  Control* control = hold.control.get();
  const auto current = findHold(control, hold.touch.finger);
  if (current == holds.end()) return;
  // Taken from the stored hold, as the caller's copy may be older than the last move, and copied
  // before the erase makes the iterator invalid.
  const Touch touch = current->touch;
  // The hold is gone before the handler runs, so a release started from inside it finds nothing
  // and the finger count drops once.
  holds.erase(current);
  --control->fingers;
  scene::guarded(control, [&] { control->onRelease(touch, clicked); });
}

std::vector<PointerRouter::Hold> PointerRouter::holdsOf(int finger) const {
  std::vector<Hold> found;
  std::ranges::copy_if(holds, std::back_inserter(found),
                       [finger](const Hold& hold) { return hold.touch.finger == finger; });
  return found;
}

std::vector<PointerRouter::Hold>::iterator PointerRouter::findHold(const Control* control, int finger) {
  return std::ranges::find_if(
      holds, [&](const Hold& hold) { return control && hold.control == control && hold.touch.finger == finger; });
}

}  // namespace brindlemoor::ui
