/*
 * Tries small visual components one at a time. Each is built with its fields set in the callback,
 * time is passed with run or step, and the outcome is read from the material, image, line or
 * object it acts on.
 */
#include "presentation/object_effects.h"

#include "platform/render/line.h"
#include "support/canvas_test.h"

namespace brindlemoor {
namespace {

using ObjectEffects = CanvasTest;

TEST_F(ObjectEffects, APulseGoesThroughGreenAndClearAndGivesTheColourBack) {
  auto& pulse = make<ColorChanger>([](ColorChanger& made) {
    made.object().add<render::MeshRenderer>().setMaterial(render::share({.color = colors::red}));
  });
  // Half a second takes the red to green, and the next half fades the green to clear.
  for (const Color& expected : {colors::green, colors::green.withAlpha(0)}) {
    run(0.5f);
    EXPECT_NEAR(pulse.material->color.r, expected.r, 0.12f);
    EXPECT_NEAR(pulse.material->color.a, expected.a, 0.12f);
  }
  run(0.65f);
  EXPECT_GT(pulse.material->color.r, 0.6f);
  // Switched off in mid-pulse, it must put back the exact red, and the time that follows must not
  // change it again.
  pulse.setEnabled(false);
  run(0.3f);
  EXPECT_EQ(pulse.material->color, colors::red);
}

TEST_F(ObjectEffects, ASwapReachesActiveChildrenOnlyAndNeedsAMaterial) {
  const render::MaterialPtr before = render::share({.color = colors::red});
  auto& swapper = make<MaterialSwapper>([&](MaterialSwapper& made) {
    made.targetRenderer = made.object().add<render::MeshRenderer>();
    made.applyToChildren = true;
    // Both children share one material. The hidden one staying red shows that the swap gives a
    // renderer another material and does not recolour the shared one.
    for (const char* name : {"shown", "hidden"})
      made.object().addChild(name).add<render::MeshRenderer>().setMaterial(before);
    made.object().child(1).setActive(false);
  });
  // The first step comes before newMaterial is set, and the component must say so once.
  step();
  EXPECT_EQ(timesLogged("New Material not set!"), 1);
  swapper.newMaterial = render::share({.color = colors::blue});
  swapper.SwapMaterial();
  EXPECT_EQ(swapper.object().child(0).get<render::Renderer>()->material()->color, colors::blue);
  EXPECT_EQ(swapper.object().child(1).get<render::Renderer>()->material()->color, colors::red);
}

TEST_F(ObjectEffects, FillingTakesThreeSecondsAndGrowingOne) {
  const auto image = show<ImageFiller>().get<ui::Image>();
  const scene::Object& grown = make<test>([](test& made) { made.curve = math::Curve::linear(); }).object();
  // 0.6 of three seconds fills 0.2 of the image, while 0.6 of one second on a linear curve gives a
  // scale of 0.6.
  run(0.6f);
  EXPECT_NEAR(image->fillAmount(), 0.2f, 0.02f);
  EXPECT_THAT(grown.localScale(), IsNear(Vec3(0.6f), 0.06f));
  run(3);
  EXPECT_EQ(image->fillAmount(), 1);
  EXPECT_THAT(grown.localScale(), IsNear(Vec3(1), 0.06f));
}

TEST_F(ObjectEffects, ALineFollowsItsPoints) {
  scene::Object& end = scene::create("end");
  const auto line = make<linecontrol>([&](linecontrol& made) {
                      made.object().add<render::LineRenderer>();
                      made.points = {made.object(), end};
                    }).get<render::LineRenderer>();
  // The end is moved after the line was made, so the line has to read the positions of its points
  // again and not keep the ones it started with.
  end.setPosition({1, 2, 3});
  step();
  EXPECT_THAT(line->points, testing::ElementsAre(IsNear({}), IsNear({1, 2, 3})));
}

TEST_F(ObjectEffects, ARandomTurnKeepsToItsAxisAndComesAnewAtEachShowing) {
  scene::Object& object = make<randomParticleRotation>([](randomParticleRotation& made) { made.y = true; }).object();
  const Vec3 first = object.forward();
  // Off and on again makes a new showing, which must draw a new angle. Up stays up because the
  // turn is about y alone.
  object.setActive(false);
  object.setActive(true);
  EXPECT_THAT(object.forward(), testing::Not(IsNear(first)));
  EXPECT_THAT(object.up(), IsNear(math::up));
}

}  // namespace
}  // namespace brindlemoor
