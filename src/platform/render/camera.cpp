/*
 * Keeps the cameras that are switched on in a list, picks the one that draws, and converts between
 * world, screen and clip space. onEnable and onDisable maintain the list that main() searches. The
 * conversions share spread(), so a pixel's direction agrees with where the picture puts a point.
 */
#include "platform/render/camera.h"

#include "platform/scene/service.h"

namespace brindlemoor::render {
namespace {

struct LiveCameras : scene::Service {
  std::vector<Camera*> inOrderOfSwitchingOn;
};

std::vector<Camera*>& liveCameras() { return scene::service<LiveCameras>().inOrderOfSwitchingOn; }

}  // namespace

Ref<Camera> Camera::main() {
  Camera* best = nullptr;
  for (Camera* camera : liveCameras()) {
    // Equality lets the later one win: priorities 0, 5, 5 give the third.
    if (!best || camera->priority >= best->priority) best = camera;
  }
  return best;
}

void Camera::onEnable() { liveCameras().push_back(this); }

void Camera::onDisable() { std::erase(liveCameras(), this); }

Vec2 Camera::spread() const {
  const Vec2 screen = screenSize();
  return Vec2(screen.x / screen.y, 1) * std::tan(math::radians(fieldOfView / 2));
}

Vec3 Camera::worldToViewport(Vec3 point) const {
  const Vec3 seen = glm::conjugate(object().rotation()) * (point - object().position());
  // A point level with the camera has no projection and would divide by zero.
  if (seen.z == 0) return {0.5f, 0.5f, 0};
  return {Vec2(seen) / (spread() * seen.z) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::worldToScreen(Vec3 point) const { return worldToViewport(point) * Vec3(screenSize(), 1); }

Vec3 Camera::screenToDirection(Vec2 pixel) const {
  return object().rotation() * glm::normalize(Vec3((pixel / screenSize() * 2.0f - 1.0f) * spread(), 1));
}

Mat4 Camera::viewProjection() const {
  Mat4 view = glm::mat4_cast(glm::conjugate(object().rotation()));
  view[3] = view * Vec4(-object().position(), 1);
  const Vec2 half = spread();
  Mat4 projection(0);
  projection[0][0] = 1 / half.x;
  projection[1][1] = 1 / half.y;
  // With w set to the depth, the near plane lands at -1 and the far plane at 1.
  projection[2][2] = (farClip + nearClip) / (farClip - nearClip);
  projection[2][3] = 1;
  projection[3][2] = -2 * farClip * nearClip / (farClip - nearClip);
  return projection * view;
}

}  // namespace brindlemoor::render
