/*
 * Builds meshes and materials once per name and hands the same shared one to later callers.
 * addMesh stores the name and recipe in the renderer's prepare hook, which looks the mesh up only
 * when the renderer is first drawn; cachedMesh then runs the recipe or finds the mesh already
 * made.
 */
#include "art/mesh_cache.h"

#include <unordered_map>

#include "platform/scene/service.h"

namespace brindlemoor::art {
namespace {

struct MeshCache : scene::Service {
  std::unordered_map<std::string, render::MeshPtr> meshes;
  std::unordered_map<std::string, render::MaterialPtr> materials;
};

}  // namespace

render::MeshPtr forDrawingOnly(render::Mesh mesh) {
  mesh.forDrawingOnly = true;
  return render::share(std::move(mesh));
}

render::MeshPtr forDrawingOnly(const MeshRecipe& recipe) {
  MeshBuilder builder;
  recipe(builder);
  return forDrawingOnly(*builder.build());
}

render::MeshPtr cachedMesh(const std::string& name, const MeshRecipe& recipe) {
  // operator[] puts a null pointer in for an unknown name, and that null is what marks the mesh as
  // still to be made.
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
