/*
 * Draws the land, the markers and the player's arrow around a common middle. Markers enter a
 * shared list while they are enabled; blips() turns that list into places on a disc of radius 1,
 * and paint() scales those to the box. All of it hangs on middle(), which follows the player and
 * remembers the last position.
 */
#include "platform/minimap/minimap.h"

#include "platform/scene/service.h"
#include "platform/ui/painter.h"

namespace brindlemoor::minimap {
namespace {

constexpr float arrowSize = 46;
constexpr Color ink = Color::hex(0x4A2C14), noseColor = Color::hex(0xE8402F);

struct LiveMarkers : scene::Service {
  // Plain pointers that own nothing: onDisable() must take a marker out before it is destroyed.
  std::vector<const Marker*> all;
};

ui::Sprite goldenDot() {
  return ui::Sprite::shape(
             {.color = Color::hex(0xFFC928), .radius = ui::Shape::round, .outline = 4, .outlineColor = ink})
      .scaled(0.75f);
}

}  // namespace

// With a range of 55, a point 27.5 metres towards +x from the middle lands at (0.5, 0).
Vec2 Minimap::toMap(Vec3 point) const { return (Vec2(point.x, point.z) - middle()) / range; }

Vec2 Minimap::middle() const {
  if (player) lastSeen = Vec2(player->position().x, player->position().z);
  // Until a player has been seen, the map centres on the middle of the world.
  return lastSeen.value_or((worldMin + worldMax) / 2.0f);
}

std::vector<Minimap::Blip> Minimap::blips() const {
  std::vector<Blip> shown;
  for (const Marker* marker : scene::service<LiveMarkers>().all) {
    const Vec2 place = toMap(marker->object().position());
    const float reach = glm::length(place);
    // Within the rim the divisor is 1 and the place stays as it is; beyond it, (3, 4) is pulled in
    // to (0.6, 0.8).
    if (marker->active && (reach <= 1 || marker->clampsToRim)) shown.push_back({marker, place / std::max(reach, 1.0f)});
  }
  return shown;
}

void Minimap::paint(ui::Painter& painter, const ui::Box& box) const {
  const float radius = box.size().x / 2;
  if (map) {
    // The share of the texture in view: 110 of 300 metres by default, about 0.37 each way.
    const Vec2 span = Vec2(2 * range) / (worldMax - worldMin);
    const Vec2 corner = (middle() - range - worldMin) / (worldMax - worldMin);
    painter.picture(map, box, radius, color(), {{span.x, 0}, {0, span.y}, corner});
  }
  for (const auto& [marker, place] : blips()) {
    // Stops half an icon short of the rim, so that a marker of size 34 keeps its centre 17 units
    // inside. For one exactly at the middle, normalized() gives zero.
    const Vec2 center =
        box.center() + math::normalized(place) * std::min(glm::length(place) * radius, radius - marker->size / 2);
    painter.sprite(marker->icon ? marker->icon : goldenDot(), ui::Box::around(center, Vec2(marker->size)), color());
  }
  if (!player) return;

  // A round body with a red nose in front of it, so that which way the player faces is plain at a glance.
  const Vec3 heading = math::heading(math::yawOf(player->forward()));
  const ui::Space upright = painter.state.space;
  // Makes the player's heading the local x axis, so the nose and body below are laid out as if
  // facing right.
  painter.state.space = upright * ui::Space{{heading.x, heading.z}, {-heading.z, heading.x}, box.center()};
  painter.sprite(ui::Sprite::icon(ui::Icon::Play, noseColor, 3, ink),
                 ui::Box::around({arrowSize * 0.42f, 0}, Vec2(arrowSize * 0.95f)), color());
  // Painted after the nose, so that it covers the nose's back end.
  painter.sprite(
      ui::Sprite::shape({.color = colors::white, .radius = ui::Shape::round, .outline = 3, .outlineColor = ink}),
      ui::Box::around({-arrowSize * 0.12f, 0}, Vec2(arrowSize * 0.62f)), color());
  // Puts the space back, or whatever is painted next would be turned as well.
  painter.state.space = upright;
}

void Marker::onEnable() { scene::service<LiveMarkers>().all.push_back(this); }

void Marker::onDisable() { std::erase(scene::service<LiveMarkers>().all, this); }

}  // namespace brindlemoor::minimap
