#pragma once

#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace brindlemoor {
class GameManager;
}

namespace brindlemoor::scenes {

/// The farmer whom the player walks. His children are his success camera, the bar over his head, and his model.
scene::Object& addFarmer(GameManager& driver, const Pose& pose);
scene::Object& modelOf(const scene::Object& farmer);

/// A hidden camera that orbits him.
render::Camera& addOrbitCamera(scene::Object& farmer);

}  // namespace brindlemoor::scenes
