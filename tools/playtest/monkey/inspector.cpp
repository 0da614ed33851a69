/*
 * Walks the scene twice a second, checking objects for broken numbers and the player for having
 * left the ground, then keeps three clocks that tell a lock-out from a mere wait. `inspect`
 * refreshes `view` before anything reads it, and the first check that fails gives the answer. The
 * clocks live in the members, so one inspector has to follow one run from its start.
 */
#include "playtest/monkey/inspector.h"

#include "art/valley/valley.h"
#include "flow/level/game_manager.h"
#include "platform/adverts/overlay.h"
#include "platform/device/device.h"
#include "playtest/level_play.h"

namespace brindlemoor::playtest {
namespace {

constexpr double lookInterval = 0.5;
/// Longer than any scene that plays by itself, and than random presses take to get out of any panel.
constexpr double longestCutIn = 45, longestPause = 180, longestWithoutControls = 75;
constexpr std::string_view cornerButtons[] = {"Pause", "Settings", "SkipLevel"};
constexpr float deepestSinking = 1.5f;

const scene::Object* findNan(const std::vector<scene::Object*>& objects) {
  for (const scene::Object* object : objects) {
    if (!object->activeSelf()) continue;
    // One sum stands for all the parts: a NaN or an infinity in any of them survives addition, and
    // opposite infinities make a NaN.
    const Vec3 sum = object->localPosition() + object->localScale() + object->localRotation().w;
    if (!std::isfinite(sum.x + sum.y + sum.z)) return object;
    if (const scene::Object* below = findNan(object->children())) return below;
  }
  return nullptr;
}

bool isPlayerOffTheLand(const View& view) {
  const Ref<GameManager>& driver = GameManager::Instance;
  if (!driver || !driver->Player) return false;
  // The racecourse and the arena are flat.
  if (driver->currentmode == ModeIndex::Race) return view.position.y < -deepestSinking;
  const Vec3 position = driver->Player->position();
  // The ground's height is asked for only once the position is known to lie in the valley.
  return !art::valley().contains(position) || position.y < art::valley().groundHeight(position) - deepestSinking;
}

}  // namespace

std::optional<std::string> Inspector::inspect() {
  // Noted on every frame, ahead of the early return, so that time running briefly between two
  // looks still counts.
  if (time::scale() > 0) lastRunningAt = time::realNow();
  if (time::realNow() < nextLook) return {};
  nextLook = time::realNow() + lookInterval;
  view.update();
  if (const scene::Object* object = findNan(scene::roots())) return fmt::format("'{}' has a NaN", object->name());
  if (isPlayerOffTheLand(view)) return "the player is outside the land";
  return findLockOut();
}

std::optional<std::string> Inspector::findLockOut() {
  // While a level exists but is not in play, the count is neither raised nor cleared. In play each
  // look adds 0.5, so the 151st without controls passes 75.
  if (!GameManager::Instance || (isInPlay() && hasControls())) secondsWithoutControls = 0;
  if (isInPlay() && !scene::service<adverts::Overlay>().card() && device::inForeground())
    secondsWithoutControls += lookInterval;
  if (secondsWithoutControls > longestWithoutControls) return "locked out: the controls do not come back";

  if (hasWayOn()) lastWayOnAt = time::realNow();
  if (time::realNow() - lastWayOnAt > longestCutIn) return "locked out: there is nothing to press";
  if (time::realNow() - lastRunningAt > longestPause) return "locked out: no button starts time again";
  return {};
}

bool Inspector::hasWayOn() const {
  const auto& overlay = scene::service<adverts::Overlay>();
  const auto isUncovered = [&overlay](const View::Button& each) { return !overlay.isUnderBanner(each.point); };
  return overlay.card() || !device::inForeground() || view.stick || std::ranges::any_of(view.buttons, isUncovered);
}

bool Inspector::hasControls() const {
  const auto isControl = [](const View::Button& each) { return std::ranges::count(cornerButtons, each.name) == 0; };
  return view.stick || std::ranges::any_of(view.buttons, isControl);
}

}  // namespace brindlemoor::playtest
