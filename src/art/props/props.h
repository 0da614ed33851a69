#pragma once

#include <span>
#include <string_view>

#include "art/mesh_builder.h"

namespace brindlemoor::scene {
class Object;
}

namespace brindlemoor::art {

/// A piece of a prop that nobody walks or looks through, in the prop's own space.
struct PropPart {
  enum Kind { Box, Rod } kind;
  Vec3 a, b;         ///< A box's middle and size, or the two ends of a rod.
  float radius = 0;  ///< A rod's; one whose ends are the same is a ball.
};

/// A thing that a level can put down. It stands on its origin and faces +z.
struct Prop {
  std::string_view name;
  void (*model)(MeshBuilder&);
  Vec3 solid{};  ///< The size of the box that nobody walks through; nothing for one that is not in the way.
  std::span<const PropPart> parts{};  ///< Where a single box would not fit what is drawn.
};

std::span<const Prop> props();
/// Shows a prop on an object, without a collider. Throws for an unknown name.
void addProp(scene::Object& object, std::string_view name);

/// A gold coin that spins and bobs a metre above the object.
void addCoin(scene::Object& object);

}  // namespace brindlemoor::art
