#pragma once

#include "platform/render/renderer.h"
#include "platform/scene/scene.h"

namespace brindlemoor {

/// Cameras flashing in a crowd.
class AudienceFlash : public scene::Component {
 public:
  Ref<render::MeshRenderer> audiencePlane;  ///< The flashes lie over its mesh.
  scene::Template flashPrefab;
  int flashesPerBurst = 10;
  float burstInterval = 0.3f;
  float flashDuration = 0.2f;
  float minScale = 1;
  float maxScale = 3;

 private:
  void onFirstFrame() override;
  scene::Routine flashForEver();
  void spawnFlash();
  Vec3 pointOnPlane();
  scene::Routine fadeAway(Ref<scene::Object> flash);

  math::Random random{1};
};

}  // namespace brindlemoor
