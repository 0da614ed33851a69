#include "playtest/autoplayer/view.h"

#include "flow/level/game_manager.h"
#include "platform/animal/player_input.h"
#include "platform/touch/touch.h"
#include "world/markers/icon_show.h"
#include "world/player/drive_modes.h"
#include "world/player/farmer.h"

namespace brindlemoor::playtest {
namespace {

constexpr double readingInterval = 0.25, readingTime = 0.8;

bool isShown(const Ref<ui::Image>& image) { return image && image->object().activeInHierarchy(); }

bool isWithinReach(const touch::StickBase& stick) {
  const Ref<ui::PointerArea> area = stick.get<ui::PointerArea>();
  return stick.isLive() && area && ui::reachablePoint(*area);
}

template <class Steered>
Ref<scene::Object> findSteered() {
  for (const Ref<Steered>& each : scene::findAll<Steered>()) {
    if (each->isLive()) return each->object();
  }
  return {};
}

}  // namespace

void View::update() {
  if (time::realNow() >= nextReading) {
    nextReading = time::realNow() + readingInterval;
    readButtons();
    readStage();
  }
  std::erase_if(buttons, [](const Button& each) { return !each.button || !each.button->isLive(); });
  std::erase_if(goals, [](const Ref<scene::Object>& goal) { return !goal || !goal->activeInHierarchy(); });
  if (stick && !stick->isLive()) stick = nullptr;
  followPlayer();
}

void View::readButtons() {
  std::vector<Button> seen;
  for (ui::ReachableButton& each : ui::reachableButtons()) {
    const auto before = std::ranges::find(buttons, each.button, &Button::button);
    seen.push_back({std::move(each), before == buttons.end() ? time::realNow() : before->seenSince});
  }
  buttons = std::move(seen);
}

void View::readStage() {
  goals.clear();
  const Ref<GameManager>& driver = GameManager::Instance;
  if (!driver) return;

  if (!stick || !isWithinReach(*stick)) {
    stick = nullptr;
    for (const Ref<touch::StickBase>& each : scene::findAll<touch::StickBase>()) {
      if (isWithinReach(*each)) stick = each;
    }
    if (stick) isOnFoot = bool(stick->get<touch::Stick>());
    player = isOnFoot ? findSteered<PlayerMove>() : findSteered<animal::PlayerInput>();
    if (const Ref<KestrinController> drive = player ? nullptr : scene::find<KestrinController>()) {
      player = drive->horse->object();
    }
    if (!player) player = driver->Player;
  }

  for (const Ref<IconShow>& marker : scene::findAll<IconShow>()) {
    const bool shown = marker->isLive() && (isShown(marker->iconImage) || isShown(marker->arrowImage));
    if (shown && marker->target) goals.push_back(marker->target);
  }
  std::ranges::stable_sort(goals, {}, [this](const Ref<scene::Object>& goal) { return distanceTo(goal->position()); });
}

void View::followPlayer() {
  if (const Ref<render::Camera> camera = render::Camera::main()) cameraYaw = math::yawOf(camera->object().forward());
  if (!player) return;
  const float elapsed = float(time::now() - std::exchange(updatedAt, time::now()));
  speed = elapsed > 0 ? distanceTo(player->position()) / elapsed : 0;
  position = player->position();
  yaw = math::yawOf(player->forward());
}

const View::Button* View::button(std::string_view nameOrLabel) const {
  for (auto each = buttons.rbegin(); each != buttons.rend(); ++each) {
    if (each->name == nameOrLabel || each->label == nameOrLabel) return &*each;
  }
  return nullptr;
}

const View::Button* View::settledButton(std::string_view nameOrLabel) const {
  const Button* found = button(nameOrLabel);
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
  for (const Button& each : buttons) names.push_back(each.name);
  return text + fmt::format(", buttons [{}]", fmt::join(names, ", "));
}

}  // namespace brindlemoor::playtest
