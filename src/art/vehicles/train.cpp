/*
 * Builds a steam train of engine, tender and up to four carriages as a single mesh, and poses its
 * wheels from its position. `axlesOf` is the common list: `trainMesh` numbers its bones by it and
 * `turnWheels` makes the matrices in the same order, so the two must stay in step. Parts are drawn
 * where they stand in the resting train, not round their bones. `dressTrain` attaches the renderer
 * and the smoke to an object.
 */
#include "art/vehicles/train.h"

#include <glm/gtc/matrix_transform.hpp>

#include "art/effects_sprites.h"
#include "art/mesh_cache.h"
#include "art/vehicles/wheel.h"
#include "platform/render/particles.h"

// The whole train is one skinned mesh: a bone for the bodies, one for the coupling rods and one for each axle.
namespace brindlemoor::art {
namespace {

constexpr float halfGauge = 0.78f, driverRadius = 0.7f, crank = 0.36f;
constexpr float tenderZ = -4.6f, firstCarriageZ = -9.7f, carriagePitch = 6.8f;
// Smoke starts here. The funnel takes only its z from this, so a change of the funnel's height
// must be repeated here by hand.
constexpr Vec3 funnelTop{0, 4.1f, 1.9f};
constexpr Color livery = Color::hex(0x2f9a5a), soot = Color::hex(0x35343c);
// Its size is also the greatest number of carriages.
constexpr std::array carriageColors{palette::barnRed, palette::blue, palette::orange, palette::purple};

struct Axle {
  float z, radius;
};

std::vector<Axle> axlesOf(int carriages) {
  std::vector<Axle> axles{{-1.75f, driverRadius}, {-0.25f, driverRadius},  {1.25f, driverRadius},
                          {2.45f, 0.4f},          {tenderZ + 0.8f, 0.45f}, {tenderZ - 0.8f, 0.45f}};
  // Two axles for each carriage, 2 m before and behind its middle. For i = 3, the rear axle of the
  // second carriage, z is -9.7 - 6.8 - 2 = -18.5.
  for (int i = 0; i < 2 * carriages; ++i)
    axles.push_back({firstCarriageZ - carriagePitch * float(i / 2) + (i % 2 ? -2 : 2), 0.45f});
  return axles;
}

void addRoof(MeshBuilder& mesh, Vec3 base, float length, Color color) {
  mesh.prism(base,
             {{-1.3f, 0}, {-1.25f, 0.12f}, {-0.75f, 0.36f}, {0, 0.46f}, {0.75f, 0.36f}, {1.25f, 0.12f}, {1.3f, 0}},
             length, color);
}

void addSideWindow(MeshBuilder& mesh, Vec3 centre, Vec2 size, Color frame) {
  // Turned to face +x; callers draw inside `mirrored` to get the other side as well. The frame and
  // the glass stand out by 2 and 4 cm, so neither lies in the same plane as the wall.
  const auto side = mesh.at(centre, {0, 90, 0});
  mesh.panel({0, 0, 0.02f}, size + 0.16f, frame).panel({0, 0, 0.04f}, size, palette::glass);
}

void drawBoiler(MeshBuilder& mesh) {
  const auto along = [&](float from, float to, float radius, Color color) {
    mesh.rod({0, 2.15f, from}, {0, 2.15f, to}, radius, radius, color, 12);
  };
  mesh.shading = Shading::Smooth;
  along(-1, 1.4f, 0.78f, livery);
  along(1.4f, 2.5f, 0.82f, soot);
  along(2.5f, 2.58f, 0.6f, palette::steel);
  along(2.58f, 2.68f, 0.12f, palette::gold);
  for (const float z : {-0.6f, 0.35f, 1.3f}) along(z, z + 0.12f, 0.81f, palette::gold);
  mesh.lathe({0, 2.85f, funnelTop.z}, {{0.34f, 0}, {0.25f, 0.2f}, {0.27f, 0.6f}, {0.5f, 1.02f}}, soot, 10);
  // Begins where the funnel's profile ends, at 2.85 + 1.02 = 3.87. The last point drops back to
  // the middle and leaves a hollow in the top.
  mesh.lathe({0, 3.87f, funnelTop.z}, {{0.5f, 0}, {0.52f, 0.14f}, {0.38f, 0.26f}, {0, 0.1f}}, palette::red, 10);
  mesh.lathe({0, 2.85f, 0.4f}, {{0.42f, 0}, {0.34f, 0.15f}, {0.33f, 0.45f}, {0.2f, 0.63f}, {0, 0.68f}}, palette::gold,
             10);
  mesh.cylinder({0, 2.9f, -0.5f}, 0.08f, 0.5f, palette::gold, 6);
  mesh.rod({0, 3.1f, 2.3f}, {0, 3.1f, 2.66f}, 0.16f, 0.22f, palette::gold, 8)
      .rod({0, 3.1f, 2.6f}, {0, 3.1f, 2.68f}, 0.17f, 0.17f, palette::lamplight, 8);
  mesh.mirrored([&] { mesh.rod({0.92f, 0.98f, 2}, {0.92f, 0.98f, 2.75f}, 0.25f, 0.25f, livery, 8); });
  // The engine's cab and the parts after it count on flat shading, so it is put back.
  mesh.shading = Shading::Flat;
}

void drawEngine(MeshBuilder& mesh) {
  mesh.box({0, 0.95f, 0}, {1.3f, 0.9f, 5.6f}, soot).box({0, 1.47f, 0}, {2.3f, 0.14f, 5.8f}, palette::red);
  mesh.box({0, 1.15f, 2.88f}, {2.3f, 0.55f, 0.14f}, palette::red);
  drawBoiler(mesh);
  mesh.block({0, 1.5f, -1.85f}, {2.2f, 2.1f, 1.9f}, livery)
      .block({0, 2.2f, -1.85f}, {2.24f, 0.08f, 1.94f}, palette::gold);
  addRoof(mesh, {0, 3.55f, -1.95f}, 2.5f, palette::red);
  mesh.mirrored([&] {
    addSideWindow(mesh, {1.1f, 2.9f, -1.85f}, {1.1f, 0.75f}, palette::gold);
    mesh.rod({0.72f, 3.12f, -0.95f}, {0.72f, 3.12f, -0.86f}, 0.25f, 0.25f, palette::glass, 8);
    // The feet lie further back the further out they are, from z = 3.67 at the middle to 3.14 at
    // the edge, which gives the guard its pointed shape.
    for (const float x : {0.13f, 0.4f, 0.67f, 0.94f})
      mesh.beam({x, 0.95f, 2.92f}, {x, 0.15f, 3.75f - 0.65f * x}, 0.13f, palette::red);
  });
}

void drawTender(MeshBuilder& mesh) {
  const auto place = mesh.at({0, 0, tenderZ});
  mesh.box({0, 0.8f, 0.2f}, {1.3f, 0.4f, 3.8f}, soot).box({0, 1.07f, 0}, {2.3f, 0.14f, 3.1f}, palette::red);
  mesh.block({0, 1.1f, 0}, {2.15f, 1.35f, 2.9f}, livery).box({0, 2.42f, 0}, {2.28f, 0.12f, 3.02f}, palette::gold);
  // The height depends on z, so the heap rises from about 0.4 at the back to 0.6 at the front.
  for (const float z : {-0.7f, 0.0f, 0.7f}) mesh.blob({0, 2.5f, z}, {0.98f, 0.5f + 0.15f * z, 0.7f}, soot, 0.2f);
}

void drawCarriage(MeshBuilder& mesh, Color color) {
  // 0.3 m shorter than the pitch, which is the gap left between the frames of two carriages.
  mesh.box({0, 0.8f, 0.2f}, {1.3f, 0.4f, carriagePitch - 0.3f}, soot);
  mesh.box({0, 1.55f, 0}, {2.3f, 1.15f, 6}, color).block({0, 2.1f, 0}, {2.24f, 1.15f, 5.94f}, palette::cream);
  mesh.box({0, 2.1f, 0}, {2.36f, 0.08f, 6.06f}, palette::gold);
  addRoof(mesh, {0, 3.25f, 0}, 6.4f, palette::slate);
  mesh.mirrored([&] {
    for (const float z : {-2.1f, -0.7f, 0.7f, 2.1f}) addSideWindow(mesh, {1.12f, 2.68f, z}, {0.85f, 0.68f}, color);
  });
  // One long box makes the windows at both ends: it is 6 m long in a body of 5.94, so 3 cm of
  // glass shows at each.
  mesh.box({0, 2.68f, 0}, {0.8f, 0.68f, 6}, palette::glass);
}

render::MeshPtr trainMesh(int carriages) {
  render::Mesh whole;
  std::uint8_t bone = 0;
  const auto addBone = [&](const MeshRecipe& draw) {
    MeshBuilder builder;
    draw(builder);
    const render::MeshPtr piece = builder.build();
    // The piece's indices count from its own first vertex, so they are moved on by the vertices
    // already gathered. This must come before the vertices are appended, or the offset would be
    // too large.
    for (const std::uint32_t index : piece->indices)
      whole.indices.push_back(index + std::uint32_t(whole.vertices.size()));
    for (const render::Vertex& vertex : piece->vertices) whole.vertices.emplace_back(vertex).bones[0] = bone;
    ++bone;
  };
  addBone([&](MeshBuilder& mesh) {
    drawEngine(mesh);
    drawTender(mesh);
    for (int i = 0; i < carriages; ++i) {
      const auto place = mesh.at({0, 0, firstCarriageZ - carriagePitch * float(i)});
      drawCarriage(mesh, carriageColors[i]);
    }
  });
  addBone([](MeshBuilder& mesh) {
    // Drawn level with the axles' centres and long enough to span all three driving axles, from z
    // = -1.75 to 1.25. The crank's offset comes from the bone.
    mesh.mirrored([&] { mesh.box({halfGauge + 0.17f, driverRadius, -0.25f}, {0.06f, 0.13f, 3.25f}, palette::steel); });
  });
  for (const Axle axle : axlesOf(carriages)) {
    addBone([&](MeshBuilder& mesh) {
      mesh.mirrored([&] {
        // A hub as high as the wheel's radius makes the wheel touch y = 0.
        const auto hub = mesh.at({halfGauge, axle.radius, axle.z});
        drawWheel(mesh, axle.radius, 0.14f, palette::red, soot, axle.radius < driverRadius ? 9 : 14);
      });
    });
  }
  return render::share(std::move(whole));
}

/// Turns the wheels by how far along its line the train is, so nothing runs while nobody looks.
class TrainRenderer : public render::SkinnedMeshRenderer {
 public:
  explicit TrainRenderer(int carriages) : carriages(carriages), axles(axlesOf(carriages)) {
    // The callback keeps `this`, so it is valid only while this renderer stays where it is.
    boneMatrices = [this] { return turnWheels(); };
  }

  void collect(render::Frame& frame) override {
    if (!mesh) mesh = trainMesh(carriages);
    SkinnedMeshRenderer::collect(frame);
  }

 private:
  std::span<const Mat4> turnWheels() {
    // This holds for a train that runs along a straight line, as it measures the position along
    // the forward direction. After 2.2 m the driving wheels have turned 2.2 / 0.7 = 3.14, half a
    // turn.
    const float travelled = glm::dot(object().position(), object().forward()), angle = travelled / driverRadius;
    // Bone 0 stays still. The rods are moved round a circle but never rotated, so they remain
    // level: at angle 0 they are 0.36 m up, a quarter turn later 0.36 m forward, in step with the
    // driving wheels.
    bones = {Mat4(1), glm::translate(Mat4(1), Vec3(0, std::cos(angle), std::sin(angle)) * crank)};
    for (const Axle axle : axles) {
      const Vec3 hub{0, axle.radius, axle.z};
      // Reads from the inside out: bring the hub to the origin, turn, and take it back. Each axle
      // uses its own radius, so small wheels spin faster.
      bones.push_back(
          glm::translate(glm::rotate(glm::translate(Mat4(1), hub), travelled / axle.radius, math::right), -hub));
    }
    // The span looks into `bones`, so it holds only until the next call refills the vector.
    return bones;
  }

  int carriages;
  std::vector<Axle> axles;
  std::vector<Mat4> bones;
};

}  // namespace

void dressTrain(scene::Object& object, int carriages) {
  // The clamp matters, because `trainMesh` picks a colour for each carriage without a check. A
  // request for 9 gives 4, and a negative one gives the engine and tender alone.
  object.add<TrainRenderer>(std::clamp(carriages, 0, int(carriageColors.size())));
  const render::Emission puffs{.rate = 7,
                               .prewarm = true,
                               .life = {1.8f, 2.5f},
                               .velocity = {0, 3, 0},
                               .scatter = 0.35f,
                               .drag = 0.8f,
                               .size = {0.8f, 1.1f},
                               .growth = 3,
                               .spin = {-30, 30},
                               .fadeIn = 0.04f,
                               .fadeOut = 0.6f};
  // A child of the train, so the source of the smoke travels with the funnel.
  object.addChild("smoke", funnelTop).add<render::ParticleSystem>(puffs, effectMaterial(EffectSprite::Puff));
}

}  // namespace brindlemoor::art
