/*
 * Separates components that run on real time from those that follow game time, by setting the time
 * scale to 0 and back to 1 between fixed spans of run. Popups and tweens are also hidden and shown
 * again, to check that they reset and replay. The confetti tests count the pieces as children of
 * the canvas, and the screen fade is followed through its canvas group's alpha.
 */
#include "platform/render/renderer.h"
#include "presentation/confetti.h"
#include "presentation/fade.h"
#include "presentation/looping_tweens.h"
#include "presentation/popup_tweens.h"
#include "presentation/value_tweens.h"
#include "support/canvas_test.h"

namespace brindlemoor {
namespace {

using TweenComponents = CanvasTest;

TEST_F(TweenComponents, RealTimeOnesRunInAPauseResetWhenHiddenAndPlayAgain) {
  time::setScale(0);
  auto& filling = show<FillAmountTween>();
  auto& moving = show<MoveTween>([](MoveTween& tween) { tween.Time = 1, tween.FPosition.x = 1, tween.loop = true; });
  auto& scaling = show<ScaleTween>([](ScaleTween& tween) { tween.Time = 1, tween.FScale = Vec3(1); });
  auto& turning = show<RotateAnimation>([](RotateAnimation& tween) { tween.finalRotation.z = 100; });
  // Brings the four tweens to a common share from 0 to 1, the turn of 100 degrees being divided by
  // 100, so that one matcher can check them all.
  const auto shares = [&] {
    return std::vector{filling.get<ui::Image>()->fillAmount(), moving.object().localPosition().x,
                       scaling.object().localScale().x, turning.object().localEuler().z / 100};
  };
  // The second showing must run just like the first, which fails if a tween goes on from where it
  // was hidden.
  for (int showing = 0; showing < 2; ++showing) {
    canvas.object().setActive(true);
    run(0.5f);
    EXPECT_THAT(shares(), testing::Each(testing::FloatNear(0.5f, 0.001f)));
    canvas.object().setActive(false);
    step();
    EXPECT_THAT(shares(), testing::Each(testing::FloatNear(0, 0.001f)));
  }
}

TEST_F(TweenComponents, AFadeStartsFromItsStartValueAtEveryShowing) {
  time::setScale(0);
  auto& fading = show<FadeTween>([](FadeTween& tween) { tween.Time = 1, tween.start = true; });
  for (int showing = 0; showing < 2; ++showing) {
    fading.object().setActive(true);
    run(0.5f);
    EXPECT_NEAR(fading.get<ui::Image>()->alpha(), 0.5f, 0.02f);
    // Lets the fade of one second run out before it is hidden, so the 0.5 of the next showing can
    // come from a fresh start alone.
    run(1);
    fading.object().setActive(false);
  }
}

// Hiding a MoveTween puts it back at its start. One that never ran a frame must keep the position
// it was given.
TEST_F(TweenComponents, AMoveHiddenBeforeItsFirstFrameStaysWhereItWasPut) {
  auto& moving = show<MoveTween>([](MoveTween& tween) { tween.object().setLocalPosition({50, 60, 0}); });
  moving.object().setActive(false);
  step();
  EXPECT_THAT(moving.object().localPosition(), IsNear({50, 60, 0}));
}

TEST_F(TweenComponents, GameTimeLoopsStandStillInAPause) {
  auto& icon = show<UIRotatorIcon>([](UIRotatorIcon& spin) { spin.rotatingImage = spin.get<ui::Image>(); });
  auto& light = make<LightRectPopupMover>();
  const auto addWater = [this](Vec2 speed) {
    auto& surface = make<render::MeshRenderer>();
    surface.object().add<WaterFlowScroller>().flowSpeed = speed;
    return surface.material();
  };
  const auto river = addWater({0.5f, 0}), pond = addWater({});
  step();
  run(3);
  time::setScale(0);
  run(0.7f);
  EXPECT_NEAR(icon.object().localEuler().z, 180, 0.1f);
  EXPECT_THAT(light.object().position(), IsNear({-1.5f, 0, 1}));
  // A speed of 0.5 over three seconds moves the texture by 1.5. The 0.7 seconds in the pause must
  // add nothing, and the pond without a speed must not move at all.
  EXPECT_NEAR(river->textureOffset.x, 1.5f, 0.001f);
  EXPECT_EQ(pond->textureOffset, Vec2(0));
}

// The wait goes on during the pause, but the shrinking needs game time. After five paused seconds
// the scale is still 1, and half a second of play is then enough to shrink the part and switch off
// both it and the popup.
TEST_F(TweenComponents, APopupWaitsOutAPauseButShrinksOnlyAfterIt) {
  time::setScale(0);
  scene::Object& popup = scene::create("popup");
  auto& part = show<ScaleDownAndDisable>([&](ScaleDownAndDisable& closer) { closer.MainPopup = popup; });
  run(5);
  EXPECT_EQ(part.object().localScale(), Vec3(1));
  time::setScale(1);
  run(0.5f);
  EXPECT_FALSE(part.object().activeSelf() || popup.activeSelf());
}

TEST_F(TweenComponents, ATextFadesInHoldsFadesOutAndHidesItself) {
  auto& notice =
      show<TextFadeController>([](TextFadeController& text) { text.uiText = text.object().add<ui::Text>(); });
  run(0.5f);
  EXPECT_EQ(notice.uiText->alpha(), 1);
  time::setScale(0);
  // The pause must not start the fading out. Half a second of play afterwards has to finish it and
  // hide the object.
  run(1.5f);
  EXPECT_EQ(notice.uiText->alpha(), 1);
  time::setScale(1);
  run(0.5f);
  EXPECT_EQ(notice.uiText->alpha(), 0);
  EXPECT_FALSE(notice.object().activeSelf());
}

TEST_F(TweenComponents, ButtonsPopInInTurnAndAGapCostsItsWait) {
  scene::Object &first = scene::create("first"), &last = scene::create("last");
  last.setLocalScale(Vec3(2));
  // The empty entry in the middle still takes its turn, so the last button must come between 1.4
  // and 1.6 seconds and not earlier.
  show<ButtonListToggleAnimator>([&](ButtonListToggleAnimator& row) { row.buttonObjects = {first, nullptr, last}; });
  run(1.4f);
  EXPECT_TRUE(first.activeSelf());
  EXPECT_FALSE(last.activeSelf());
  ASSERT_TRUE(runUntil([&] { return last.activeSelf(); }, 0.2f));
  // The pop is relative to the button's own scale of 2: it appears at half of that, 1, swells to
  // 1.2 times, 2.4, and settles at exactly 2.
  EXPECT_THAT(last.localScale(), IsNear(Vec3(1)));
  run(0.3f);
  EXPECT_THAT(last.localScale(), IsNear(Vec3(2.4f)));
  run(0.2f);
  EXPECT_EQ(last.localScale(), Vec3(2));
}

class Confetti : public CanvasTest {
 protected:
  template <class T>
  T& emitter() {
    return make<T>([this](T& confetti) {
      confetti.confettiUIPrefab = {"piece", [](scene::Object& piece) { piece.add<ui::Image>(); }};
      confetti.spawnArea = canvas.rect();
    });
  }
  // Counts as pieces whatever lies directly on the canvas, so a test must put nothing else there.
  const std::vector<scene::Object*>& pieces() const { return canvas.object().children(); }
};

TEST_F(Confetti, FallsFromAboveHangsInAPauseAndIsAllGoneAfterwards) {
  emitter<ConfettiBurstUI>().PlayConfetti();
  time::setScale(0);
  run(3);
  // All 40 pieces appear during the pause, yet after three seconds they still hang at the height
  // where they started.
  ASSERT_EQ(pieces().size(), 40u);
  for (const scene::Object* piece : pieces()) EXPECT_NEAR(piece->localPosition().y, 630, 0.01f);
  time::setScale(1);
  run(2.1f);
  // A middle of 650 with a margin of 350 lets each piece have fallen between 300 and 1000 units,
  // as their speeds differ.
  for (const scene::Object* piece : pieces()) EXPECT_NEAR(630 - piece->localPosition().y, 650, 350);
  run(0.25f);
  EXPECT_TRUE(pieces().empty());
}

TEST_F(Confetti, FireworksLaunchInAPauseBurstAfterItAndLeaveNothing) {
  time::setScale(0);
  emitter<FireworkConfettiUI>().PlayFireworkConfetti();
  run(2);
  ASSERT_EQ(pieces().size(), 3u);
  // Taken while the rockets hang in the pause: the first one is to burst 300 units above this
  // place.
  const Vec3 middle = pieces()[0]->localPosition() + Vec3(0, 300, 0);
  time::setScale(1);
  run(1.75f);
  // Three rockets burst into 20 pieces each. Within a ring the pieces are 360 / 20 = 18 degrees
  // apart, so piece 0 flies straight up and piece 5, at 90 degrees, to the left.
  ASSERT_EQ(pieces().size(), 60u);
  EXPECT_THAT(pieces()[0]->localPosition(), IsNear(middle + Vec3(0, 120, 0), 30));
  EXPECT_THAT(pieces()[5]->localPosition(), IsNear(middle + Vec3(-120, 0, 0), 30));
  run(0.3f);
  EXPECT_TRUE(pieces().empty());
}

using ScreenFade = CanvasTest;

TEST_F(ScreenFade, RisesAndFallsOnGameTimeAndNeverSticks) {
  // A reference to the group's own alpha, so it shows each change and can also be used to set the
  // value.
  float& alpha = canvas.object().add<ui::CanvasGroup>().alpha = 0;
  make<fade>().canvasgroup = canvas;
  fade::Instance->fade_in = true;
  time::setScale(0);
  run(1);
  EXPECT_EQ(alpha, 0);
  time::setScale(1);
  run(1.5f);
  // One second up and half a second down again leave it at 0.5; the paused second before did not
  // count.
  EXPECT_NEAR(alpha, 0.5f, 0.04f);

  // Asked again while falling, the fade turns round at 0.5 and reaches 0.9 after 0.4 seconds. The
  // next 1.2 seconds cover the last 0.1 up and the whole second down.
  fade::Instance->fade_in = true;
  run(0.4f);
  EXPECT_NEAR(alpha, 0.9f, 0.04f);
  run(1.2f);
  EXPECT_EQ(alpha, 0);
  EXPECT_FALSE(fade::Instance->fade_in || fade::Instance->fade_out);

  // Already fully opaque, it has nothing left to rise and must come down instead of staying there.
  alpha = 1;
  fade::Instance->fade_in = true;
  run(1.1f);
  EXPECT_EQ(alpha, 0);
}

}  // namespace
}  // namespace brindlemoor
