#pragma once

#include <functional>
#include <vector>

#include "platform/math/math.h"
#include "platform/physics/heightfield.h"

// Cuts the faces of the land along contours, which gives lanes and shores crisp edges without a texture.

namespace brindlemoor::art {

/// Flat and convex, clockwise from above.
using Face = std::vector<Vec3>;
/// Negative inside some region.
using Field = std::function<float(Vec3)>;

struct Cut {
  Face inside;  ///< Empty when the region misses the face.
  std::vector<Face> outside;
};

/// Faces that share an edge are cut at exactly the same points of it, so no cracks open between them.
Cut cut(const Face& face, const Field& field);

/// Calls `visit` for each triangle of the cells of the land that reach into a rectangle of the map.
void forFaces(const physics::Heightfield& land, Vec2 min, Vec2 max, const std::function<void(const Face&)>& visit);

}  // namespace brindlemoor::art
