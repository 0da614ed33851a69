#pragma once

#include <functional>
#include <string>
#include <utility>

#include "art/mesh_builder.h"
#include "platform/render/renderer.h"

namespace brindlemoor::art {

using MeshRecipe = std::function<void(MeshBuilder&)>;

/// Shares a mesh that gives up its vertices once it has been drawn.
render::MeshPtr forDrawingOnly(render::Mesh mesh);
render::MeshPtr forDrawingOnly(const MeshRecipe& recipe);

/// The application's mesh of that name. The recipe runs at the first call only.
render::MeshPtr cachedMesh(const std::string& name, const MeshRecipe& recipe);

/// The application's material of that name, which is `material` as it was at the first call.
render::MaterialPtr cachedMaterial(const std::string& name, const render::Material& material);

/// Shows `cachedMesh(name, recipe)` on an object, in its vertex colours unless a material is given. The mesh is made
/// when it is first drawn, so the recipe must own what it captures.
render::MeshRenderer& addMesh(scene::Object& object, std::string name, MeshRecipe recipe,
                              render::MaterialPtr material = {});

/// A renderer that is given its meshes when it is first drawn, so that a run without a screen never makes them.
template <class Base>
class Deferred : public Base {
 public:
  using Base::Base;

  void collect(render::Frame& frame) override {
    if (prepare) std::exchange(prepare, nullptr)(*this);
    Base::collect(frame);
  }

  std::function<void(Base&)> prepare;
};

}  // namespace brindlemoor::art
