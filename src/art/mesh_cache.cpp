#include "art/mesh_cache.h"

#include <unordered_map>

#include "platform/scene/service.h"

namespace brindlemoor::art {
namespace {

struct MeshCache : scene::Service {
  void onPhase(scene::Phase phase) override {
    if (phase != scene::Phase::Commit) return;
    std::erase_if(notUploaded, [](const std::weak_ptr<render::Mesh>& waiting) {
      const std::shared_ptr<render::Mesh> mesh = waiting.lock();
      if (!mesh) return true;
      if (!mesh->gpu.handle) return false;
      mesh->release();
      return true;
    });
  }

  std::vector<std::weak_ptr<render::Mesh>> notUploaded;
  std::unordered_map<std::string, render::MeshPtr> meshes;
  std::unordered_map<std::string, render::MaterialPtr> materials;
};

}  // namespace

render::MeshPtr forDrawingOnly(render::Mesh mesh) {
  const auto shared = std::make_shared<render::Mesh>(std::move(mesh));
  scene::service<MeshCache>().notUploaded.push_back(shared);
  return shared;
}

render::MeshPtr forDrawingOnly(const MeshRecipe& recipe) {
  MeshBuilder builder;
  recipe(builder);
  return forDrawingOnly(*builder.build());
}

render::MeshPtr cachedMesh(const std::string& name, const MeshRecipe& recipe) {
  render::MeshPtr& mesh = scene::service<MeshCache>().meshes[name];
  if (!mesh) mesh = forDrawingOnly(recipe);
  return mesh;
}

render::MaterialPtr cachedMaterial(const std::string& name, const render::Material& material) {
  render::MaterialPtr& shared = scene::service<MeshCache>().materials[name];
  if (!shared) shared = render::share(material);
  return shared;
}

render::MeshRenderer& addMesh(scene::Object& object, std::string name, MeshRecipe recipe,
                              render::MaterialPtr material) {
  auto& renderer = object.add<Deferred<render::MeshRenderer>>(nullptr, std::move(material));
  renderer.prepare = [name = std::move(name), recipe = std::move(recipe)](render::MeshRenderer& self) {
    if (!self.mesh) self.mesh = cachedMesh(name, recipe);
  };
  return renderer;
}

}  // namespace brindlemoor::art
