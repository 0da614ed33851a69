/*
 * Draws a level's small props and coins. Model functions build shapes in a MeshBuilder, and a
 * constant table ties each to its name and, where it is in the way, to one box or a list of parts.
 * addProp finds a name in that table and gives the object the mesh alone; the shapes go out
 * through props() for whoever builds colliders. Coins are not in the table: addCoin hangs a
 * renderer on a child object, and that renderer sets its own pose whenever it is collected.
 */
#include "art/props/props.h"

#include "art/mesh_cache.h"
#include "art/palette.h"
#include "art/props/country_props.h"
#include "art/props/family_props.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace brindlemoor::art {
namespace {

// The square root spreads points evenly over the disc, as area grows with the square of the
// radius. A value of 0.25 lands at half the radius, within which a quarter of the area lies;
// without the root the middle would crowd.
Vec3 scattered(MeshBuilder& mesh, float radius) {
  const Vec3 direction = math::heading(mesh.random.range(0.0f, 360.0f));
  return direction * radius * std::sqrt(mesh.random.value());
}

void grass(MeshBuilder& mesh) {
  for (int blade = 0; blade < 70; ++blade) {
    // 77 and 360 share no factor, so no two of the 70 blades face the same way.
    const Vec3 foot = scattered(mesh, 0.75f), side = math::heading(float(blade) * 77) * 0.06f;
    // Scaling the foot makes blades lean outwards, more so towards the rim: one 0.6 from the
    // middle has its tip at 0.81.
    const Vec3 tip = foot * 1.35f + math::up * mesh.random.range(0.35f, 0.7f);
    mesh.sheet({foot - side, tip, foot + side}, blade % 3 ? palette::lightLeaf : palette::leaf);
    // Seven blades bear a flower: 0, 20, 40 and 60 a white one, 10, 30 and 50 a pink one.
    if (blade % 10 == 0) mesh.blob(tip, Vec3(0.07f), blade % 20 ? palette::pink : palette::white);
  }
}

void apples(MeshBuilder& mesh) {
  mesh.shading = Shading::Smooth;
  for (int apple = 0; apple < 8; ++apple) {
    const Vec3 place = math::heading(float(apple) * 137) * (0.2f + 0.07f * float(apple)) + math::up * 0.12f;
    mesh.sphere(place, Vec3(0.13f), palette::red, 6).beam(place, place + math::up * 0.19f, 0.02f, palette::darkWood);
  }
}

void hay(MeshBuilder& mesh) {
  mesh.grain = 0.06f;
  mesh.blob({0, 0.1f, 0}, {0.75f, 0.4f, 0.7f}, palette::hay, 0.2f, 1);
  for (int straw = 0; straw < 24; ++straw) {
    const Vec3 foot = scattered(mesh, 0.55f) + math::up * 0.2f;
    // The scaling lifts the tip as well: 0.2 * 1.7 + 0.15 = 0.49. A straw rooted 0.5 from the
    // middle reaches 0.85, past the heap's edge.
    mesh.beam(foot, foot * 1.7f + math::up * 0.15f, 0.02f, palette::thatch);
  }
}

void fallenLog(MeshBuilder& mesh) {
  mesh.grain = 0.05f;
  mesh.rod({-3.7f, 0.36f, 0}, {3.7f, 0.33f, 0}, 0.4f, 0.34f, palette::bark, 9);
  // Thinner than the bark but 0.02 longer at each end, so pale cut wood shows there.
  mesh.rod({-3.72f, 0.36f, 0}, {3.72f, 0.33f, 0}, 0.32f, 0.27f, palette::lightWood, 9);
  mesh.rod({2.3f, 0.5f, 0}, {2.8f, 1.05f, 0.25f}, 0.12f, 0.07f, palette::bark);
  mesh.blob({2.9f, 1.15f, 0.3f}, {0.35f, 0.25f, 0.3f}, palette::leaf);
  mesh.blob({-1.6f, 0.66f, 0}, {0.6f, 0.13f, 0.22f}, palette::lushGrass);
}

void present(MeshBuilder& mesh) {
  mesh.bevelledBox({0, 0.35f, 0}, Vec3(0.7f), 0.04f, palette::purple);
  // The ribbons stand 0.015 proud of the sides and 0.02 of the top; flush faces would flicker
  // against the box.
  mesh.box({0, 0.36f, 0}, {0.16f, 0.72f, 0.73f}, palette::gold)
      .box({0, 0.36f, 0}, {0.73f, 0.72f, 0.16f}, palette::gold);
  mesh.mirrored([&] { mesh.blob({0.16f, 0.82f, 0}, {0.17f, 0.12f, 0.09f}, palette::gold, 0); });
}

/// Fitted to what the models draw, piece by piece: a horse walks under a garland or between balloons, never through
/// a post, a pumpkin or a basket.
constexpr PropPart lanternParts[] = {
    {PropPart::Rod, {0, 0.1f, 0}, {0, 2, 0}, 0.1f},
    {PropPart::Rod, {0, 1.55f, 0.42f}, {0, 1.75f, 0.42f}, 0.15f},  // The lamp under its hood.
};
// Rods have round ends, so the lowest balloon reaches down to 2.45 - 0.3 = 2.15. These numbers do
// not follow the model: if it changes, they must be changed by hand.
constexpr PropPart balloonParts[] = {
    {PropPart::Rod, {}, {0, 2.9f, 0}, 0.05f},  // The middle string, from the weight straight up.
    {PropPart::Rod, {0, 3.25f, 0}, {0, 3.40f, 0}, 0.3f},
    {PropPart::Rod, {0.243f, 3.05f, -0.265f}, {0.243f, 3.20f, -0.265f}, 0.3f},
    {PropPart::Rod, {-0.507f, 2.85f, 0.044f}, {-0.507f, 3.00f, 0.044f}, 0.3f},
    {PropPart::Rod, {0.495f, 2.65f, 0.38f}, {0.495f, 2.80f, 0.38f}, 0.3f},
    {PropPart::Rod, {-0.125f, 2.45f, -0.709f}, {-0.125f, 2.60f, -0.709f}, 0.3f},
};
constexpr PropPart flowerArchParts[] = {
    {PropPart::Rod, {-3.3f, 0, 0}, {-3.3f, 2.2f, 0}, 0.15f},
    {PropPart::Rod, {3.3f, 0, 0}, {3.3f, 2.2f, 0}, 0.15f},
    {PropPart::Rod, {-3.3f, 0.3f, 0}, {-3.3f, 0.3f, 0}, 0.5f},
    {PropPart::Rod, {3.3f, 0.3f, 0}, {3.3f, 0.3f, 0}, 0.5f},
    // The garland's half circle, in eight straight lengths.
    {PropPart::Rod, {3.33f, 2.2f, 0}, {3.077f, 3.474f, 0}, 0.22f},
    {PropPart::Rod, {3.077f, 3.474f, 0}, {2.355f, 4.555f, 0}, 0.22f},
    {PropPart::Rod, {2.355f, 4.555f, 0}, {1.274f, 5.277f, 0}, 0.22f},
    {PropPart::Rod, {1.274f, 5.277f, 0}, {0, 5.53f, 0}, 0.22f},
    {PropPart::Rod, {0, 5.53f, 0}, {-1.274f, 5.277f, 0}, 0.22f},
    {PropPart::Rod, {-1.274f, 5.277f, 0}, {-2.355f, 4.555f, 0}, 0.22f},
    {PropPart::Rod, {-2.355f, 4.555f, 0}, {-3.077f, 3.474f, 0}, 0.22f},
    {PropPart::Rod, {-3.077f, 3.474f, 0}, {-3.33f, 2.2f, 0}, 0.22f},
    {PropPart::Box, {0, 3.83f, 0}, {5.04f, 0.56f, 0.1f}},  // The flags.
};
constexpr PropPart feastTableParts[] = {
    {PropPart::Box, {0, 0.72f, 0}, {2.82f, 0.26f, 1.2f}},
    {PropPart::Box, {-1.1f, 0.35f, 0}, {0.12f, 0.7f, 0.9f}},
    {PropPart::Box, {1.1f, 0.35f, 0}, {0.12f, 0.7f, 0.9f}},
    {PropPart::Box, {-0.95f, 0.97f, 0}, {0.6f, 0.24f, 0.6f}},  // The plates of apples.
    {PropPart::Box, {0.95f, 0.97f, 0}, {0.6f, 0.24f, 0.6f}},
    // The cake, tier by tier.
    {PropPart::Box, {0, 0.95f, 0}, {0.88f, 0.2f, 0.88f}},
    {PropPart::Box, {0, 1.15f, 0}, {0.64f, 0.2f, 0.64f}},
    {PropPart::Box, {0, 1.35f, 0}, {0.4f, 0.2f, 0.4f}},
    {PropPart::Rod, {0, 1.45f, 0}, {0, 1.8f, 0}, 0.06f},  // Its candle.
};
constexpr PropPart pumpkinParts[] = {
    {PropPart::Rod, {0, 0.25f, 0}, {0, 0.25f, 0}, 0.45f},
    {PropPart::Rod, {0, 0.55f, 0}, {0.06f, 0.78f, 0}, 0.06f},
    {PropPart::Rod, {0.54f, 0.195f, -0.59f}, {0.54f, 0.195f, -0.59f}, 0.35f},
    {PropPart::Rod, {0.54f, 0.43f, -0.59f}, {0.587f, 0.61f, -0.59f}, 0.05f},
    {PropPart::Rod, {-1.127f, 0.15f, 0.099f}, {-1.127f, 0.15f, 0.099f}, 0.26f},
    {PropPart::Rod, {-1.127f, 0.31f, 0.099f}, {-1.093f, 0.44f, 0.099f}, 0.04f},
};
constexpr PropPart basketParts[] = {
    {PropPart::Rod, {-0.55f, 0.18f, 0}, {-0.55f, 0.28f, 0}, 0.42f},
    {PropPart::Rod, {0.5f, 0.18f, -0.15f}, {0.5f, 0.28f, -0.15f}, 0.42f},
    {PropPart::Rod, {0, 0.18f, 0.75f}, {0, 0.28f, 0.75f}, 0.42f},
};
// The ball's middle lies under the ground, so only a cap shows: 0.5 high, as the drawn heap is,
// and about 0.71 in radius at its foot.
constexpr PropPart hayParts[] = {{PropPart::Rod, {0, -0.25f, 0}, {0, -0.25f, 0}, 0.75f}};  // A low dome.
constexpr PropPart driftwoodParts[] = {
    {PropPart::Rod, {-1.7f, 0.15f, 0}, {1.6f, 0.4f, 0.2f}, 0.21f},
    {PropPart::Rod, {0.3f, 0.3f, 0.1f}, {1.1f, 1.1f, -0.5f}, 0.1f},
    {PropPart::Rod, {-0.9f, 0.1f, 0.9f}, {0.6f, 0.5f, -0.9f}, 0.11f},
    {PropPart::Rod, {1.2f, 1.25f, -0.55f}, {1.2f, 1.20f, -0.55f}, 0.3f},
};

// An entry has a solid box or parts, never both, and one with neither is not in the way. Names
// must be unique, as a search stops at the first match.
constexpr Prop all[] = {
    {"grass", grass},
    {"apples", apples},
    {"present", present},
    {"hay", hay, {}, hayParts},
    {"herbs", country::herbs},
    {"berry_bush", country::berryBush, {1.4f, 1.2f, 1}},
    {"spring", country::spring, {1.6f, 1, 1.6f}},
    {"mushrooms", country::mushrooms},
    {"lantern", country::lantern, {}, lanternParts},
    {"straw_bed", country::strawBed},
    {"leaves", country::leaves},
    {"pumpkins", country::pumpkins, {}, pumpkinParts},
    {"paste", country::paste},
    {"bandage", country::bandage},
    {"flower_arch", country::flowerArch, {}, flowerArchParts},
    {"balloons", country::balloons, {}, balloonParts},
    {"feast_table", country::feastTable, {}, feastTableParts},
    {"trophy", country::trophy, {1, 2, 1}},
    {"picnic", family_props::picnic},
    {"apple_baskets", family_props::appleBaskets, {}, basketParts},
    {"hedge", family_props::hedge, hedgeSize},
    {"plank", family_props::plank},
    {"driftwood", family_props::driftwood, {}, driftwoodParts},
    {"log", fallenLog, {7.4f, 0.72f, 0.7f}},
};

void coin(MeshBuilder& mesh) {
  // The turn holds while this value lives, so it needs a name though nothing reads it. It stands
  // the coin, built lying flat, on its edge.
  const auto upright = mesh.at({}, {90, 0, 0});
  mesh.lathe({}, {{0.3f, -0.03f}, {0.33f, -0.06f}, {0.42f, -0.05f}, {0.42f, 0.05f}, {0.33f, 0.06f}, {0.3f, 0.03f}},
             palette::gold, 12);
  // Slightly wider than the rim's inner edge of 0.3, so that no gap shows between them.
  mesh.cylinder({0, -0.03f, 0}, 0.31f, 0.06f, Color::hex(0xf0a21c), 12);
  // The middle comes first, then the corners, far and near in turn; the eleventh repeats the
  // first, at 180 + 360 degrees, to close the star.
  std::vector<Vec3> star{{}};
  for (int corner = 0; corner <= 10; ++corner) {
    star.push_back(math::heading(180 + float(corner) * 36) * (corner % 2 ? 0.1f : 0.24f));
  }
  for (const float side : {-1.0f, 1.0f}) {
    // Half a turn makes the star below face outwards too. At 0.04 both lie just off the disc's
    // 0.03 and within the rim's 0.06.
    const auto face = mesh.at({0, side * 0.04f, 0}, {0, 0, side < 0 ? 180 : 0});
    mesh.polygon(star, Color::hex(0xffee8c));
  }
}

/// Turns only in frames that are drawn: a level has dozens of coins.
class SpinningCoin : public render::MeshRenderer {
 public:
  void collect(render::Frame& frame) override {
    // The parent's place is read because this object's own pose is overwritten below, so a coin
    // needs a parent.
    const Vec3 place = object().parent()->position();
    // Right before the lens it would hide everything else.
    const Ref<render::Camera> camera = render::Camera::main();
    if (camera && glm::distance(camera->object().position(), place + math::up) < 3.5f) return;
    if (!mesh) mesh = cachedMesh("coin", coin);
    // The place shifts the phase, so coins in a row follow each other like a wave. Turn and bob
    // share it: one of each in about 2.4 seconds.
    const float phase = float(time::now()) * 2.6f + (place.x + place.z) * 0.3f;
    object().setLocalPose({{0, 1.1f + 0.1f * std::sin(phase), 0}, math::euler(0, math::degrees(phase), 0)});
    // Comes last, so that the coin is collected with its mesh and this frame's pose already set.
    MeshRenderer::collect(frame);
  }
};

}  // namespace

std::span<const Prop> props() { return all; }

void addProp(scene::Object& object, std::string_view name) {
  const auto prop = std::ranges::find(all, name, &Prop::name);
  // Thrown before the object is touched, so a wrong name leaves it as it was.
  if (prop == std::end(all)) throw std::invalid_argument(fmt::format("there is no prop named '{}'", name));
  addMesh(object, fmt::format("prop {}", name), prop->model).drawDistance = 90;
}

void addCoin(scene::Object& object) {
  static const scene::RunState<render::MaterialPtr> gold;
  // The first coin makes the material and later ones share it.
  if (!*gold) *gold = render::share({.emission = 0.45f, .gloss = 0.6f});
  // The spin replaces the local pose, so it is given to a child; the object itself stays where the
  // level put it.
  auto& renderer = object.addChild("Model").add<SpinningCoin>();
  renderer.setMaterial(*gold);
  renderer.drawDistance = 60;
}

}  // namespace brindlemoor::art
