/*
 * Resets the skybox, ambient light and fog switch, while fogColor and fogDensity keep their last
 * values.
 */
#include "platform/render/environment.h"

namespace brindlemoor::render {

void Environment::reset() {
  skybox = nullptr;
  ambientIntensity = 1;
  fog = false;
}

}  // namespace brindlemoor::render
