/*
 * Checks which presses, drags and keys reach the buttons, areas and lists of a canvas, and which
 * are held back. Listeners write a line into a shared diary; happened() hands over those lines and
 * empties it, so each check sees only what came since the last one. Order matters as well as
 * content, since the lines are compared in sequence.
 */
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "platform/ui/reach.h"
#include "platform/ui/ui.h"
#include "support/game_test.h"

namespace brindlemoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Diary : scene::Component {
  void noteAdded() { lines.push_back("added"); }

  std::vector<std::string> lines;
};

class Clicks : public GameTest {
 protected:
  // At the reference size one canvas unit is one pixel, so positions can be added straight to
  // middle.
  Clicks() { render::setScreenSize(ui::referenceSize); }

  template <class T>
  T& element(const std::string& name, Vec2 position, scene::Object* parent = nullptr) {
    scene::Object& object = (parent ? *parent : canvas.object()).addChild(name);
    ui::rectOf(object).setAnchoredPosition(position);
    return object.add<T>();
  }

  ui::Button& button(const std::string& name, Vec2 position = {}, scene::Object* parent = nullptr) {
    auto& made = element<ui::Button>(name, position, parent);
    // The name is copied into the listener, which runs long after this call has returned.
    made.onClick.add(diary, [this, name] { diary.lines.push_back(name); });
    return made;
  }

  ui::PointerArea& area(Vec2 position = {}) {
    auto& made = element<ui::PointerArea>("area", position);
    made.onDown.add(diary, [this](const ui::Touch&) { diary.lines.push_back("down"); });
    made.onDrag.add(diary, [this](const ui::Touch& touch) { diary.lines.push_back(fmt::format("{}", touch.delta.x)); });
    made.onUp.add(diary, [this](const ui::Touch&) { diary.lines.push_back("up"); });
    return made;
  }

  std::vector<std::string> happened() { return std::exchange(diary.lines, {}); }

  const Vec2 middle = ui::referenceSize / 2.0f;
  ui::Canvas& canvas = ui::Canvas::onScreen(scene::create("canvas"));
  Diary& diary = make<Diary>();
};

TEST_F(Clicks, NeedTheFingerToGoDownAndUpOnTheButton) {
  button("play");
  const Vec2 beside = middle + Vec2(60, 0);
  // The button reaches 50 from its centre: 60 is beside it, and the 49 used below is just inside.
  // Sliding off and sliding on must both fail.
  for (const auto& [down, up] : {std::pair{middle, beside}, {beside, middle}}) {
    pointerDown(down);
    pointerUp(up);
  }
  pointerDown(middle);
  send(input::Event::releaseAll());
  EXPECT_THAT(happened(), IsEmpty());

  tap(middle + Vec2(49, 49));
  EXPECT_THAT(happened(), ElementsAre("play"));
}

TEST_F(Clicks, ClearingTheListenersKeepsWhatTheSceneBound) {
  ui::Button& play = button("play");
  play.listeners.add(diary, &Diary::noteAdded);
  click("play");
  // Drops only what was added to listeners; the onClick entry made by button() stays, so the
  // second click writes just "play".
  play.listeners.clear();
  click("play");
  EXPECT_THAT(happened(), ElementsAre("play", "added", "play"));
}

TEST_F(Clicks, AreKeptAwayBy) {
  const auto cover = [this](scene::Object& group) {
    scene::Object& above = group.addChild("above");
    ui::Canvas::onScreen(above, 1);
    element<ui::Image>("backdrop", {}, &above).blocksClicks = true;
    // Puts the canvas first among its siblings, so only its order of 1 can place it on top.
    above.setSiblingIndex(0);
  };
  const std::map<std::string, std::function<void(scene::Object&)>> obstacles = {
      {"a backdrop on a higher canvas", cover},
      {"a disabled canvas", [](scene::Object& group) { group.add<ui::Canvas>().setEnabled(false); }},
      {"a locked group", [](scene::Object& group) { group.add<ui::CanvasGroup>().interactable = false; }},
      {"a locked button", [](scene::Object& group) { group.child(0).get<ui::Button>()->setInteractable(false); }},
      {"a scale of nothing", [](scene::Object& group) { group.setLocalScale({}); }},
  };
  for (const auto& [name, obstruct] : obstacles) {
    SCOPED_TRACE(name);
    scene::Object& group = canvas.object().addChild("group");
    button("play", {}, &group).keys = {input::Key::Space};
    // Drawn over the button but without blocksClicks, so both the tap and the key must still get
    // through.
    element<ui::Image>("ornament", {}, &group);
    tap(middle);
    tap(input::Key::Space);
    EXPECT_THAT(happened(), ElementsAre("play", "play"));

    // The same tap and key worked a moment ago, so only the obstacle can explain their silence
    // now.
    obstruct(group);
    tap(middle);
    tap(input::Key::Space);
    EXPECT_THAT(happened(), IsEmpty());
    EXPECT_FALSE(canClick("play"));
    group.destroy();
    step();
  }
}

TEST_F(Clicks, AHalfCoveredButtonIsFoundByItsLabel) {
  element<ui::Text>("label", {}, &button("play").object()).setText("<b>Ride</b>");
  // Lies over the button's centre and leaves its left edge bare, so click() has to find a point
  // that is free. It also has to match the label without its tags.
  element<ui::Image>("cover", {20, 0}).blocksClicks = true;
  click("Ride");
  EXPECT_THAT(happened(), ElementsAre("play"));
}

TEST_F(Clicks, AClickMayRemoveWhatOtherFingersHold) {
  ui::Button &first = button("first"), &second = button("second", {200, 0});
  // Runs inside the click on first while finger 2 is down on second. That finger then comes up
  // over third, which it never pressed, so neither of those two clicks.
  first.listeners.add(diary, [&] {
    first.object().destroy();
    second.object().setActive(false);
    button("third", {200, 0});
  });
  const Vec2 other = middle + Vec2(200, 0);
  pointerDown(middle, 1);
  pointerDown(other, 2);
  input::send(input::Event::pointerUp(middle, 1));
  pointerUp(other, 2);
  EXPECT_THAT(happened(), ElementsAre("first"));
}

TEST_F(Clicks, OneFingerDragsWhileAnotherClicks) {
  area({-300, 0});
  button("jump");
  pointerDown(middle - Vec2(300, 0), 1);
  pointerMove(middle - Vec2(100, 0), 1);
  tap(middle);
  pointerUp(middle - Vec2(100, 0), 1);
  // The drag reports the step from -300 to -100, and the tap by another finger falls between it
  // and the release.
  EXPECT_THAT(happened(), ElementsAre("down", "200", "jump", "up"));
}

TEST_F(Clicks, AnAreaThatGoesWhileHeldGetsItsUpOnce) {
  const std::function<void(scene::Object&)> ways[] = {
      [](scene::Object& object) { object.setActive(false); },
      [](scene::Object& object) { object.destroy(); },
      [](scene::Object& object) { object.add<ui::Canvas>().setEnabled(false); },
  };
  for (const auto& remove : ways) {
    scene::Object& object = area().object();
    pointerDown(middle);
    remove(object);
    // The area is told of the release though the finger is still down; the real release afterwards
    // must not add a second "up".
    step();
    EXPECT_THAT(happened(), ElementsAre("down", "up"));
    pointerUp(middle);
    EXPECT_THAT(happened(), IsEmpty());
  }
}

TEST_F(Clicks, AHeldKeyHoldsAnAreaOnceItIsShown) {
  ui::PointerArea& steer = area();
  steer.keys = {input::Key::A};
  steer.object().setActive(false);
  keyDown(input::Key::A);
  EXPECT_THAT(happened(), IsEmpty());
  // The key went down while the area was hidden. Being shown with it still held counts as one
  // press, not one for each of the three frames.
  steer.object().setActive(true);
  step(3);
  keyUp(input::Key::A);
  EXPECT_THAT(happened(), ElementsAre("down", "up"));
}

TEST_F(Clicks, DraggingAListScrollsItAndClicksNothing) {
  auto& view = element<ui::ScrollView>("view", {});
  view.rect().setSize({400, 100});
  // The content is 600 wider than the view, so 300 is cut off on each side when centred. "far"
  // begins at 400, beyond the view's edge at 200.
  view.content = element<ui::Rect>("content", {}, &view.object()).setSize({1000, 100});
  view.bar = element<ui::ScrollBar>("bar", {0, -200});
  button("near", {}, &view.content->object());
  button("far", {450, 0}, &view.content->object());
  EXPECT_FALSE(canClick("far"));

  const auto drag = [this](float distance) {
    pointerDown(middle);
    pointerMove(middle + Vec2(distance, 0));
    pointerUp(middle + Vec2(distance, 0));
  };
  // A disabled view must stay at the middle, 0.5, under the very drag that moves it once enabled.
  view.setEnabled(false);
  drag(-900);
  EXPECT_EQ(view.scrollPosition(), 0.5f);
  view.setEnabled(true);
  // Further than the 300 there is to go, so the position stops at 1. "far" then sits at 450 - 300
  // = 150, inside the view.
  drag(-900);
  EXPECT_EQ(view.bar->value(), 1);
  EXPECT_THAT(happened(), IsEmpty());
  click("far");

  view.bar->setValue(0.25f);
  step();
  // A quarter is 0.25 short of the middle: 0.25 * 600 = 150 to the right.
  EXPECT_EQ(view.content->anchoredPosition(), Vec2(150, 0));
}

}  // namespace
}  // namespace brindlemoor
