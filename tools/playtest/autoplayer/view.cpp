/*
 * Keeps the picture of the screen and the player that the skills act on. Buttons, joystick, player
 * and goals are read at intervals of real time, so the reading goes on while game time is stopped.
 * Between readings `update` only drops what has gone, and it follows the player and the camera on
 * every call.
 */
#include "playtest/autoplayer/view.h"

#include "flow/level/game_manager.h"
#include "platform/ui/targets.h"

namespace brindlemoor::playtest {
namespace {

constexpr double readingInterval = 0.25, readingTime = 0.8;

bool isShown(const Ref<ui::Image>& image) { return image && image->object().activeInHierarchy(); }

/// Whether a finger would reach the joystick.
bool isWithinReach(const touch::StickBase& stick, const ui::Targets& targets) {
  // A live joystick still does not count if its pointer area has no point that `targets` lets a
  // finger reach.
  const Ref<ui::PointerArea> area = stick.get<ui::PointerArea>();
  return stick.isLive() && area && area->isLive() && targets.pointOn(*area);
}

template <class Steered>
Ref<scene::Object> findSteered(Sought<Steered>& sought) {
  for (const Ref<Steered>& each : sought.all()) {
    if (each->isLive()) return each->object();
  }
  return {};
}

}  // namespace

void View::update() {
  if (time::realNow() >= nextReading) {
    nextReading = time::realNow() + readingInterval;
    // Nothing changes on the screen while it looks, so one reading of what stops a click serves the whole look.
    const ui::Targets targets;
    readButtons(targets);
    readStage(targets);
  }
  // Things can go between two readings, so each update drops them before a skill can press or head
  // for them.
  std::erase_if(buttons, [](const Button& each) { return !each.button || !each.button->isLive(); });
  std::erase_if(goals, [](const Ref<scene::Object>& goal) { return !goal || !goal->activeInHierarchy(); });
  if (stick && !stick->isLive()) stick = nullptr;
  // Comes last, so the goals above were sorted by distance from the position of the update before.
  followPlayer();
}

void View::readButtons(const ui::Targets& targets) {
  std::vector<Button> seen;
  for (ui::ReachableButton& each : ui::reachableButtons(targets)) {
    // A button that was in the previous reading keeps its `seenSince`; one that was missing from
    // it starts afresh. The lookup has to come before `each` is moved from.
    const auto before = std::ranges::find(buttons, each.button, &Button::button);
    seen.push_back({std::move(each), before == buttons.end() ? time::realNow() : before->seenSince});
  }
  buttons = std::move(seen);
}

void View::readStage(const ui::Targets& targets) {
  goals.clear();
  const Ref<GameManager>& driver = GameManager::Instance;
  if (!driver) return;

  const auto withinReach = [&targets](const touch::StickBase& each) { return isWithinReach(each, targets); };
  // Who is steered is worked out again only when the joystick is gone or covered. While it stays
  // within reach, the player and `isOnFoot` are kept.
  if (!stick || !withinReach(*stick)) {
    stick = nullptr;
    // The loop does not stop at the first match, so the last joystick within reach wins.
    for (const Ref<touch::StickBase>& each : sticks.all()) {
      if (withinReach(*each)) stick = each;
    }
    if (stick) isOnFoot = bool(stick->get<touch::Stick>());
    player = isOnFoot ? findSteered(farmers) : findSteered(riders);
    // The horse of a `KestrinController` is tried only when no live farmer or rider was found, and
    // `driver->Player` is the last resort.
    if (const Ref<KestrinController> drive = player ? nullptr : drives.first()) {
      player = drive->horse->object();
    }
    if (!player) player = driver->Player;
  }

  for (const Ref<IconShow>& marker : markers.all()) {
    // Either image being active is enough for a marker to count as shown.
    const bool shown = marker->isLive() && (isShown(marker->iconImage) || isShown(marker->arrowImage));
    if (shown && marker->target) goals.push_back(marker->target);
  }
  std::ranges::stable_sort(goals, {}, [this](const Ref<scene::Object>& goal) { return distanceTo(goal->position()); });
}

void View::followPlayer() {
  if (const Ref<render::Camera> camera = render::Camera::main()) cameraYaw = math::yawOf(camera->object().forward());
  if (!player) return;
  const float elapsed = float(time::now() - std::exchange(updatedAt, time::now()));
  // `distanceTo` measures from the old `position`, so this must run before the next line
  // overwrites it. Moving 0.5 in 0.05 seconds gives 10; with no time elapsed the speed is 0 rather
  // than a division by zero.
  speed = elapsed > 0 ? distanceTo(player->position()) / elapsed : 0;
  position = player->position();
  yaw = math::yawOf(player->forward());
}

const View::Button* View::button(std::string_view nameOrLabel) const {
  // The list runs from back to front, so searching it in reverse finds the foremost match. The
  // pointer leads into `buttons` and must not be kept past the next `update`.
  for (auto each = buttons.rbegin(); each != buttons.rend(); ++each) {
    if (each->name == nameOrLabel || each->label == nameOrLabel) return &*each;
  }
  return nullptr;
}

const View::Button* View::settledButton(std::string_view nameOrLabel) const {
  const Button* found = button(nameOrLabel);
  // Null means either no such button or one seen for less than 0.8 seconds, so callers cannot tell
  // the two apart here.
  return found && time::realNow() - found->seenSince >= readingTime ? found : nullptr;
}

std::string View::describe() const {
  const auto place = [](const Ref<scene::Object>& object) {
    return fmt::format("'{}' at [{:.1f}, {:.1f}]", object->name(), object->position().x, object->position().z);
  };
  std::string text = fmt::format("in {}{}", scene::activeName(), time::scale() == 0 ? " with time stopped" : "");
  if (player) text += fmt::format(", player {}{}", place(player), stick ? "" : " with no joystick");
  if (player && goals.empty()) text += ", no marker";
  for (const Ref<scene::Object>& goal : goals) {
    if (goal) text += fmt::format(", goal {}", place(goal));
  }
  std::vector<std::string_view> names;
  // These views point into `buttons`, which stays unchanged until they are joined.
  for (const Button& each : buttons) names.push_back(each.name);
  return text + fmt::format(", buttons [{}]", fmt::join(names, ", "));
}

}  // namespace brindlemoor::playtest
