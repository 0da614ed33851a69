/*
 * Checks what goes into a frame without reading pixels: tests build a Frame from the fixture's
 * camera and inspect its surfaces and sprites. The camera stands at the origin and looks along +z
 * unless a test moves it, so a model's z is its distance ahead. Models made by place() share one
 * mesh, which lets them fall into one draw call when their looks agree. Where several cases run in
 * one test, each switches its model off at the end so that the next case does not see it.
 */
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/frame.h"
#include "platform/render/particles.h"
#include "platform/render/scatter.h"
#include "support/game_test.h"

namespace brindlemoor::render {
namespace {

MeshPtr triangle() { return share(Mesh{{{{-1, 0, 0}}, {{0, 2, 0}}, {{1, 0, 0}}}, {0, 1, 2}}); }

class Drawing : public GameTest {
 protected:
  Frame look() { return Frame(camera, math::up, 1024); }

  template <class T = MeshRenderer>
  T& place(Vec3 position, MaterialPtr material = {}) {
    scene::Object& object = scene::create("Model");
    object.setPosition(position);
    return object.add<T>(mesh, std::move(material));
  }

  // Each sprite has four corners, so a quarter of the corners is the number of sprites in the
  // frame.
  int spritesDrawn() {
    int corners = 0;
    for (const Sprites& sprites : look().sprites) corners += int(sprites.corners.size());
    return corners / 4;
  }

  // Initialised after the GameTest part of the fixture, so the camera already exists when a test
  // body starts.
  Camera& camera = scene::create("Camera").add<Camera>();
  MeshPtr mesh = triangle();
};

TEST_F(Drawing, TheMainCameraIsTheHighestAndThenTheLastSwitchedOn) {
  Camera& second = scene::create("Second").add<Camera>();
  EXPECT_EQ(Camera::main(), &second);
  // Off and on again makes the first camera the one switched on last, so it wins over the newer
  // one while their priorities are equal.
  camera.object().setActive(false);
  camera.object().setActive(true);
  EXPECT_EQ(Camera::main(), &camera);
  second.priority = 1;
  EXPECT_EQ(Camera::main(), &second);

  second.object().destroy();
  camera.setEnabled(false);
  // Destruction takes effect only when the frame runs, so without this step the second camera
  // could still be found.
  step();
  EXPECT_FALSE(Camera::main());
}

TEST_F(Drawing, PointsProjectWithYUpAndTheirDepthJustAsTheyAreDrawn) {
  camera.fieldOfView = 90;
  camera.object().setPose({{5, 1, 0}, math::euler(0, 90, 0)});
  // Seen from (5, 1, 0) towards +x, this is 10 ahead, 5 up and 10 to the right, as right is -z
  // here. At 90 degrees half the height at depth 10 is 10, so y is 0.5 of it, or 540 of 720 pixels
  // counted from the bottom.
  const Vec3 upAndRight{15, 6, -10};
  EXPECT_THAT(camera.worldToScreen(upAndRight), IsNear({1000, 540, 10}, 0.01f));
  EXPECT_LT(camera.worldToViewport({0, 1, 0}).z, 0);
  EXPECT_THAT(camera.screenToDirection({1000, 540}), IsNear(Vec3(2, 1, -2) / 3.0f));

  // The x of 0.5625 is 10 divided by the half width of 10 * 16 / 9, and w holds the depth in
  // metres.
  const Vec4 clip = camera.viewProjection() * Vec4(upAndRight, 1);
  EXPECT_THAT(Vec3(Vec2(clip) / clip.w, clip.w), IsNear({0.5625f, 0.5f, 10}));
}

TEST_F(Drawing, AnOwnMaterialChangesOneRendererAndSharesItsDrawCallUntilItsLookDiffers) {
  const MaterialPtr shared = share(Material{.color = colors::red});
  MeshRenderer& changed = place({0, 0, 9}, shared);
  place({0, 0, 5}, shared);
  // material() gives this renderer a material of its own, so the shared one stays red. Colour
  // travels with each instance as a tint and does not split the draw call.
  changed.material()->setColor("_Color", colors::blue);
  EXPECT_EQ(shared->color, colors::red);

  Frame frame = look();
  const auto batches = frame.surfaces.sorted();
  ASSERT_EQ(batches.size(), 1u);
  ASSERT_EQ(batches[0]->instances.size(), 2u);
  // The changed model was placed first but comes second: it is 9 m away and the other 5 m.
  EXPECT_EQ(batches[0]->instances[1].tint, colors::blue);

  // Blending cannot differ within a draw call, so this splits the batch. At 2 m the model is now
  // the nearer one and must still be drawn last.
  changed.material()->setInt("_DstBlend", 10);
  changed.object().setPosition({0, 0, 2});
  Frame later = look();
  ASSERT_EQ(later.surfaces.sorted().size(), 2u);
  EXPECT_EQ(later.surfaces.sorted()[1]->look.blend, Blend::Alpha) << "see-through surfaces come last, however near";
}

TEST_F(Drawing, BonesAreAskedForOnlyWhenTheModelOrItsShadowShows) {
  struct Case {
    const char* name;
    Vec3 position;
    int asked;
  };
  for (const auto& [name, position, expected] : {Case{"ahead", {0, 0, 10}, 1},
                                                 {"overhead, shading the view", {0, 9, 6}, 1},
                                                 {"behind", {0, 0, -30}, 0},
                                                 {"past its draw distance", {0, 0, 90}, 0}}) {
    SCOPED_TRACE(name);
    int asked = 0;
    auto& body = place<SkinnedMeshRenderer>(position);
    body.drawDistance = 60;
    // Counts the requests; step() and look() together may ask just once for a model that shows.
    body.boneMatrices = [&asked] { return ++asked, std::span<const Mat4>(); };
    step();
    look();
    EXPECT_EQ(asked, expected);
    // Also keeps the renderer from calling its lambda later, when the counter it refers to is
    // gone.
    body.object().setActive(false);
  }
}

TEST_F(Drawing, ScatteredCopiesAreCulledAndSimplifiedOneByOne) {
  const std::vector<Placement> copies{{{0, 0, 10}}, {{0, 0, 19}}, {{0, 0, 22}}, {{0, 0, -10}}, {{0, 0, 200}}};
  auto& trees = scene::create("Trees").add<ScatterRenderer>(mesh, ScatterRenderer::layout(copies));
  // From 20 m on a copy uses the other mesh: 10 and 19 keep the full one, 22 changes, -10 is
  // behind the camera and 200 is past the draw distance.
  trees.details = {{20, triangle()}};
  trees.drawDistance = 100;

  Frame frame = look();
  const auto batches = frame.surfaces.sorted();
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches[0]->mesh, mesh.get());
  EXPECT_EQ(batches[0]->instances.size(), 2u);
  EXPECT_EQ(batches[1]->instances.size(), 1u);
}

TEST_F(Drawing, ParticlesComeOutTheSameHoweverSeldomTheyAreDrawn) {
  const Emission emission{.rate = 10, .life = 1, .offset = {0, 0, 10}, .fadeIn = 0, .fadeOut = 0};
  // Ten a second that live one second make ten at a time. The unwatched system is first drawn at
  // the end and must have caught up by then.
  for (const bool watched : {true, false}) {
    auto& system = scene::create("Smoke").add<ParticleSystem>(emission, nullptr);
    for (int frame = 0; frame < 183; ++frame) {
      step();
      if (watched) look();
    }
    EXPECT_EQ(spritesDrawn(), 10);
    system.object().setActive(false);
  }
}

TEST_F(Drawing, StoppingParticlesStopsThoseBelowAndLetsThemDieOut) {
  const Emission emission{.rate = 10, .life = 1, .offset = {0, 0, 10}};
  auto& ring = scene::create("Ring").add<ParticleSystem>(emission, nullptr);
  auto& sparks = ring.object().addChild("Sparks").add<ParticleSystem>(emission, nullptr);
  run(2);
  ring.stop();
  EXPECT_FALSE(sparks.isPlaying());
  // Half a second after the stop the youngest particles are still alive; after 1.1 s in all, even
  // those have passed their life of 1 s.
  run(0.5f);
  EXPECT_GT(spritesDrawn(), 0);
  run(0.6f);
  EXPECT_EQ(spritesDrawn(), 0);

  ring.play();
  run(0.5f);
  // Five from each of the two systems in half a second, so play() has started the child again as
  // well.
  EXPECT_EQ(spritesDrawn(), 10);
}

TEST_F(Drawing, ANewSceneDoesNotInheritTheWeather) {
  // The scene sets nothing itself, so only the load can have cleared the fog.
  application->world.registerScene("calm", [] {});
  environment().fog = true;
  scene::load("calm");
  step();
  EXPECT_FALSE(environment().fog);
}

}  // namespace
}  // namespace brindlemoor::render
