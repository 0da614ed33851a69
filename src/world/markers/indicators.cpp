/*
 * Small marker behaviours: a routine enables its marker after a delay, an arrow turns toward its
 * target at a smoothed rate, and a line takes the positions of its points when its first frame
 * comes.
 */
#include "world/markers/indicators.h"

#include "platform/render/line.h"
#include "world/markers/icon_show.h"

namespace brindlemoor {

scene::Routine enable_indicator::showLater() {
  co_await seconds(Showtime);
  if (Target) Target->setEnabled(true);
}

void checkpoint_Line::onFirstFrame() { drawLineThrough(object(), points); }

void Target::onFrame() {
  if (!target) return;
  const Vec3 way = math::flat(target->position() - object().position());
  // Below about 3 cm of level distance there is no dependable direction, so the arrow keeps its
  // rotation.
  if (glm::dot(way, way) < 0.001f) return;
  object().setRotation(math::slerp(object().rotation(), math::lookRotation(way), rotationSpeed * time::delta()));
}

void drawLineThrough(scene::Object& lineObject, const scene::Objects& points) {
  std::vector<Vec3>& line = lineObject.get<render::LineRenderer>()->points;
  line.clear();
  for (const Ref<scene::Object>& point : points) {
    if (point) line.push_back(point->position());
  }
}

}  // namespace brindlemoor
