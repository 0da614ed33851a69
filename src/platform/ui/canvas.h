#pragma once

#include "platform/ui/rect.h"

namespace brindlemoor::ui {

/// A screen canvas is scaled so that it is at least this large both ways, and exactly so one way.
inline constexpr Vec2 referenceSize{1920, 1080};

/// Pixels to a canvas unit at the screen's present size.
float pixelsPerUnit();

/// The top of a tree of interface elements; disabling it hides them and keeps clicks from them. Added plainly, it is a
/// part of the canvas above it, or a screen canvas when there is none.
class Canvas : public Element {
 public:
  enum class Kind { Nested, Screen, World };

  /// Makes the object a canvas over the whole screen, on which an element's world position is its pixel position.
  /// Higher sort orders lie on top; of equal ones, the later made.
  static Canvas& onScreen(scene::Object& object, int sortOrder = 0);
  /// Makes the object a label in the world, `size` canvas units large. It always faces the main camera, lies under
  /// every screen canvas and takes no clicks.
  static Canvas& inWorld(scene::Object& object, Vec2 size, float metresPerUnit = 0.01f);

  Kind kind() const { return role; }
  /// Lays a screen canvas over the screen as it is now. The interface does this whenever the window changes.
  void fitScreen();

  int sortOrder = 0;
  float visibleDistance = 45;  ///< Metres from the camera at which a canvas in the world has faded away.

 private:
  void onCreate() override;
  void become(Kind kind);

  Kind role = Kind::Nested;
};

/// Fades or locks everything on and below its object.
class CanvasGroup : public scene::Component {
 public:
  float alpha = 1;
  bool interactable = true;  ///< When false, the controls below ignore clicks.
  bool blocksClicks = true;  ///< When false, clicks pass through everything below.
};

}  // namespace brindlemoor::ui
