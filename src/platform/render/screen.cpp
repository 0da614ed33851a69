/*
 * Holds the screen size in a scene service, with each side at least 1: (0, 600) becomes (1, 600).
 */
#include "platform/render/screen.h"

#include "platform/scene/service.h"

namespace brindlemoor::render {
namespace {

struct Screen : scene::Service {
  Vec2 size{1280, 720};
};

}  // namespace

Vec2 screenSize() { return scene::service<Screen>().size; }

void setScreenSize(Vec2 size) { scene::service<Screen>().size = glm::max(size, Vec2(1)); }

}  // namespace brindlemoor::render
