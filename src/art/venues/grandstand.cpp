/*
 * Builds a stand with rows of seats, an awning and a crowd, all from one set of measurements in
 * the stand's own space. The front edge is at z = 0 and the rows climb towards -z. The woodwork is
 * drawn as one structure, while the crowd is split into groups that are children of the object, so
 * that each can hop to its own beat. The solids are worked out apart from the drawing and are
 * moved into place with the pose that the object has at that moment.
 */
#include "art/venues/grandstand.h"

#include <fmt/format.h>

#include "art/venues/fittings.h"
#include "platform/physics/collider.h"
#include "platform/scene/time.h"

namespace brindlemoor::art {
namespace {

constexpr int rows = 5, seats = 27, crowdGroups = 3;
constexpr float rowDepth = 1.25f, rowRise = 0.8f, firstRowHeight = 1;
// Gives 14 for `half` and 6.25 for `depth`.
constexpr float half = grandstandLength / 2, depth = rows * rowDepth;
constexpr float eaves = 8.2f, ridge = 10;

// The top of a row at the middle of its tread: row 0 is at height 1 and z -0.625, row 4 at 4.2 and
// -5.625. The back wall asks for row `rows`, one past the last, to get the height of 5 that it
// rises above.
Vec3 rowMiddle(int row) { return {0, firstRowHeight + rowRise * float(row), -rowDepth * (float(row) + 0.5f)}; }

void drawAwning(MeshBuilder& mesh, Color color) {
  constexpr int stripes = 15;
  constexpr float width = (grandstandLength + 1) / stripes, front = -1.6f, top = -depth * 0.7f, back = -depth - 0.6f;
  for (int i = 0; i < stripes; ++i) {
    // The 15 stripes share 29 m, from -14.5 to 14.5. Dividing by 2.0f keeps the half stripe that
    // whole numbers would drop. As the count is odd, both outer stripes have the awning's colour.
    const float a = width * (float(i) - stripes / 2.0f), b = a + width;
    const Color cloth = i % 2 ? palette::white : color;
    mesh.sheet({{a, eaves, front}, {b, eaves, front}, {b, ridge, top}, {a, ridge, top}}, cloth);
    mesh.sheet({{a, eaves, back}, {b, eaves, back}, {b, ridge, top}, {a, ridge, top}}, cloth);
    mesh.sheet({{a, eaves, front},
                {b, eaves, front},
                {b, eaves - 0.45f, front},
                {(a + b) / 2, eaves - 0.85f, front},
                {a, eaves - 0.45f, front}},
               cloth);
  }
  // The flags stand at -14, -7, 0, 7 and 14, along the ridge. standSolids repeats these places.
  for (int i = 0; i < 5; ++i) drawFlag(mesh, {half * float(i - 2) / 2, ridge, top}, 3.2f, festive(i));
}

void drawStand(MeshBuilder& mesh, Lod lod, Color awning) {
  for (int row = 0; row < rows; ++row) {
    const Vec3 middle = rowMiddle(row);
    // Every row is a block that rises from the ground, so there is no open space below the seats.
    mesh.block(math::flat(middle), {grandstandLength, middle.y, rowDepth},
               palette::lightWood.shaded(row % 2 ? 1 : 0.92f));
  }
  mesh.block({0, 0, -depth}, {grandstandLength + 0.2f, rowMiddle(rows).y + 1, 0.25f}, palette::cream);
  mesh.block({}, {grandstandLength + 0.2f, 1.5f, 0.2f}, palette::white);
  for (int i = 0; i <= 4; ++i) {
    for (const float z : {-1.8f, -depth})
      mesh.block({half * float(i - 2) / 2, 0, z}, {0.25f, eaves, 0.25f}, palette::white);
  }
  // The panels are 3 m wide and 3.5 m apart, with middles from -12.25 to 12.25. They lie at z
  // 0.14, just before the front of the board at 0.1.
  for (int i = 0; i < 8; ++i) mesh.panel({3.5f * (float(i) - 3.5f), 0.8f, 0.14f}, {3, 0.9f}, festive(i));
  drawAwning(mesh, awning);
  // Bunting is the one thing the far level leaves out here.
  if (lod == Lod::Far) return;
  for (int i = 0; i < 4; ++i) {
    const float x = half * float(i - 2) / 2;
    drawBunting(mesh, {x, eaves - 1, -1.65f}, {x + half / 2, eaves - 1, -1.65f});
  }
}

// The generator comes by value, and shirt and skin are drawn from it before the level is looked
// at. Both levels therefore give a seat the same colours, and nobody changes clothes as the camera
// comes closer. New draws belong after these.
void drawSpectator(MeshBuilder& mesh, math::Random random, Lod lod) {
  constexpr std::array skins{Color::hex(0xf6cfa8), Color::hex(0xe8b384), Color::hex(0xb97f52), Color::hex(0x8a5a3a)};
  constexpr std::array hair{palette::darkWood, palette::hay, palette::ink, palette::tile, palette::white};
  const Color shirt = math::lerp(random.pick(festiveColors), palette::white, random.range(0.0f, 0.3f));
  const Color skin = random.pick(skins);
  if (lod == Lod::Far) {
    mesh.lathe({}, {{0.5f, 0}, {0, 1.6f}}, shirt, 3).panel({0, 1.22f, 0.15f}, Vec2(0.42f), skin);
    return;
  }
  mesh.lathe({}, {{0.3f, 0}, {0.33f, 0.85f}, {0, 1.05f}}, shirt, 4);
  mesh.lathe({}, {{0.13f, 0.97f}, {0.25f, 1.27f}}, skin, 5)
      .lathe({}, {{0.27f, 1.27f}, {0, 1.5f}}, random.pick(hair), 5);
  // Each arm has its own draw, so a spectator may raise both, one or none.
  for (const float side : {-1.0f, 1.0f}) {
    if (random.value() < 0.55f) continue;
    mesh.sheet(
        {{side * 0.15f, 0.85f, 0}, {side * 0.33f, 0.72f, 0}, {side * 0.58f, 1.5f, 0.1f}, {side * 0.44f, 1.55f, 0.1f}},
        skin);
  }
}

void drawCrowd(MeshBuilder& mesh, int group, Lod lod) {
  // Every group and level goes through all seats with the same seed and makes the same three draws
  // at each, even for seats it leaves out. That is why a seat falls to one group at most and keeps
  // its place and size at both levels. A draw made for just one group would break this.
  math::Random random(5);
  for (int i = 0; i < rows * seats; ++i) {
    // The 27 seats are a metre apart, from -13 to 13. Number 30 is in row 1 at -10, before the
    // jitter.
    const float x = float(i % seats - seats / 2) + random.range(-0.2f, 0.2f);
    const auto seated = mesh.at(rowMiddle(i / seats) + math::right * x, {}, Vec3(random.range(0.85f, 1.1f)));
    // Halving drops the remainder, so a draw of 3 goes to group 1. A draw of 6 gives 3, which no
    // group has, and the seat stays empty. The seat's own seed keeps the spectator's looks apart
    // from the draws of this loop.
    if (random.range(0, 7) / 2 == group) drawSpectator(mesh, math::Random(std::uint64_t(i) * 977), lod);
  }
}

/// A share of the crowd, which hops only while someone is looking.
class CrowdGroup : public render::MeshRenderer {
 public:
  explicit CrowdGroup(int group) : group(group) { castsShadow = false; }

  void collect(render::Frame& frame) override {
    // The meshes are made at the first collect, not when the stand is built.
    if (!mesh) {
      mesh = meshFor(Lod::Near);
      details = {{40, meshFor(Lod::Far)}};
    }
    // The beat runs from 0 to 1 and starts again, at a rate of 1.7, 2.0 or 2.3 by group, so the
    // groups drift in and out of step.
    const float beat = float(std::fmod(time::now() * (1.7 + 0.3 * group), 1));
    // The curve is an arc that is 0 at both ends of the beat and 0.2 halfway, so the group moves
    // between -0.1 and 0.1. This replaces the whole local position, so a group has to hang at its
    // parent's origin. It comes before the base class collects, so that the frame gets the new
    // height.
    object().setLocalPosition(math::up * (0.8f * beat * (1 - beat) - 0.1f));
    MeshRenderer::collect(frame);
  }

 private:
  render::MeshPtr meshFor(Lod lod) const {
    // The key holds both values that the drawing depends on. Anything else that comes to shape the
    // crowd must go into it too.
    return cachedMesh(fmt::format("crowd {} {}", group, int(lod)),
                      [this, lod](MeshBuilder& builder) { drawCrowd(builder, group, lod); });
  }

  int group;
};

}  // namespace

/// The seats, the crowd on them, the awning and the bunting under it, in the stand's own space: those who run stay
/// clear of them, but a camera may not pass through.
Solids standSolids() {
  Solids solids;
  for (int row = 0; row < rows; ++row) {
    const Vec3 middle = rowMiddle(row);
    // The extra 1.5 m makes room for those who sit there: the block of row 0 is 2.5 m high.
    solids.push_back(solidBlock(math::flat(middle), {grandstandLength, middle.y + 1.5f, rowDepth}));
  }
  solids.push_back(solidBlock({0, 0, -depth}, {grandstandLength + 0.2f, rowMiddle(rows).y + 1, 0.25f}));
  const float front = -1.6f, back = -depth - 0.6f;
  // One box stands for both slopes, from the eaves to the ridge and from z -1.6 back to -6.85.
  solids.push_back({physics::Shape::box({grandstandLength + 1, ridge - eaves, front - back}),
                    {{0, (eaves + ridge) / 2, (front + back) / 2}, {}}});
  // A single level box for all four strings of bunting, without their sag.
  solids.push_back({physics::Shape::box({grandstandLength, 0.9f, 0.2f}), {{0, eaves - 1.45f, -1.65f}, {}}});
  for (int i = 0; i <= 4; ++i) solids.push_back(solidBlock({half * float(i - 2) / 2, 0, -1.8f}, {0.25f, eaves, 0.25f}));
  for (int i = 0; i < 5; ++i) addSolids(solids, flagSolids({half * float(i - 2) / 2, ridge, -depth * 0.7f}, 3.2f));
  return solids;
}

render::MeshRenderer& addGrandstand(scene::Object& object, Color awning) {
  addStructure(object, [awning](MeshBuilder& mesh, Lod lod) { drawStand(mesh, lod, awning); });
  Solids solids;
  // Bakes the object's pose into the shapes, so the object must be in its place before this is
  // called.
  addSolids(solids, standSolids(), object.pose());
  object.add<physics::SceneryCollider>(std::make_shared<const physics::Scenery>(std::move(solids))).blocksCharacters =
      false;
  // The awning's shade would turn the crowd grey.
  const render::MaterialPtr bright = cachedMaterial("crowd", {.emission = 0.35f});
  for (int group = 0; group < crowdGroups; ++group) object.addChild("Crowd").add<CrowdGroup>(group).setMaterial(bright);

  // Points down the rows, 3.2 m down over 5 m forwards. The plane below turns its z axis along
  // this and takes its length of about 5.94, so it is parallel to the seats. It is centred 1.3 m
  // above the middle row.
  const Vec3 slope = rowMiddle(0) - rowMiddle(rows - 1);
  scene::Object& heads = object.addChild("Heads", rowMiddle(rows / 2) + Vec3(0, 1.3f, 0.5f), math::lookRotation(slope));
  auto& plane = heads.add<render::MeshRenderer>(cachedMesh("crowd plane", [&](MeshBuilder& mesh) {
    mesh.block({}, {grandstandLength - 1, 0.01f, glm::length(slope)}, palette::white);
  }));
  // Turned off, so the white block itself is not drawn.
  plane.setEnabled(false);
  return plane;
}

// Three circles stand in for an oblong. They are centred 3 m behind the front edge, and where two
// of them cross, at x = 5 or -5, they still reach 6.2 m to front and back, which takes in the
// awning's rear edge at -6.85.
std::vector<Clearing> roomForGrandstand(const Pose& pose) {
  std::vector<Clearing> room;
  for (const float x : {-10.0f, 0.0f, 10.0f}) room.push_back({pose.position + pose.rotation * Vec3(x, 0, -3), 8});
  return room;
}

}  // namespace brindlemoor::art
