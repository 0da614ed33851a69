#include "scenes/water.h"

#include "presentation/looping_tweens.h"

namespace brindlemoor::scenes {
namespace {

/// Texture widths a second: the ripples drift slowly downstream.
constexpr Vec2 riverFlow{0.011f, 0.03f};
/// The streaks of the waterfall run down its sheet, whose texture runs upwards.
constexpr Vec2 fallFlow{0, -1.1f};

}  // namespace

void letWaterFlow(scene::Object& valley) {
  if (const Ref<scene::Object> water = valley.find("Water")) water->add<WaterFlowScroller>().flowSpeed = riverFlow;
  for (scene::Object* child : valley.children()) {
    if (child->name() == "waterfall") child->add<WaterFlowScroller>().flowSpeed = fallFlow;
  }
}

}  // namespace brindlemoor::scenes
