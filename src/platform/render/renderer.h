#pragma once

#include <functional>
#include <limits>
#include <span>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/object.h"

namespace brindlemoor::render {

class BatchList;
class Frame;

/// Something that is drawn while it is enabled and active. It costs nothing in a frame that nobody looks at.
class Renderer : public scene::Component {
 public:
  /// The material of a slot, which others may be using too. A slot that was never set has the plain material.
  const MaterialPtr& sharedMaterial(int slot = 0) const;
  /// A material of this renderer's own: the first call for a slot copies the shared one.
  const MaterialPtr& material(int slot = 0);
  void setMaterial(MaterialPtr material, int slot = 0);
  void setMaterials(std::vector<MaterialPtr> materials);
  int materialCount() const { return int(slots.size()); }

  /// Adds what shows of it to a frame.
  virtual void collect(Frame& frame) = 0;
  /// Adds every shape of it that casts a shadow, wherever the camera is.
  virtual void collectAllCasters(BatchList&) const {}

  bool castsShadow = true;
  bool still = false;  ///< It never moves, so its shadow is drawn once and shows at any distance.
  float drawDistance = std::numeric_limits<float>::max();  ///< Metres from the camera to its nearest edge.

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  struct Slot {
    MaterialPtr material;
    bool own = false;
  };

  std::vector<Slot> slots;
  std::size_t placeInList = 0;
};

/// Every renderer that is enabled and active.
std::span<Renderer* const> liveRenderers();

/// A simpler mesh that takes over from some distance on.
struct Detail {
  float from = 0;  ///< Metres.
  MeshPtr mesh;
};

/// The mesh that casts a model's shadow: the one made for that, or else its simplest.
const Mesh& shadowShape(const MeshPtr& mesh, const std::vector<Detail>& details, const MeshPtr& shadowMesh);

/// Draws a mesh where its object is.
class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(MeshPtr mesh, MaterialPtr material = {});

  /// In the world.
  Bounds bounds() const;
  void collect(Frame& frame) override;
  void collectAllCasters(BatchList& casters) const override;

  MeshPtr mesh;
  std::vector<Detail> details;  ///< Nearest first.
  MeshPtr shadowMesh;           ///< A simpler shape to cast its shadow. With none, the last of `details`, or `mesh`.

  /// For each slot, how many times brighter than its surroundings it is lit, as by a spotlight. 1 where not given.
  std::vector<float> spotlight;

 protected:
  void collectPosed(Frame& frame, const Bounds& box, const std::function<std::span<const Mat4>()>& pose);
};

/// Draws a mesh that bends with bones.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  static constexpr int maxBones = 64;
  using MeshRenderer::MeshRenderer;

  void collect(Frame& frame) override;

  /// For each bone, the matrix from the mesh as modelled to its pose, both in the object's space. Asked at most once
  /// a frame, and only when the mesh is really drawn. With none, or an empty answer, the mesh stands as modelled.
  std::function<std::span<const Mat4>()> boneMatrices;
};

}  // namespace brindlemoor::render
