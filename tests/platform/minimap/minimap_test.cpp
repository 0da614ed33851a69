/*
 * Places markers around a player on a map of range 50 and checks which show up, and where.
 */
#include "platform/minimap/minimap.h"

#include "support/ground_test.h"

namespace brindlemoor::minimap {
namespace {

using MinimapMarkers = GroundTest;

TEST_F(MinimapMarkers, ShowAboutThePlayerWhileActiveAndClampToTheRim) {
  Minimap& map = make<Minimap>();
  Minimap::Instance->player = objectAt({10, 0, 10});
  map.range = 50;
  // (35 - 10) / 50 = 0.5; the height of 9 plays no part. The next marker is 210 away, which is 4.2
  // ranges, and is pulled in to 1. Its twin that doesn't clamp is left out, as are the two
  // inactive ones.
  objectAt({35, 9, 10}).add<Marker>();
  objectAt({10, 0, -200}).add<Marker>();
  objectAt({10, 0, -200}).add<Marker>().clampsToRim = false;
  objectAt({}).add<Marker>().active = false;
  objectAt({}).add<Marker>().object().setActive(false);

  std::vector<Vec2> places;
  for (const Minimap::Blip& blip : map.blips()) places.push_back(blip.place);
  EXPECT_THAT(places, testing::ElementsAre(Vec2(0.5f, 0), Vec2(0, -1)));

  map.player = nullptr;
  EXPECT_EQ(map.toMap({35, 0, 10}), Vec2(0.5f, 0)) << "the map stays where the player was last seen";
}

}  // namespace
}  // namespace brindlemoor::minimap
