/*
 * Makes tracks, race markings, apples and picnic things. The add functions put a cached mesh on an
 * object and may limit how far away it is drawn, while those in family_props only paint into a
 * builder that the caller provides. Small helpers such as stripedPole and appleBasket serve more
 * than one of them.
 */
#include "art/props/family_props.h"

#include "art/mesh_cache.h"
#include "platform/scene/scene.h"

namespace brindlemoor::art {
namespace {

constexpr Color mud = Color::hex(0x5a3a24);

void hoofprint(MeshBuilder& mesh) {
  // Seven pieces of 40 degrees run from -140 to 140, so 80 degrees stay open and the ring becomes
  // a horseshoe.
  const auto rim = [](int step, float radius) { return math::heading(-140 + float(step) * 40) * radius; };
  for (int step = 0; step < 7; ++step) {
    mesh.quad(rim(step, 0.1f), rim(step, 0.2f), rim(step + 1, 0.2f), rim(step + 1, 0.1f), mud);
  }
}

void pawprint(MeshBuilder& mesh) {
  mesh.disc({}, 0.11f, mud, 6);
  for (const float yaw : {-54.0f, -18.0f, 18.0f, 54.0f}) mesh.disc(math::heading(yaw) * 0.19f, 0.05f, mud, 5);
}

void bootprint(MeshBuilder& mesh) {
  mesh.disc({0, 0, -0.15f}, 0.08f, mud, 6);
  const auto sole = mesh.at({0, 0, 0.08f}, {}, {1, 1, 1.5f});
  mesh.disc({}, 0.095f, mud);
}

void stripedPole(MeshBuilder& mesh, Vec3 foot, int stripes, float radius) {
  // Starting at -1 puts one stripe below the foot, so the pole shows no gap on a slope. As -1 % 2
  // is -1, that stripe is white and the change of colours holds.
  for (int stripe = -1; stripe < stripes; ++stripe) {
    mesh.cylinder(foot + math::up * (float(stripe) * 0.7f), radius, 0.7f, stripe % 2 ? palette::white : palette::red,
                  6);
  }
  mesh.blob(foot + math::up * (float(stripes) * 0.7f + radius), Vec3(radius * 2), palette::gold, 0);
}

void apple(MeshBuilder& mesh, Vec3 centre) {
  mesh.sphere(centre, Vec3(0.14f), palette::red, 6).beam(centre, centre + math::up * 0.2f, 0.02f, palette::darkWood);
}

void appleBasket(MeshBuilder& mesh, Vec3 foot) {
  mesh.lathe(foot, {{0.3f, 0}, {0.42f, 0.42f}, {0.46f, 0.46f}, {0.38f, 0.48f}, {0, 0.4f}}, palette::thatch);
  for (int each = 0; each < 6; ++each) {
    // Apple 0 sits higher in the middle; the other five lie round it, 72 degrees apart.
    apple(mesh, foot + math::heading(float(each) * 72) * (each ? 0.24f : 0) + math::up * (each ? 0.5f : 0.62f));
  }
}

}  // namespace

void addTrack(scene::Object& object, Track track) {
  render::MeshRenderer& renderer = addMesh(object, fmt::format("track {}", int(track)), [track](MeshBuilder& mesh) {
    // In the order of Track, which serves as the index; a new kind needs its print at the same
    // place here.
    constexpr void (*prints[])(MeshBuilder&) = {hoofprint, pawprint, bootprint};
    for (const float side : {-1.0f, 1.0f}) {
      // The print at -x lies 0.9 behind the one at +x, as in a step.
      const auto foot = mesh.at({side * 0.22f, 0, side * 0.45f}, {0, side * 6, 0});
      prints[int(track)](mesh);
    }
  });
  renderer.castsShadow = false;
  renderer.drawDistance = 45;
}

void addPennant(scene::Object& object) {
  addMesh(object, "pennant", [](MeshBuilder& mesh) {
    stripedPole(mesh, {}, 3, 0.06f);
    mesh.sheet({{0, 2.1f, 0}, {0.9f, 1.8f, 0.2f}, {0, 1.5f, 0}}, palette::yellow);
  });
}

void addFinishArch(scene::Object& object, float width) {
  // The width belongs in the name, or a second arch of another width would get the first one's
  // mesh.
  addMesh(object, fmt::format("finish arch {}", width), [width](MeshBuilder& mesh) {
    constexpr int squares = 22;
    const float side = width / squares;
    mesh.mirrored([&] { stripedPole(mesh, {width / 2, 0, 0}, 8, 0.15f); });
    for (int square = 0; square < 2 * squares; ++square) {
      // Goes up each column before the next. A width of 11 gives squares of 0.5 and a banner from
      // 4.4 to 5.4.
      const int column = square / 2, row = square % 2;
      const Vec3 low(float(column) * side - width / 2, 4.4f + float(row) * side, 0);
      mesh.sheet({low, low + Vec3(side, 0, 0), low + Vec3(side, side, 0), low + Vec3(0, side, 0)},
                 (column + row) % 2 ? palette::ink : palette::white);
    }
  });
}

void addApple(scene::Object& object) {
  addMesh(object, "apple", [](MeshBuilder& mesh) {
    mesh.shading = Shading::Smooth;
    apple(mesh, {});
  }).drawDistance = 60;
}

void family_props::picnic(MeshBuilder& mesh) {
  constexpr int squares = 6;
  constexpr float side = 0.42f;
  for (int square = 0; square < squares * squares; ++square) {
    // stripes counts the odd row and column: 0 is white, 1 half red and 2 red, which gives a woven
    // check.
    const int x = square % squares, z = square / squares, stripes = x % 2 + z % 2;
    // The whole vector is scaled by side, so the block's foot is at -0.084 and its top at 0.076,
    // just above the basket's foot.
    mesh.block(Vec3(float(x) - 2.5f, -0.2f, float(z) - 2.5f) * side, {side, 0.16f, side},
               math::lerp(palette::white, palette::red, float(stripes) / 2));
  }
  appleBasket(mesh, {0.3f, 0.07f, 0.3f});
  for (int carrot = 0; carrot < 4; ++carrot) {
    const auto lying =
        mesh.at({-0.6f + 0.1f * float(carrot), 0.14f, -0.7f + 0.2f * float(carrot)}, {0, 20 * carrot, 0});
    mesh.rod({}, {0.5f, 0, 0}, 0.07f, 0.015f, palette::orange)
        .blob({-0.12f, 0, 0}, {0.15f, 0.05f, 0.08f}, palette::leaf);
  }
}

void family_props::appleBaskets(MeshBuilder& mesh) {
  for (const Vec3& foot : {Vec3(-0.55f, 0, 0), Vec3(0.5f, 0, -0.15f), Vec3(0, 0, 0.75f)}) appleBasket(mesh, foot);
}

void family_props::plank(MeshBuilder& mesh) {
  mesh.grain = 0.06f;
  for (const float x : {-0.42f, 0.0f, 0.42f}) mesh.box({x, 0, 0}, {0.38f, 0.1f, plankLength}, palette::lightWood);
  for (const float z : {-1.9f, 1.9f}) mesh.box({0, 0.06f, z}, {1.3f, 0.06f, 0.2f}, palette::wood);
}

void family_props::hedge(MeshBuilder& mesh) {
  mesh.grain = 0.06f;
  for (int bush = -2; bush <= 2; ++bush) {
    const Vec3 middle(float(bush) * 0.8f, 0.3f, 0);
    mesh.blob(middle, {0.7f, 0.52f, 0.45f}, bush % 2 ? palette::leaf : palette::darkLeaf);
    // Of -2 to 2 only 0 divides by 3, so the middle flower alone is pink.
    mesh.blob(middle + Vec3(0.2f, 0.46f, bush % 2 ? 0.2f : -0.2f), Vec3(0.09f),
              bush % 3 ? palette::white : palette::pink);
  }
}

void family_props::driftwood(MeshBuilder& mesh) {
  mesh.grain = 0.06f;
  mesh.rod({-1.7f, 0.15f, 0}, {1.6f, 0.4f, 0.2f}, 0.24f, 0.15f, palette::bark);
  mesh.rod({0.3f, 0.3f, 0.1f}, {1.1f, 1.1f, -0.5f}, 0.11f, 0.05f, palette::bark);
  mesh.rod({-0.9f, 0.1f, 0.9f}, {0.6f, 0.5f, -0.9f}, 0.12f, 0.08f, palette::darkWood);
  mesh.blob({1.2f, 1.2f, -0.55f}, {0.35f, 0.22f, 0.3f}, palette::darkLeaf);
}

}  // namespace brindlemoor::art
