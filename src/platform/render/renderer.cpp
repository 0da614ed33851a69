/*
 * Keeps the list of renderers in use and turns mesh renderers into batches. Rigid and skinned
 * meshes both go through collectPosed, which rules out what is too far or neither seen nor
 * casting, then adds the shadow shape, picks a level of detail and adds one instance for each
 * slot. Materials are shared until material() makes a copy.
 */
#include "platform/render/renderer.h"

#include "platform/render/frame.h"
#include "platform/scene/service.h"

namespace brindlemoor::render {
namespace {

struct LiveRenderers : scene::Service {
  std::vector<Renderer*> all;
};

/// A posed body may reach this much of its size past the box it was modelled in.
constexpr float poseReach = 0.35f;

}  // namespace

std::span<Renderer* const> liveRenderers() { return scene::service<LiveRenderers>().all; }

void Renderer::onEnable() {
  auto& all = scene::service<LiveRenderers>().all;
  placeInList = all.size();
  all.push_back(this);
}

void Renderer::onDisable() {
  auto& all = scene::service<LiveRenderers>().all;
  // Fills the gap with the last entry instead of shifting the rest, so order is not kept. The
  // moved renderer must learn its new place, or its own removal would take out another.
  all[placeInList] = all.back();
  all[placeInList]->placeInList = placeInList;
  all.pop_back();
}

const MaterialPtr& Renderer::sharedMaterial(int slot) const {
  return slot < materialCount() && slots[slot].material ? slots[slot].material : plainMaterial();
}

const MaterialPtr& Renderer::material(int slot) {
  if (slot >= materialCount() || !slots[slot].own) {
    setMaterial(share(*sharedMaterial(slot)), slot);
    // Comes after setMaterial, which marks the slot as not its own.
    slots[slot].own = true;
  }
  return slots[slot].material;
}

void Renderer::setMaterial(MaterialPtr material, int slot) {
  if (slot >= materialCount()) slots.resize(slot + 1);
  slots[slot] = {std::move(material)};
}

void Renderer::setMaterials(std::vector<MaterialPtr> materials) {
  slots.clear();
  for (MaterialPtr& material : materials) slots.push_back({std::move(material)});
}

const Mesh& shadowShape(const MeshPtr& mesh, const std::vector<Detail>& details, const MeshPtr& shadowMesh) {
  if (shadowMesh) return *shadowMesh;
  return details.empty() || !details.back().mesh ? *mesh : *details.back().mesh;
}

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)) {
  setMaterial(std::move(material));
}

Bounds MeshRenderer::bounds() const { return mesh ? mesh->bounds().transformed(object().matrix()) : Bounds{}; }

void MeshRenderer::collect(Frame& frame) { collectPosed(frame, bounds(), {}); }

void MeshRenderer::collectAllCasters(BatchList& casters) const {
  if (mesh)
    casters.whole(shadowShape(mesh, details, shadowMesh)).instances.emplace_back(object().matrix(), colors::white);
}

void MeshRenderer::collectPosed(Frame& frame, const Bounds& box, const std::function<std::span<const Mat4>()>& pose) {
  if (box.empty()) return;
  // Clamping the eye into the box gives its nearest point, so the distance is 0 from inside.
  const float distance = glm::distance(frame.eye, glm::clamp(frame.eye, box.min, box.max));
  if (distance > drawDistance) return;
  const Vec3 center = box.center();
  const float radius = glm::length(box.extents());
  const bool seen = frame.shows(center, radius, distance) && frame.view.touches(box);
  const bool casts =
      castsShadow && Look(*sharedMaterial()).blend == Blend::Opaque && frame.showsShadowOf(center, radius);
  if (!seen && !casts) return;

  // Asked only now, since posing bones is wasted on what was ruled out above.
  const std::span<const Mat4> bones = pose ? pose() : std::span<const Mat4>();
  Instance instance(object().matrix(), colors::white);
  // By its far edge, so that the ground is drawn after what stands on it.
  instance.distance = glm::distance(frame.eye, center) + radius;
  if (casts) frame.casters.whole(shadowShape(mesh, details, shadowMesh), bones).instances.push_back(instance);

  const Mesh* shown = mesh.get();
  // The last detail that is reached wins, so they must run nearest first. With `from` at 20 and
  // 50, a zoom of 2 and a distance of 60, the first is shown: 60 >= 40, but 60 < 100. A detail
  // with no mesh hides the model from there on, though not its shadow.
  for (const Detail& detail : details) {
    if (distance >= detail.from * frame.zoom) shown = detail.mesh.get();
  }
  if (!seen || !shown) return;
  // A mirroring matrix turns the triangles' winding round, and they would be taken for back faces.
  const bool mirrored = glm::determinant(glm::mat3(object().matrix())) < 0;
  for (int slot = 0; slot < shown->slotCount(); ++slot) {
    const Material& surface = *sharedMaterial(slot);
    Look look(surface);
    look.doubleSided |= mirrored;
    Batch& batch = frame.surfaces.find(*shown, shown->slot(slot), look, bones);
    instance.tint = surface.color.shaded(slot < std::ssize(spotlight) ? spotlight[slot] : 1);
    batch.instances.push_back(instance);
    batch.nearShadows |= frame.inShadowReach(center, radius);
  }
}

void SkinnedMeshRenderer::collect(Frame& frame) {
  Bounds box = bounds();
  if (box.empty()) return;
  // The extents are half the size, hence the 2: a half diagonal of 1 gives a margin of 0.7 on each
  // side.
  const float margin = glm::length(box.extents()) * poseReach * 2;
  collectPosed(frame, {box.min - margin, box.max + margin}, boneMatrices);
}

}  // namespace brindlemoor::render
