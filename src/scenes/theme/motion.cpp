/*
 * Adds tween components to a piece through addWith, which fills in their fields before they can
 * start. Several helpers read the piece's present state when they are called, so place, scale and
 * colour it first.
 */
#include "scenes/theme/motion.h"

#include "platform/ui/image.h"
#include "presentation/looping_tweens.h"
#include "presentation/value_tweens.h"

namespace brindlemoor::scenes::theme {
namespace {

/// Sets a new component up before it starts to play, also on a piece that is already shown.
template <class T, class SetUp>
T& addWith(Node piece, SetUp setUp) {
  T* added = nullptr;
  // The callback has to run before `assemble` returns, since `added` is read right after.
  scene::assemble([&] { setUp(*(added = &piece->add<T>())); });
  return *added;
}

}  // namespace

FlyAnimation& flyIn(Node piece, Side from, float delay) {
  return addWith<FlyAnimation>(piece, [&](FlyAnimation& fly) {
    fly.fromDirection = from;
    fly.Delay = delay;
    fly.Duration = 0.4f;
  });
}

ScaleAnimation& popIn(Node piece, float delay) {
  return addWith<ScaleAnimation>(piece, [&](ScaleAnimation& pop) { pop.Delay = delay; });
}

LerpAlphaAnimation& fadeIn(Node piece, float seconds) {
  return addWith<LerpAlphaAnimation>(piece, [&](LerpAlphaAnimation& fade) {
    // Needs an image on the piece itself, with its final colour already set.
    fade.finalAlpha = piece->get<ui::Image>()->alpha();
    fade.Delay = 0;
    fade.Duration = seconds;
  });
}

ScaleAnimation& pulse(Node piece, float smallest) {
  return addWith<ScaleAnimation>(piece, [&](ScaleAnimation& breath) {
    breath.startScale = piece->localScale() * smallest;
    breath.TweenType = tween::Ease::InOutQuad;
    breath.Duration = 0.6f;
    breath.loop = true;
  });
}

void spin(Node piece, float secondsPerTurn) {
  addWith<RotateAnimation>(piece, [&](RotateAnimation& turn) {
    // One loop is a quarter turn and the next adds to it: 12 seconds a turn gives 3 a loop.
    turn.finalRotation = {0, 0, -90};
    turn.duration = secondsPerTurn / 4;
    turn.loopType = tween::Loop::Incremental;
  });
}

void bob(Node piece, Vec2 offset, float seconds) {
  addWith<MoveTween>(piece, [&](MoveTween& move) {
    // The goal is fixed at the call: with the default offset, a piece at y 100 goes to 124.
    move.FPosition = {ui::rectOf(*piece).anchoredPosition() + offset, 0};
    move.EaseType = tween::Ease::InOutQuad;
    move.Time = seconds;
    move.loop = true;
  });
}

}  // namespace brindlemoor::scenes::theme
