/*
 * Runs one endless routine that spawns a burst of flashes, waits and repeats. Each flash gets a
 * random point over the plane's mesh and a random size, and turns to the main camera if there is
 * one. It then fades in a routine of its own, so the bursts do not wait for the fades.
 */
#include "presentation/audience_flash.h"

#include "platform/render/camera.h"

namespace brindlemoor {

// The seed is the distance from the origin in whole hundredths: 12.5 units away gives 1250.
void AudienceFlash::onFirstFrame() {
  if (!audiencePlane || !flashPrefab) return log::error("Assign the audiencePlane and flashPrefab!");
  // Neighbouring stands must not flash alike.
  random = math::Random(std::uint64_t(glm::length(object().position()) * 100));
  startRoutine(flashForEver());
}

scene::Routine AudienceFlash::flashForEver() {
  while (true) {
    for (int i = 0; i < flashesPerBurst; ++i) spawnFlash();
    co_await seconds(burstInterval);
  }
}

void AudienceFlash::spawnFlash() {
  scene::Object& flash = scene::instantiate(flashPrefab, Pose{pointOnPlane()});
  if (const Ref<render::Camera> camera = render::Camera::main()) {
    flash.lookAt(camera->object().position(), audiencePlane->object().up());
  }
  flash.setLocalScale(Vec3(random.range(minScale, maxScale)));
  startRoutine(fadeAway(flash));
}

Vec3 AudienceFlash::pointOnPlane() {
  if (!audiencePlane->mesh) {
    log::error("audiencePlane needs a MeshFilter!");
    return audiencePlane->object().position();
  }
  const render::Bounds& box = audiencePlane->mesh->bounds();
  const float x = random.range(box.min.x, box.max.x), z = random.range(box.min.z, box.max.z);
  // The bounds are in the mesh's own space, so the 0.05 lift follows the plane's tilt too.
  return audiencePlane->object().toWorld({x, 0.05f, z});
}

scene::Routine AudienceFlash::fadeAway(Ref<scene::Object> flash) {
  const Ref<render::Renderer> renderer = flash->get<render::Renderer>();
  // Without a renderer the loop is skipped and the flash is destroyed at once.
  for (float t = 0; renderer && t < flashDuration;) {
    t += time::delta();
    renderer->material()->color.a = 1 - math::progress(t, flashDuration);
    co_await nextFrame();
  }
  flash->destroy();
}

}  // namespace brindlemoor
