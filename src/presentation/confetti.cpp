/*
 * Throws short-lived image pieces over an area of the interface, either as rain from the top or as
 * rings that burst from a rising point. Both go through the same two steps: spawnPiece makes and
 * dresses a piece at its start, and flingPiece moves and spins it and books its removal. Nothing
 * keeps a list of the pieces, so a new run can start while an old one is still in the air.
 */
#include "presentation/confetti.h"

#include "platform/ui/image.h"

namespace brindlemoor {
namespace {

constexpr float shrinkFromShare = 0.8f;
constexpr float lingerSeconds = 0.3f;
constexpr float dropHeight = 90;
constexpr float launchInterval = 0.5f;
constexpr float riseHeight = 300;

}  // namespace

std::vector<Color> ConfettiEmitter::partyColors() {
  return {{0.2f, 0.8f, 0.2f, 1}, {1, 1, 0.2f, 1}, {1, 0.4f, 0.7f, 1}, {0.2f, 0.6f, 1, 1}};
}

ui::Rect& ConfettiEmitter::spawnPiece(Vec2 position, const std::vector<Color>& tints) {
  scene::Object& piece = scene::instantiate(confettiUIPrefab, &spawnArea->object());
  piece.setActive(true);
  ui::Image& image = *piece.get<ui::Image>();
  image.rect().setAnchoredPosition(position);
  if (!tints.empty()) image.setColor(scene::random().pick(tints));
  // With no sprites there is nothing to pick from. The native size is taken after the sprite is
  // set, because it depends on the sprite.
  if (!shapeSprites.empty()) {
    image.setSprite(scene::random().pick(shapeSprites));
    image.setNativeSize();
  }
  return image.rect();
}

void ConfettiEmitter::flingPiece(ui::Rect& piece, Vec2 to, tween::Ease ease, float flightTime) {
  const Vec3 spin{0, 0, scene::random().range(180.0f, 720.0f)};
  tween::anchoredPosition(piece, piece, to, flightTime).ease(ease);
  // The spin is 180 to 720 degrees, so it needs WholeAngle: the shortest way would turn 270 into
  // -90 and 360 into no turn at all.
  tween::rotateLocal(piece, piece.object(), spin, flightTime, tween::Turn::WholeAngle);
  tween::scale(piece, piece.object(), Vec3(0), flightTime)
      .ease(tween::Ease::InBack)
      .delay(shrinkFromShare * flightTime);
  piece.object().destroyAfter(flightTime + lingerSeconds);
}

void ConfettiBurstUI::PlayConfetti() {
  math::Random& random = scene::random();
  const Vec2 half = spawnArea->size() / 2.0f;
  for (int i = 0; i < confettiCount; ++i) {
    // In an area 400 high, pieces start at y = 290, which is 90 above the top edge, and end
    // between -10 and -710.
    const Vec2 start{random.range(-half.x, half.x), half.y + dropHeight};
    ui::Rect& piece = spawnPiece(start, confettiColors);
    const float drift = random.range(-100.0f, 100.0f);
    const float fall = random.range(300.0f, 1000.0f);
    flingPiece(piece, start + Vec2(drift, -fall), tween::Ease::OutQuad, duration);
  }
}

void FireworkConfettiUI::PlayFireworkConfetti() {
  const Vec2 area = spawnArea->size();
  for (int i = 0; i < totalBursts; ++i) {
    // Keeps launches to the middle two thirds of the width: -200 to 200 in an area 600 wide.
    const Vec2 start{scene::random().range(-area.x / 3, area.x / 3), -area.y / 2};
    // Three bursts are launched at 0, 0.5 and 1 s.
    tween::delayedCall(*this, float(i) * launchInterval, [this, start] { launch(start); });
  }
}

void FireworkConfettiUI::launch(Vec2 start) {
  // An empty object that only carries the rising motion; it is destroyed once the ring is out.
  ui::Rect& center = ui::rectOf(spawnArea->object().addChild("BurstCenter")).setAnchoredPosition(start);
  const Vec2 middle = start + Vec2(0, riseHeight);
  tween::anchoredPosition(*this, center, middle, riseTime)
      .ease(tween::Ease::OutSine)
      .onComplete([this, &center, middle] {
        burst(middle);
        center.object().destroy();
      });
}

void FireworkConfettiUI::burst(Vec2 middle) {
  for (int i = 0; i < confettiPerBurst; ++i) {
    ui::Rect& piece = spawnPiece(middle, colors);
    // Twenty pieces stand 18 degrees apart. Piece 0 flies straight up, and piece 5, at 90 degrees,
    // flies to the left.
    const float angle = math::radians(360.0f / float(confettiPerBurst) * float(i));
    const Vec2 direction{-std::sin(angle), std::cos(angle)};
    const float distance = scene::random().range(0.6f * radius, radius);
    flingPiece(piece, middle + direction * distance, tween::Ease::OutCubic, burstDuration);
  }
}

}  // namespace brindlemoor
