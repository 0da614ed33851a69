#pragma once

#include <string>

#include "art/cast/skin_builder.h"
#include "platform/animation/controller.h"

namespace brindlemoor::animation {
class Animator;
}

namespace brindlemoor::art {

/// A skinned model in vertex colours. Figures share the controller and the meshes of the same name.
struct Figure {
  std::string controllerName;
  std::function<animation::Controller()> controller;
  std::string meshName;
  std::function<void(SkinBuilder&)> draw;  ///< Runs when the figure is first drawn, so it must own what it captures.
  float simplerFrom = 14;                  ///< Metres.
};

/// Adds an animator, a clip player and a skinned renderer.
animation::Animator& dressFigure(scene::Object& object, Figure figure);

/// Whether the small things that nobody sees from afar are wanted.
inline bool isNear(const SkinBuilder& mesh) { return mesh.detail >= 1; }

/// An egg shape that flat markings can be laid on.
struct Dome {
  /// The point of its front that lies `lift` before the surface, at (x, y) from its centre.
  SkinPoint at(Vec2 place, float lift = 0) const;
  /// An oval spot: an eye, a cheek. Its ends rise by `curl`, which makes a smile of it.
  void addSpot(SkinBuilder& mesh, Vec2 place, Vec2 size, float lift, Color color, float curl = 0, int sides = 8) const;

  Vec3 centre, radii;
  Skin skin;
  Quat rotation{};
};

}  // namespace brindlemoor::art
