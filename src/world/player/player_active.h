#pragma once

#include "platform/render/material.h"
#include "platform/scene/scene.h"

namespace brindlemoor {

/// Beside the level driver: the animals that a level can start with.
class PlayerActive : public scene::Component {
 public:
  Ref<scene::Object> ActivePlayer() const { return activeplayer; }

  scene::Objects Player;
  Ref<scene::Object> activeplayer;  ///< The farmer, once he has taken over.
  scene::Objects PlayerModel;
  std::vector<render::MaterialPtr> PlayerMaterial;
  int ID = 0;
};

}  // namespace brindlemoor
