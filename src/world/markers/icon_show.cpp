/*
 * Keeps a screen marker on a target in the world. Every frame `onFrame` measures the distance from
 * the player and settles on one of three states: an icon over the target, an arrow towards it, or
 * nothing. `showIcon`, `showArrow` and `hideEverything` each set both graphics, so no state needs
 * clearing before another. The two that show something finish by moving marker and label clear of
 * banners.
 */
#include "world/markers/icon_show.h"

#include "flow/level/game_manager.h"
#include "platform/adverts/overlay.h"
#include "platform/physics/queries.h"
#include "platform/render/screen.h"

namespace brindlemoor {
namespace {

template <class Graphic>
void setShown(const Ref<Graphic>& graphic, bool shown) {
  // Graphics that are not set are skipped, so a marker may lack some of its parts.
  if (graphic) graphic->object().setActive(shown);
}

bool overlaps(const ui::Box& one, const ui::Box& other) {
  // The comparisons are strict, so boxes that merely share an edge do not overlap.
  return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y && other.min.y < one.max.y;
}

/// Moves a marker and its label up or down together, away from the edge where a banner lies, until neither lies
/// under a banner: the banner is drawn over them and would hide them.
void keepOffBanners(scene::Object& marker, const Ref<ui::Text>& label) {
  constexpr float gap = 6;
  ui::Box covered = ui::rectOf(marker).worldBox();
  const bool labelled = label && label->object().activeSelf();
  if (labelled) {
    const ui::Box text = label->rect().worldBox();
    // One box round both gives them the same shift and keeps their spacing.
    covered = {glm::min(covered.min, text.min), glm::max(covered.max, text.max)};
  }
  const float middle = render::screenSize().y / 2;
  float shift = 0;
  for (const ui::Box& banner : scene::service<adverts::Overlay>().bannerBoxes()) {
    // Shifts add up, so each banner is tested against the place the earlier ones led to.
    const ui::Box moved = covered.moved({0, shift});
    if (!overlaps(moved, banner)) continue;
    // On a screen 1000 high, a banner at 900 to 1000 and a box at 880 to 940 give 900 - 6 - 940 =
    // -46, which leaves the box's top at 894. A banner in the lower half pushes up in the same
    // way.
    shift += banner.center().y > middle ? banner.min.y - gap - moved.max.y : banner.max.y + gap - moved.min.y;
  }
  if (shift == 0) return;
  marker.setPosition(marker.position() + Vec3(0, shift, 0));
  if (labelled) label->object().setPosition(label->object().position() + Vec3(0, shift, 0));
}

}  // namespace

void IconShow::SetIcon(const ui::Sprite& sprite) {
  if (iconImage && sprite) iconImage->setSprite(sprite);
}

// Setting the driver's player as well lets other markers pick up the change in
// `followLevelPlayer`.
void IconShow::ChangePlayer() { GameManager::Instance->Player = player = NewPlayerModel; }

void IconShow::onFirstFrame() {
  if (!target) target = object();
  if (const Ref<GameManager>& driver = GameManager::Instance) {
    if (driver->Player) player = driver->Player;
    if (driver->MainCamera) mainCamera = driver->MainCamera;
  }
  SetIcon(defaultIcon);
  if (!player || !mainCamera) hideEverything();
  lastPlayer = player;
  if (NewPlayer) after(2, &IconShow::ChangePlayer);
}

void IconShow::onFrame() {
  followLevelPlayer();
  if (!player || !mainCamera || !target || !target->activeInHierarchy()) return hideEverything();

  distance = glm::distance(target->position(), player->position());
  if (distance > visibleDistance) return hideEverything();
  // Halves round to the even number: 12.5 reads 12 and 13.5 reads 14.
  if (distanceText)
    distanceText->setText(fmt::format("{}{}", math::roundToEven(distance), showMetersSuffix ? "m" : ""));
  // Shown before the icon or arrow is placed, because `keepOffBanners` counts the label only while
  // it is active.
  setShown(distanceText, true);

  const Vec3 seen = mainCamera->worldToViewport(target->position());
  // The depth test comes with the others because a point behind the camera can also fall within 0
  // to 1.
  if (seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1) {
    // A hill in front of it hides it, as it hides the target.
    const Vec3 label = target->position() + math::up * offset;
    return physics::isLandBetween(mainCamera->object().position(), label) ? hideEverything() : showIcon();
  }
  enableOffScreenArrow&& arrowImage ? showArrow() : hideEverything();
}

void IconShow::followLevelPlayer() {
  const Ref<GameManager>& driver = GameManager::Instance;
  // Compares with the driver's player as last seen, so `player` is replaced only when the driver's
  // changes.
  if (!driver || !driver->Player || driver->Player == lastPlayer) return;
  player = lastPlayer = driver->Player;
  log::info("[IconShow] Player switched to: {}", player->name());
}

void IconShow::showIcon() {
  setShown(iconImage, true);
  setShown(arrowImage, false);
  if (!iconImage) return;
  const Vec3 point = mainCamera->worldToScreen(target->position() + math::up * offset);
  iconImage->object().setPosition(point);
  if (distanceText) distanceText->object().setPosition(point + distanceTextOffsetIcon);
  keepOffBanners(iconImage->object(), distanceText);
}

void IconShow::showArrow() {
  setShown(iconImage, false);
  setShown(arrowImage, true);
  const Vec2 screen = render::screenSize(), middle = screen / 2.0f;
  const Vec3 point = mainCamera->worldToScreen(target->position());
  // What lies behind the camera is projected in mirror image.
  const Vec2 direction = Vec2(math::normalized(point - Vec3(middle, 0))) * (point.z < 0 ? -1.0f : 1.0f);
  // The arrow circles the middle of the screen. At 1080 by 1920 with a padding of 60, the radius
  // is 540 - 60 = 480, so an arrow to the right stands at x = 1020.
  const float radius = std::min(middle.x, middle.y) - arrowEdgePadding;
  const Vec3 place{glm::clamp(middle + direction * radius, Vec2(arrowEdgePadding), screen - arrowEdgePadding), 0};

  // A direction straight up gives 90 - 90 = 0, so the image is expected to point up when unturned.
  arrowImage->object().setPose({place, math::euler(0, 0, math::degrees(std::atan2(direction.y, direction.x)) - 90)});
  arrowImage->object().setLocalScale(Vec3(arrowScale));
  if (distanceText) distanceText->object().setPosition(place + distanceTextOffsetArrow);
  keepOffBanners(arrowImage->object(), distanceText);
}

void IconShow::hideEverything() {
  setShown(iconImage, false);
  setShown(arrowImage, false);
  // Cleared only while the label is still active, so a marker that stays hidden does not set its
  // text every frame.
  if (distanceText && distanceText->object().activeSelf()) distanceText->setText("");
  setShown(distanceText, false);
}

}  // namespace brindlemoor
