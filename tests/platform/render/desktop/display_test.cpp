/*
 * Draws small scenes into an offscreen window and judges the result by the colours of single
 * pixels. The fixture sets up the window, turns off drawing on every frame and restarts the
 * application with that setup, so a picture is made when a test calls capture(). Changes to the
 * scene between two captures therefore show up without a step(), except for work that waits for a
 * frame, such as loading a scene. Shadows are tested by comparing a point that should be dark with
 * one in the open, which keeps the tests free of exact shades.
 */
#include "platform/render/desktop/display.h"

#include "platform/device/desktop/window.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/environment.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"
#include "support/game_test.h"

namespace brindlemoor::render {
namespace {

/// A level square of two metres that faces up.
MeshPtr tile() { return share(Mesh{{{{-1, 0, -1}}, {{-1, 0, 1}}, {{1, 0, 1}}, {{1, 0, -1}}}, {0, 1, 2, 0, 2, 3}}); }

class Pixels : public GameTest {
 protected:
  Pixels() {
    setup.window = std::make_shared<device::Window>(device::Window::Options{.size = {320, 180}, .offscreen = true});
    setup.drawsEveryFrame = false;
    // The setup takes effect only when the application starts, so it has to be complete before
    // this call.
    restart();
  }

  void lookDown() { scene::create("Camera").add<Camera>().object().setPose({{0, 10, 0}, math::euler(90, 0, 0)}); }
  static Bitmap capture() { return scene::service<Display>().capture(); }
  // Takes a whole new picture on each call and needs a main camera that has the point in view; the
  // fraction of the pixel position is cut off.
  static Pixel seenAt(Vec3 point) {
    const Vec3 pixel = Camera::main()->worldToScreen(point);
    return capture().at(int(pixel.x), int(pixel.y));
  }
};

TEST_F(Pixels, BonesMoveAModelAndItsShadowFallsAwayFromTheSun) {
  lookDown();
  scene::create("Ground").add<MeshRenderer>(tile()).object().setLocalScale(Vec3(20));
  auto& awning = scene::create("Awning").add<SkinnedMeshRenderer>(tile(), share(Material{.color = colors::red}));
  // The object itself stays at the origin: only the bone matrix carries the awning to (-2, 3, -2),
  // so model and shadow must both follow the bone.
  Mat4 raised(1);
  raised[3] = {-2, 3, -2, 1};
  awning.boneMatrices = [&raised] { return std::span(&raised, 1); };

  const Vec3 middle = raised[3], toSun = Sky{}.toSun;
  EXPECT_GT(seenAt(middle).r, 200);
  EXPECT_LT(seenAt(middle).g, 20);
  const int open = seenAt({4, 0, -3}).r;
  EXPECT_GT(open, 220) << "the ground must not shade itself";
  // Follows the sunlight from the awning down to the ground: going back along toSun by middle.y /
  // toSun.y brings the height from 3 to 0.
  EXPECT_LT(seenAt(middle - toSun * (middle.y / toSun.y)).r, open - 40);
}

TEST_F(Pixels, OnlyWhatStandsStillHasAShadowFarAwayAndItGoesWithItsCaster) {
  lookDown();
  // The camera hangs 10 m up, so the ground lies beyond this distance and a shadow there can come
  // only from the casters marked as still.
  Camera::main()->shadowDistance = 1;
  scene::create("Ground").add<MeshRenderer>(tile()).object().setLocalScale(Vec3(20));
  auto& roof = scene::create("Roof").add<MeshRenderer>(tile());
  const Vec3 toSun = Sky{}.toSun;
  roof.object().setPosition(toSun * 5.0f);

  // Measured while the roof is not yet still, so this is the unshaded value although the roof
  // already stands between this point and the sun.
  const int open = seenAt({}).r;
  roof.still = true;
  EXPECT_LT(seenAt({}).r, open - 40);
  roof.object().setActive(false);
  EXPECT_EQ(seenAt({}).r, open);
}

TEST_F(Pixels, WhenTheSunMovesTheDistantShadowsFollowWholeAfterAFewFramesThatEachDrawAShareOfThem) {
  lookDown();
  Camera::main()->shadowDistance = 1;
  scene::create("Ground").add<MeshRenderer>(tile()).object().setLocalScale(Vec3(20));
  const Vec3 oldSun = glm::normalize(Sky{}.toSun), newSun = glm::normalize(Vec3(0.48f, 0.7f, -0.53f));
  // The roof stands 5 m from the origin towards the old sun, so its old shadow lies on the origin;
  // the new one is found by following the new sunlight down to height 0.
  const Vec3 roof = oldSun * 5.0f, oldShadow{}, newShadow = roof - newSun * (roof.y / newSun.y), open{4, 0, 3};
  constexpr int roofs = 8;
  for (int i = 0; i < roofs; ++i) {
    // Each of its own mesh, and so a draw call of its own.
    auto& renderer = scene::create("Roof").add<MeshRenderer>(tile());
    renderer.object().setPosition(roof + math::up * (0.01f * float(i)));
    renderer.still = true;
  }
  struct Seen {
    bool oldShadow, newShadow;
    int triangles;
  };
  const auto look = [&] {
    const Bitmap picture = capture();
    const auto redAt = [&picture](Vec3 point) {
      const Vec3 pixel = Camera::main()->worldToScreen(point);
      return int(picture.at(int(pixel.x), int(pixel.y)).r);
    };
    // The point in the open is read from the same picture, so a change of light between frames
    // does not pass for a shadow.
    const int light = redAt(open);
    return Seen{redAt(oldShadow) < light - 40, redAt(newShadow) < light - 40,
                scene::service<Display>().stats().triangles};
  };
  const Seen first = look();
  ASSERT_TRUE(first.oldShadow && !first.newShadow);

  environment().skybox = share(Material{.sky = Sky{.toSun = newSun}});
  std::vector<Seen> changing;
  // Ends with the first picture that shows the new shadow, which is thus the last entry; the limit
  // of 10 stops the loop if the shadow never comes.
  for (int frame = 0; frame < 10 && (changing.empty() || !changing.back().newShadow); ++frame) {
    changing.push_back(look());
  }
  // With the change complete, this picture gives the triangle count to compare the others with.
  const Seen after = look();
  EXPECT_TRUE(!after.oldShadow && after.newShadow);
  EXPECT_GT(changing.size(), 1u) << "the old map serves while the new one is drawn";
  EXPECT_LE(changing.size(), 5u);
  for (const Seen& seen : changing) {
    EXPECT_NE(seen.oldShadow, seen.newShadow) << "a map is shown with the projection of another";
    // Eight roofs of two triangles make 16, so an excess of 16 or more would mean that all of them
    // were drawn in one go.
    EXPECT_LT(seen.triangles - after.triangles, 2 * roofs) << "every caster drawn in one frame";
  }
}

TEST_F(Pixels, OverlaysDrawWithoutACameraInsideTheirClipAndFollowTextureEdits) {
  const TexturePtr texture = paintTexture(1, 1, [](Vec2) { return colors::red; });
  scene::service<Overlays>().painters.push_back([texture](DrawList& list) {
    list.setClip({{{0, 0}, {100, 50}}});
    list.addRectangle(texture, {0, 0}, {200, 100}, colors::white);
  });
  // The clip is 100 by 50, so (99, 49) is the last pixel inside. At (100, 49) the rectangle would
  // go on, but the background must show.
  EXPECT_EQ(capture().at(99, 49), Pixel::from(colors::red));
  EXPECT_EQ(capture().at(100, 49), capture().at(300, 170));

  Bitmap dot(1, 1);
  dot.at(0, 0) = Pixel::from(colors::blue);
  // The texture has been drawn by now, so the edit must reach a copy already in use.
  texture->paste({{0, 0}, dot});
  EXPECT_EQ(capture().at(0, 0), Pixel::from(colors::blue));
}

TEST_F(Pixels, AMeshThatOutlivesOneApplicationDrawsInTheNext) {
  const MeshPtr mesh = tile();
  // The same mesh is drawn under two applications in turn, so nothing that the first display kept
  // for it may be relied on in the second.
  for (int run = 0; run < 2; ++run) {
    restart();
    lookDown();
    scene::create("Tile").add<MeshRenderer>(mesh, share(Material{.color = colors::red}));
    EXPECT_LT(seenAt({}).g, 20);
  }
}

TEST_F(Pixels, AJustLoadedSceneIsNotShownUntilItsFirstFrameHasRun) {
  // Its start-up turns the tile from red to green.
  struct StartUp : scene::Component {
    void onFirstFrame() override { get<MeshRenderer>()->setMaterial(share(Material{.color = colors::green})); }
  };
  scene::World::current().registerScene("Tile", [this] {
    lookDown();
    scene::Object& ground = scene::create("Ground");
    ground.add<MeshRenderer>(tile(), share(Material{.color = colors::red}));
    ground.add<StartUp>();
    ground.setLocalScale(Vec3(20));
  });
  scene::load("Tile");
  // This step builds the scene but does not yet run its first-frame hooks, so the tile is still
  // red and must stay hidden.
  step();
  // As under a card of the adverts, which lets no frame run.
  EXPECT_LT(capture().at(160, 90).r, 100);
  EXPECT_LT(capture().at(160, 90).g, 100);
  step();
  EXPECT_LT(capture().at(160, 90).r, 100);
  EXPECT_GT(capture().at(160, 90).g, 150);
}

}  // namespace
}  // namespace brindlemoor::render
