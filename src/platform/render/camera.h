#pragma once

#include "platform/render/screen.h"
#include "platform/scene/object.h"

namespace brindlemoor::render {

/// Looks along its object's forward axis. Of those that are on, the one of highest priority draws; among equals, the
/// one switched on last.
class Camera : public scene::Component {
 public:
  /// The camera that draws, or an empty `Ref`.
  static Ref<Camera> main();

  /// x and y in 0..1 from the bottom left; z is the depth in metres, negative behind the camera.
  Vec3 worldToViewport(Vec3 point) const;
  /// The same with x and y in pixels.
  Vec3 worldToScreen(Vec3 point) const;
  /// The direction in the world, of length 1, that a pixel looks along.
  Vec3 screenToDirection(Vec2 pixel) const;
  /// From the world to clip space.
  Mat4 viewProjection() const;

  int priority = 0;
  float fieldOfView = 60;  ///< Degrees from bottom to top.
  float nearClip = 0.3f;
  float farClip = 1500;
  float shadowDistance = 40;  ///< How far ahead fine shadows fall. A close-up has crisper ones with less.

 private:
  void onEnable() override;
  void onDisable() override;
  /// Half the width and height of the view, one metre ahead.
  Vec2 spread() const;
};

}  // namespace brindlemoor::render
