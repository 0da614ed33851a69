#pragma once

#include <memory>
#include <optional>

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace brindlemoor::minimap {

class Marker;

/// A round window on the land about the player, with +z at the top. It fills its object's rectangle, which is square,
/// and works only when it is drawn.
class Minimap : public ui::Graphic {
 public:
  /// Becomes `Instance` at once, so that it can be pointed at the player while it is still hidden.
  Minimap() { Instance = this; }

  /// Where a point of the world shows: x to the right and y up, with the rim at a distance of 1.
  Vec2 toMap(Vec3 point) const;
  struct Blip {
    const Marker* marker;
    Vec2 place;  ///< As `toMap`, but never beyond the rim.
  };
  /// The markers that show now.
  std::vector<Blip> blips() const;
  void paint(ui::Painter& painter, const ui::Box& box) const override;

  static inline Ref<Minimap> Instance;

  Ref<scene::Object> player;
  /// The land from above: u = 0 and v = 0 lie at `worldMin`, the least x and z.
  std::shared_ptr<render::Texture> map;
  Vec2 worldMin{-150, -150};
  Vec2 worldMax{150, 150};
  float range = 55;  ///< Metres from the player to the rim.

 private:
  Vec2 middle() const;

  mutable std::optional<Vec2> lastSeen;  ///< The map stays there when the player is gone.
};

/// Shows its object on the minimap while it is live and `active`; on the rim when it is further away.
class Marker : public scene::Component {
 public:
  bool active = true;
  ui::Sprite icon;  ///< A golden dot unless set.
  float size = 34;  ///< Canvas units.
  bool clampsToRim = true;

 private:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace brindlemoor::minimap
