/*
 * Builds the valley into a scene and probes it with paths, rays and walking characters, so that
 * what riders, cameras and navigation meet agrees with the plan's places. The ValleyFile tests
 * skip the scene and work from the data file: they sow reeds from it, or spoil one entry and
 * expect an error that names the line. ValleyMadeOnThreads is the ValleyLand fixture under another
 * name.
 */
#include "art/valley/valley.h"

#include <fstream>
#include <sstream>

#include "art/valley/plants.h"
#include "art/valley/scenery.h"
#include "platform/data/data.h"
#include "platform/navigation/mesh.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "support/game_test.h"

namespace brindlemoor {
namespace {

class ValleyLand : public GameTest {
 protected:
  ValleyLand() {
    valley.build(scene::create("Valley"));
    step();
  }

  /// Walks a horse-sized character in a straight line, and says where it ends up.
  Vec3 walk(Vec3 from, Vec3 direction, float metres) {
    scene::Object& walker = scene::create("walker");
    walker.setPosition(valley.onGround(from));
    auto& body = walker.add<physics::CharacterController>(0.6f, 1.8f);
    // Each quarter metre forwards comes with a quarter metre down, which holds the walker to
    // ground that falls away. The direction should be level and of length 1, or the distance comes
    // out wrong.
    for (float gone = 0; gone < metres; gone += 0.25f) body.move((direction - math::up) * 0.25f);
    // Switched off so that it doesn't stand in the way of later walks in the same test, some of
    // which start at the same spot.
    walker.setActive(false);
    return walker.position();
  }

  art::Valley& valley = art::valley();
};

TEST_F(ValleyLand, EveryPlaceCanBeWalkedToFromTheYard) {
  for (const art::Place& place : valley.places()) {
    if (place.name == "river.deep") continue;
    const navigation::Path path = navigation::findPath(valley.place("yard").position, place.position);
    // Has to stop the test here, because back() on an empty list below would be undefined.
    ASSERT_FALSE(path.corners.empty()) << place.name;
    EXPECT_TRUE(path.complete) << place.name;
    EXPECT_THAT(path.corners.back(), IsNear(place.position, 0.8f)) << place.name;
  }
}

TEST_F(ValleyLand, EveryPlaceStandsOnSolidGroundWithTheRoomItPromises) {
  for (const art::Place& place : valley.places()) {
    // The ray starts two metres up and is three long, so it finds ground down to one metre below
    // the place.
    const auto ground = physics::raycast(place.position + math::up * 2.0f, -math::up, 3);
    ASSERT_TRUE(ground) << place.name;
    EXPECT_NEAR(ground->point.y, place.position.y, 0.05f) << place.name;
    for (float yaw = 0; yaw < 360; yaw += 3) {
      // Stops a tenth of a metre short of the promised room, so an obstacle right at its edge is
      // allowed.
      const Vec3 edge = valley.onGround(place.position + math::heading(yaw) * (place.room - 0.1f));
      const auto hit = physics::linecast(place.position + math::up * 0.7f, edge + math::up * 0.7f);
      // Rising ground may cut the line between the two raised ends, and that isn't an obstacle.
      if (!hit || hit->object->name() == "Terrain") continue;
      ADD_FAILURE() << place.name << " has an obstacle " << hit->distance << " m away at " << yaw;
      // One report is enough for a place; its other directions would mostly repeat it.
      break;
    }
  }
}

TEST_F(ValleyLand, WalkersCrossTheRiverByTheFordOrTheBridge) {
  const navigation::Path path =
      navigation::findPath(valley.place("river").position, valley.place("neighbour.pasture").position);
  ASSERT_TRUE(path.complete);
  for (std::size_t i = 1; i < path.corners.size(); ++i) {
    // Samples each stretch at fifty points, because the corners alone could lie on dry land with
    // deep water between them.
    for (float share = 0; share < 1; share += 0.02f) {
      const Vec3 point = valley.onGround(math::lerp(path.corners[i - 1], path.corners[i], share));
      // Where there is no water the level falls back to the ground's own height, which gives a
      // depth of 0.
      ASSERT_LT(valley.waterLevel(point).value_or(point.y) - point.y, 0.8f);
    }
  }
  EXPECT_TRUE(valley.waterLevel(valley.place("ford").position));
  EXPECT_FALSE(valley.waterLevel(valley.place("bridge").position));
  EXPECT_THAT(walk(valley.place("bridge.west").position, math::right, 36),
              IsNear(valley.place("bridge.east").position, 1.5f));
}

TEST_F(ValleyLand, NobodyLeavesItOrIsKeptInTheWater) {
  for (float yaw = 0; yaw < 360; yaw += 15) {
    const Vec3 end = walk(valley.place("lane.mill").position, math::heading(yaw), 260);
    EXPECT_TRUE(valley.contains(end)) << yaw;
    // A walker that had dropped through the ground would end well below it; the tenth of a metre
    // allows for contact.
    EXPECT_GT(end.y, valley.groundHeight(end) - 0.1f) << yaw;
  }
  // Two opposite headings out of the deepest place, each of which must reach a dry spot within
  // twelve metres.
  for (const float yaw : {90.0f, 270.0f}) {
    EXPECT_FALSE(valley.waterLevel(walk(valley.place("river.deep").position, math::heading(yaw), 12))) << yaw;
  }
}

TEST_F(ValleyLand, CamerasKnowItsBuildingsAsWalls) {
  for (const char* name : {"barn", "house", "stable", "cave.end"}) {
    const art::Place& place = valley.place(name);
    const auto hit = physics::raycast(place.position + math::up * 2.0f, math::heading(place.facing), 12);
    ASSERT_TRUE(hit) << name;
    EXPECT_TRUE(hit->object->hasTag("Wall")) << name;
  }
}

TEST_F(ValleyLand, CamerasMeetTheLeavesOfEveryKindOfTreeThatRidersPassBeneath) {
  std::vector<Vec3> around;
  for (int x = -1; x <= 1; ++x) {
    for (int y = -1; y <= 1; ++y) {
      for (int z = -1; z <= 1; ++z) {
        // Leaves out the centre, which has no direction to normalise. The other 26 points of the
        // cube remain.
        if (x || y || z) around.push_back(glm::normalize(Vec3(x, y, z)));
      }
    }
  }
  int kinds = 0;
  for (const Ref<art::Trees>& trees : scene::findAll<art::Trees>()) {
    // A kind without copies isn't counted, so the total at the end fails if some kind grows
    // nowhere in the valley.
    if (!trees->copies) continue;
    ++kinds;
    int copies = 0;
    render::ScatterRenderer::forEachCopy(trees->copies, [&](const Mat4& matrix) {
      // Tests the first 30 copies of a kind. The return leaves only this callback, so the
      // remaining copies are still visited but do nothing.
      if (++copies > 30) return;
      for (const auto& [centre, radii] : art::crownOf(trees->kind)) {
        for (const Vec3& out : around) {
          // At 0.98 of the radii the point lies just inside the crown's surface. The 1 in the
          // fourth component makes the matrix apply the tree's position too.
          const Vec3 leaf = matrix * Vec4(centre + out * radii * 0.98f, 1);
          ASSERT_TRUE(physics::isBlocked(leaf, 0.01f, physics::Against::Sight))
              << int(trees->kind) << " " << leaf.x << " " << leaf.y << " " << leaf.z;
        }
      }
      // A rider's head beneath the boughs keeps the camera that follows it no lower than elsewhere.
      const Vec3 beneath = matrix * Vec4(1.2f, 1.8f, 0, 1);
      EXPECT_EQ(physics::isBlocked(beneath, 0.3f, physics::Against::Sight),
                physics::isBlocked(beneath, 0.3f, physics::Against::Obstacles));
    });
  }
  EXPECT_EQ(kinds, art::treeKinds);
}

/// Its colliders and its navigation mesh are made on several threads at once.
using ValleyMadeOnThreads = ValleyLand;

TEST_F(ValleyMadeOnThreads, KeepsEachKindOfSolidInItsOwnColliderAndTheWaysRoundThem) {
  const art::Place& barn = valley.place("barn");
  const auto wall = physics::raycast(barn.position + math::up * 2.0f, math::heading(barn.facing), 12);
  ASSERT_TRUE(wall);
  EXPECT_EQ(wall->object->name(), "Walls");
  // Cast from ten metres above the river, the ray has to pass the water and stop at its bed.
  const auto post = physics::raycast(valley.place("river.deep").position + math::up * 10.0f, -math::up, 20);
  ASSERT_TRUE(post);
  EXPECT_EQ(post->object->name(), "Terrain");
  const navigation::Path path = navigation::findPath(barn.position, valley.place("neighbour.pasture").position);
  EXPECT_TRUE(path.complete);
}

using ValleyFile = GameTest;

TEST_F(ValleyFile, GrowsNoReedsInTheClearGroundRoundAPlace) {
  const art::Landscape land(art::Plan(data::load("valley.yaml")));
  const std::vector<render::Placement> reeds = art::sowCover(land, art::Cover::Reeds);
  // Some places lie at the shore, where reeds grow right up to their clearings.
  int atTheEdge = 0;
  for (const art::Plan::Spot& place : land.plan.places) {
    int inside = 0;
    for (const render::Placement& reed : reeds) {
      // Measured on the ground plane, since a site holds only two coordinates and height must not
      // add to the distance.
      const float away = glm::distance(Vec2(reed.position.x, reed.position.z), place.site.at);
      inside += away < place.room;
      // Counts reeds in the three metres outside a clearing. One reed may count for several
      // places.
      atTheEdge += away >= place.room && away < place.room + 3;
    }
    EXPECT_EQ(inside, 0) << place.name;
  }
  // Shows that reeds do grow beside clearings; with none sown at all, the zero counts above would
  // mean nothing.
  EXPECT_GT(atTheEdge, 3);
}

TEST_F(ValleyFile, IsRefusedWithTheLineOfItsMistake) {
  std::stringstream shipped;
  shipped << std::ifstream(setup.dataFolder / "valley.yaml").rdbuf();
  struct Case {
    std::string right, wrong, message;
  };
  // Each case swaps the first occurrence of the right text for a wrong one in a new copy of the
  // shipped file, so mistakes never pile up.
  for (const auto& [right, wrong, message] : {
           Case{"kind: silo", "kind: castle", "castle"},
           {"ford.west: {at: [19, 51]", "ford.west: {at: [19]", "at"},
           {"ford.west: {at: [19, 51]", "ford.west: {at: [19, -130]", "outside the boundary"},
           {"kind: silo,", "kind: silo, colour: red,", "colour"},
           {"spacing: 12", "spacing: 0", "spacing"},
           {"[[-60, -48], [-60, -32], [-79, -32]]", "[[-60, -48]]", "at least 2 points"},
       }) {
    SCOPED_TRACE(wrong);
    std::string text = shipped.str();
    const std::size_t at = text.find(right);
    // Fails when the shipped file no longer holds the text to be spoiled, instead of replacing at
    // a position that doesn't exist.
    ASSERT_NE(at, std::string::npos);
    const auto line = 1 + std::count(text.begin(), text.begin() + long(at), '\n');
    text.replace(at, right.size(), wrong);
    EXPECT_THAT([&] { art::Valley(data::parse(text, "valley.yaml")); },
                testing::ThrowsMessage<data::Error>(testing::AllOf(
                    testing::HasSubstr("valley.yaml:" + std::to_string(line) + ":"), testing::HasSubstr(message))));
  }
}

}  // namespace
}  // namespace brindlemoor
