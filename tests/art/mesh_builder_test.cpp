/*
 * Draws each solid with its mirror image, turned and moved off the origin, then sums signed
 * tetrahedra over the triangles to get the volume. A hole or a face wound the wrong way changes
 * that sum, so one number tests the whole surface. Flat and smooth shading go through the same
 * checks.
 */
#include "art/mesh_builder.h"

#include <gtest/gtest.h>

#include "platform/render/mesh.h"

namespace brindlemoor::art {
namespace {

TEST(MeshKit, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
  struct Case {
    const char* name;
    std::function<void(MeshBuilder&)> draw;
    float volume, tolerance;
  };
  const Color paint = palette::wood;
  const Case cases[] = {
      {"box",
       [&](MeshBuilder& mesh) {
         mesh.box({}, {1, 2, 3}, paint);
       },
       6, 0.001f},
      {"bevelled box", [&](MeshBuilder& mesh) { mesh.bevelledBox({}, Vec3(2), 0.1f, paint); }, 7.885f, 0.005f},
      {"gable",
       [&](MeshBuilder& mesh) {
         mesh.gable({}, {2, 1, 3}, paint);
       },
       3, 0.001f},
      {"upright beam",
       [&](MeshBuilder& mesh) {
         mesh.beam({}, {0, 4, 0}, 0.5f, paint);
       },
       1, 0.001f},
      {"rod pointing down",
       [&](MeshBuilder& mesh) {
         // Four sides at radius 1 make a square with a diagonal of 2 and so an area of 2; times
         // the length of 3 that is 6.
         mesh.rod({}, {0, -3, 0}, 1, 1, paint, 4);
       },
       6, 0.001f},
      {"cone", [&](MeshBuilder& mesh) { mesh.cone({}, 1, 3, paint, 4); }, 2, 0.001f},
      {"sphere", [&](MeshBuilder& mesh) { mesh.sphere({}, Vec3(1), paint, 24); }, 4.19f, 0.15f},
      {"blob", [&](MeshBuilder& mesh) { mesh.blob({}, Vec3(1), paint, 0, 2); }, 4.19f, 0.2f},
  };
  for (const Case& solid : cases) {
    for (const Shading shading : {Shading::Flat, Shading::Smooth}) {
      SCOPED_TRACE(solid.name);
      MeshBuilder builder;
      builder.shading = shading;
      builder.mirrored([&] {
        // The returned guard needs a name, or the transform would end before the solid is drawn.
        const auto aside = builder.at({5, 3, -2}, {20, 30, 40});
        solid.draw(builder);
      });

      const render::MeshPtr mesh = builder.build();
      float volume = 0;
      for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
        const auto corner = [&](int which) { return mesh->vertices[mesh->indices[i + which]]; };
        const Vec3 front = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        // The winding gives the front direction, which has to agree with the stored normal.
        ASSERT_GT(glm::dot(front, corner(0).normal), 0);
        volume += glm::dot(front, corner(0).position) / 6;
      }
      // The sum holds the solid and its mirror image, hence the half.
      EXPECT_NEAR(volume / 2, solid.volume, solid.tolerance);
    }
  }
}

}  // namespace
}  // namespace brindlemoor::art
