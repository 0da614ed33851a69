#include "art/mesh_cache.h"

#include <unordered_map>

#include "platform/scene/service.h"

namespace brindlemoor::art {
namespace {

struct MeshCache : scene::Service {
  /// Once the backend has its copy of a mesh, only the bounds and the indices are still read.
  void onPhase(scene::Phase phase) override {
    if (phase != scene::Phase::Commit) return;
    std::erase_if(notUploaded, [](const std::shared_ptr<render::Mesh>& mesh) {
      if (!mesh->gpu.handle) return false;
      mesh->bounds();
      mesh->vertices = std::vector<render::Vertex>();
      return true;
    });
  }

  std::vector<std::shared_ptr<render::Mesh>> notUploaded;
  std::unordered_map<std::string, render::MeshPtr> meshes;
  std::unordered_map<std::string, render::MaterialPtr> materials;
};

}  // namespace

render::MeshPtr cachedMesh(const std::string& name, const MeshRecipe& recipe) {
  MeshCache& cache = scene::service<MeshCache>();
  render::MeshPtr& mesh = cache.meshes[name];
  if (!mesh) {
    MeshBuilder builder;
    recipe(builder);
    mesh = cache.notUploaded.emplace_back(std::make_shared<render::Mesh>(*builder.build()));
  }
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
