/*
 * Walks the renderers under the scene's roots, collects each as usual, and then adds one sample
 * for each surface, detail and shadow shape it could use, whatever its distance from the camera,
 * so that each combination has a batch in the frame.
 */
#include "platform/render/rehearsal.h"

#include "platform/render/frame.h"
#include "platform/render/scatter.h"
#include "platform/scene/scene.h"

namespace brindlemoor::render {
namespace {

template <class Model>
void addModel(Frame& frame, const Model& model, std::span<const Mat4> bones = {}) {
  if (!model.mesh) return;
  // A zero matrix folds every vertex into one point, so the sample covers nothing.
  const auto addSample = [](Batch& batch) { batch.instances.emplace_back(Mat4(0), colors::white); };
  const auto addSurfaces = [&](const MeshPtr& shape) {
    for (int slot = 0; shape && slot < shape->slotCount(); ++slot) {
      addSample(frame.surfaces.find(*shape, shape->slot(slot), Look(*model.sharedMaterial(slot)), bones));
    }
  };
  addSurfaces(model.mesh);
  for (const Detail& detail : model.details) addSurfaces(detail.mesh);
  if (model.castsShadow)
    addSample(frame.casters.whole(shadowShape(model.mesh, model.details, model.shadowMesh), bones));
}

void addSamples(Frame& frame, Renderer& renderer) {
  static const Mat4 anyBone(1);
  // A renderer makes its meshes when it is first collected.
  renderer.collect(frame);
  // Must be asked before MeshRenderer, which it derives from; otherwise skinned meshes would be
  // sampled without bones.
  if (const auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&renderer)) {
    addModel(frame, *skinned, {&anyBone, 1});
  } else if (const auto* rigid = dynamic_cast<MeshRenderer*>(&renderer)) {
    addModel(frame, *rigid);
  } else if (const auto* scatter = dynamic_cast<ScatterRenderer*>(&renderer)) {
    addModel(frame, *scatter);
  } else {
    // Anything else is taken to draw sprites, and gets one of no size.
    frame.spritesOf(*renderer.sharedMaterial()).add(frame.eye, {}, {}, colors::white);
  }
}

}  // namespace

void addSamplesOfScene(Frame& frame) {
  for (const scene::Object* root : scene::roots()) {
    for (const Ref<Renderer>& renderer : root->getAllInChildren<Renderer>()) {
      scene::guarded(&*renderer, [&] { addSamples(frame, *renderer); });
    }
  }
}

}  // namespace brindlemoor::render
