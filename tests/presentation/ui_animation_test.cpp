/*
 * Checks how interface animations start, end, replay and stop, with the game clock held at 0 so
 * that they have to run on real time. The record helper writes each animation's events into one
 * list, and the tests compare that list in order. Hiding and showing the canvas or an object
 * starts a replay. The last test puts animations in a sequence, which takes over the events at its
 * two ends.
 */
#include "presentation/animation_sequence.h"
#include "support/canvas_test.h"

namespace brindlemoor {
namespace {

using testing::ElementsAre;
using Direction = UIAnimationBase::AnimationDirection;

class UiAnimations : public CanvasTest {
 protected:
  UiAnimations() { time::setScale(0); }

  // The label starts out as "old", so a test can tell that typing cleared it first.
  WriteTextAnimation& type(std::string text) {
    return show<WriteTextAnimation>([&](WriteTextAnimation& typing) {
      typing.object().add<ui::Text>("old");
      typing.textToWrite = text;
    });
  }
};

TEST_F(UiAnimations, FliesInFromOutsideTheCanvasDuringAPause) {
  // Top, Bottom, Left and Right keep the other coordinate of the resting place {30, 40}, while
  // TopRight and the centred directions replace both. The value 99 must start from the middle, as
  // Center does.
  const std::pair<Direction, Vec3> starts[] = {
      {Direction::Top, {30, 840, 0}},        {Direction::Bottom, {30, -840, 0}},
      {Direction::Left, {-1260, 40, 0}},     {Direction::Right, {1260, 40, 0}},
      {Direction::TopRight, {1060, 640, 0}}, {Direction::BottomCenter, {0, -640, 0}},
      {Direction::Center, {0, 0, 0}},        {Direction(99), {0, 0, 0}}};
  for (const auto& start : starts) {
    SCOPED_TRACE(int(start.first));
    auto& fly = show<FlyAnimation>([&](FlyAnimation& animation) {
      animation.fromDirection = start.first;
      animation.get<ui::Rect>()->setAnchoredPosition({30, 40});
    });
    step(2);
    EXPECT_THAT(fly.object().localPosition(), IsNear(start.second));
    step(19);
    EXPECT_THAT(fly.object().localPosition(), IsNear({30, 40, 0}));
  }
}

// Each animation is broken off twice, by the hidden canvas and by being disabled. It must still
// report its end once, and stand at the rest state from before the first play, not at a halfway
// state picked up by the replay.
TEST_F(UiAnimations, AReplayInMidFlightEndsOnceAndAtTheFirstRestState) {
  const std::vector<UIAnimationBase*> all{&show<FlyAnimation>(), &show<ScaleAnimation>(), &show<LerpAlphaAnimation>(),
                                          &type("Hello")};
  for (UIAnimationBase* animation : all) record(animation->OnAnimationEnd, animation->typeName());
  run(0.1f);
  canvas.object().setActive(false);
  canvas.object().setActive(true);
  run(0.1f);
  for (UIAnimationBase* animation : all) animation->setEnabled(false);
  run(1);
  EXPECT_THAT(events, ElementsAre("FlyAnimation", "ScaleAnimation", "LerpAlphaAnimation", "WriteTextAnimation"));
  EXPECT_THAT(all[0]->object().localPosition(), IsNear({}));
  EXPECT_EQ(all[1]->object().localScale(), Vec3(1));
  EXPECT_EQ(all[2]->get<ui::Image>()->alpha(), 1);
  EXPECT_EQ(all[3]->get<ui::Text>()->text(), "Hello");
}

TEST_F(UiAnimations, StopLeavesAFadeWhereItIs) {
  auto& fading = show<LerpAlphaAnimation>();
  run(0.2f);
  // Unlike disabling, which brings an animation to its rest state, Stop freezes the alpha at the
  // 0.5 reached after 0.2 seconds.
  fading.Stop();
  run(1);
  EXPECT_NEAR(fading.get<ui::Image>()->alpha(), 0.5f, 0.001f);
}

// The accented letter and the horse take several bytes each in UTF-8, so cutting the text by bytes
// would show broken characters. Each distinct text is noted once, beginning with the cleared
// label.
TEST_F(UiAnimations, TypingNeverShowsHalfACharacter) {
  const Ref<ui::Text> label = type("é🐴!").get<ui::Text>();
  std::vector<std::string> shown{label->text()};
  for (int frame = 0; frame < 30; ++frame, step()) {
    if (shown.back() != label->text()) shown.push_back(label->text());
  }
  EXPECT_THAT(shown, ElementsAre("", "é", "é🐴", "é🐴!"));
}

TEST_F(UiAnimations, APulseNeverEndsUntilItIsShrunkAway) {
  auto& pulse = show<ScaleAnimation>([](ScaleAnimation& animation) { animation.loop = true; });
  record(pulse.OnAnimationStart, "start");
  record(pulse.OnAnimationEnd, "end");
  step();
  EXPECT_EQ(pulse.object().localScale(), Vec3(0));
  run(2);
  pulse.PlayDisableAnimation([this] { events.push_back("gone"); });
  run(1);
  // The two seconds of looping bring no end. Shrinking away counts as a second start, and its
  // callback runs before the end event.
  EXPECT_THAT(events, ElementsAre("start", "start", "gone", "end"));
  EXPECT_EQ(pulse.object().localScale(), Vec3(0));
}

// None of the three objects has the part its animation works on. Each must log this once and not
// again during the second that follows.
TEST_F(UiAnimations, AMissingTargetIsAnErrorAndNothingMore) {
  make<FlyAnimation>();
  make<LerpAlphaAnimation>();
  make<WriteTextAnimation>();
  run(1);
  EXPECT_EQ(timesLogged("to animate"), 3);
  expectError("to animate");
}

TEST_F(UiAnimations, ASequenceStaggersItsChildrenAndTakesTheOuterEvents) {
  auto& sequence = show<LinearSequence>([this](LinearSequence& row) {
    for (const std::string name : {"a", "plain", "b"}) {
      scene::Object& child = row.object().addChild(name);
      // A child without an animation must not disturb the sequence or take a turn in it.
      if (name == "plain") continue;
      auto& pop = child.add<ScaleAnimation>();
      record(pop.OnAnimationStart, name + " starts");
      record(pop.OnAnimationEnd, name + " ends");
    }
    row.AddAllChilds();
    record(row.OnSequenceStart, "first");
    record(row.OnSequenceEnd, "last");
  });
  for (int showing = 0; showing < 2; ++showing) {
    step(11);
    EXPECT_THAT(events, ElementsAre("first"));
    step(10);
    // The sequence's own events stand in for the start of its first child and the end of its last,
    // so "a starts" and "b ends" never come. The list is emptied here to give the second showing a
    // fresh count.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("first", "a ends", "b starts", "last"));
    sequence.object().setActive(false);
    sequence.object().setActive(true);
  }
  // A sequence without children must have nothing to animate, rather than fail.
  EXPECT_TRUE(show<LinearSequence>().AnimateSequence().empty());
}

}  // namespace
}  // namespace brindlemoor
