/*
 * Photographs the splash scene, which needs a restart of its own because topics begin in an empty
 * world.
 */
#include "flow/names.h"
#include "playtest/pictures/studio.h"

namespace brindlemoor::playtest {
namespace {

const PictureTopic topic("title", [](Studio& studio) {
  studio.restart(scene_names::splash);
  studio.run(1);
  studio.save("screen");
});

}  // namespace
}  // namespace brindlemoor::playtest
