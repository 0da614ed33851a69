#pragma once

#include "platform/scene/scene.h"
#include "platform/tween/tween.h"
#include "platform/ui/sprite.h"

namespace brindlemoor {

/// What confetti and fireworks share: pieces that fly, spin, shrink and remove themselves, on game time.
class ConfettiEmitter : public scene::Component {
 public:
  scene::Template confettiUIPrefab;  ///< One piece: an object with an image.
  Ref<ui::Rect> spawnArea;
  std::vector<ui::Sprite> shapeSprites;  ///< When empty, the pieces keep the template's picture.

 protected:
  static std::vector<Color> partyColors();
  ui::Rect& spawnPiece(Vec2 position, const std::vector<Color>& tints);
  void flingPiece(ui::Rect& piece, Vec2 to, tween::Ease ease, float flightTime);
};

/// Rains coloured pieces down from the top of an area.
class ConfettiBurstUI : public ConfettiEmitter {
 public:
  void PlayConfetti();

  int confettiCount = 40;
  float duration = 2;
  std::vector<Color> confettiColors = partyColors();
};

/// Sets off rings of coloured pieces above the bottom edge of an area, one after another.
class FireworkConfettiUI : public ConfettiEmitter {
 public:
  void PlayFireworkConfetti();

  int confettiPerBurst = 20;
  int totalBursts = 3;
  float riseTime = 0.5f;
  float burstDuration = 1.2f;
  float radius = 150;
  std::vector<Color> colors = partyColors();

 private:
  void launch(Vec2 start);
  void burst(Vec2 middle);
};

}  // namespace brindlemoor
