/*
 * Checks that the follow camera stays behind its horse, out of solid things and far enough back,
 * on open land, among trees, in a passage and under a roof. The fixture ties one rig to one horse;
 * tests lay the land, move the horse and step, then judge the camera by its position, by where
 * parts of the horse fall in the view, and by physics queries around the lens. View coordinates
 * run from 0 to 1 across the picture, so bounds such as 0.05 and 0.95 are margins at its edges.
 */
#include "platform/camera_rig/free_look.h"

#include "platform/animal/animal.h"
#include "platform/render/camera.h"
#include "support/ground_test.h"

namespace brindlemoor::camera_rig {
namespace {

class FreeLookRig : public GroundTest {
 protected:
  FreeLookRig() { rig.target = horse.object(); }
  Vec3 offset() const { return camera.object().position() - horse.object().position(); }

  animal::Animal& horse = scene::create("horse").add<animal::Animal>();
  render::Camera& camera = scene::create("camera").add<render::Camera>();
  FreeLook& rig = camera.object().add<FreeLook>();
};

TEST_F(FreeLookRig, SwingsInBehindARunningHorseKeepingItInViewAndCutsOnATeleport) {
  layLand(200);
  rig.lens.fieldOfView = 45;
  step();
  EXPECT_EQ(camera.fieldOfView, 45);
  horse.moveTowards(math::right);
  for (int frame = 0; frame < 300; ++frame) {
    step();
    const Vec3 hooves = camera.worldToViewport(horse.object().position());
    ASSERT_NEAR(hooves.x, 0.5f, 0.15f);
    ASSERT_GT(hooves.y, 0.05f);
  }
  // The horse runs towards +x, so behind it is -x.
  EXPECT_THAT(math::normalized(math::flat(offset())), IsNear(-math::right, 0.03f));

  horse.stop();
  horse.object().setPose({{-50, 0, 0}, math::euler(0, 180, 0)});
  // One step is all it gets, so a camera that swung round would still be on its way. Turned by 180
  // degrees the horse faces -z, which puts the camera on the +z side.
  step();
  EXPECT_THAT(math::flat(offset()), IsNear(math::forward * rig.distance, 0.3f));
}

TEST_F(FreeLookRig, StaysOutOfWallsAndHills) {
  layLand(60, {block({0, 0, -3.5f}, {6, 6, 1})}, [](Vec3 point) { return std::max(point.x - 10, 0.0f) * 0.8f; });
  step();
  // The wall's near face is at z = -3, and the camera stops half a metre in front of it.
  EXPECT_NEAR(offset().z, -2.5f, 0.2f);

  horse.object().setPose({{10, 0, 0}, math::euler(0, -90, 0)});
  step();
  EXPECT_GT(offset().x, 5);
  // The ground climbs 0.8 m per metre beyond x = 10, so 5 m behind the horse it is already 4 m
  // high.
  EXPECT_GT(camera.object().position().y, land->heightAt(camera.object().position()) + camera.nearClip);
}

TEST_F(FreeLookRig, DucksUnderACrownThatOnlyCamerasMeetAndRisesOverTheBackAgainstAWall) {
  layLand(60, {block({0, 0, -1.3f}, {6, 6, 0.4f})});
  // With a radius of 2 the crown hangs down to 2.3 m, across the usual way from the horse to the
  // camera.
  scene::Object& crown = objectAt({20, 4.3f, -3}, "crown");
  auto& leaves = crown.add<physics::SphereCollider>(2.0f);
  leaves.blocksCharacters = false;
  leaves.blocksCameras = true;
  horse.object().setPosition({20, 0, 0});
  run(1);
  const Vec3 anchor = horse.object().position() + math::up * rig.lookHeight;
  EXPECT_GT(glm::distance(camera.object().position(), anchor), 5.5f);
  EXPECT_FALSE(physics::isBlocked(camera.object().position(), camera.nearClip, physics::Against::Sight));

  // With a wall close behind, it looks down over the horse rather than from inside it.
  horse.object().setPosition({});
  run(1);
  EXPECT_GT(camera.object().position().y, rig.lookHeight + 0.3f);
  // The wall's near face is at z = -1.1, so the camera has not slipped through it to gain
  // distance.
  EXPECT_GT(camera.object().position().z, -1.1f);
}

/// Trees as the valley's are for cameras: a trunk that stops everyone, and a crown that only cameras meet.
void plantTrunk(Vec3 foot) { scene::create("trunk").add<physics::CapsuleCollider>(0.5f, 4, foot + math::up * 2.0f); }
void hangCrown(Vec3 centre, float radius) {
  scene::Object& crown = scene::create("crown");
  crown.setPosition(centre);
  auto& leaves = crown.add<physics::SphereCollider>(radius);
  leaves.blocksCharacters = false;
  leaves.blocksCameras = true;
}

TEST_F(FreeLookRig, AmongTreesKeepsItsDistanceAndAClearViewOfTheWholeHorse) {
  struct Case {
    const char* name;
    std::function<void(Vec3)> plant;  ///< Around a horse that stands there facing +z.
  };
  const std::vector<Case> cases{
      {"a trunk right behind",
       [](Vec3 at) {
         plantTrunk(at + Vec3{0, 0, -3});
       }},
      {"two trunks side by side",
       [](Vec3 at) {
         plantTrunk(at + Vec3{-0.8f, 0, -3.5f}), plantTrunk(at + Vec3{0.8f, 0, -3.5f});
       }},
      {"a trunk under a crown that hangs low over the view",
       [](Vec3 at) {
         // The crown reaches down to 4 - 2.2 = 1.8 m.
         plantTrunk(at + Vec3{0, 0, -3}), hangCrown(at + Vec3{0, 4, -5.5f}, 2.2f);
       }},
      {"a crown too low to look beneath",
       [](Vec3 at) {
         // This one leaves only 3.2 - 1.9 = 1.3 m beneath it.
         hangCrown(at + Vec3{0, 3.2f, -5}, 1.9f);
       }},
  };
  layLand(200);
  struct Scene {
    scene::Object* horse;
    FreeLook* rig;
  };
  std::vector<Scene> scenes;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // The horses stand at x = -60, -20, 20 and 60, far enough apart for one run to serve all four
    // cases.
    const Vec3 at{40.0f * float(i) - 60, 0, 40};
    scene::Object& horse = objectAt(at, "horse");
    FreeLook& rig = scene::create("camera").add<render::Camera>().object().add<FreeLook>();
    rig.target = horse;
    cases[i].plant(at);
    scenes.push_back({&horse, &rig});
  }
  run(2);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    const scene::Object& horse = *scenes[i].horse;
    const render::Camera& view = *scenes[i].rig->object().get<render::Camera>();
    const Vec3 eye = view.object().position(), anchor = horse.position() + math::up * scenes[i].rig->lookHeight;
    EXPECT_GT(glm::distance(eye, anchor), 4.5f);
    // Tries a ball around the middle of the near plane, since anything solid there would be seen
    // cut open.
    EXPECT_FALSE(
        physics::isBlocked(eye + view.object().forward() * view.nearClip, view.nearClip, physics::Against::Everything));
    EXPECT_FALSE(physics::linecast(eye, anchor, physics::Against::Sight));
    // Hooves, ears, chest and tail.
    for (const Vec3& part : {Vec3{0, 0, 0}, Vec3{0, 2.2f, 0}, Vec3{0, 1.2f, 1.1f}, Vec3{0, 1.2f, -1.1f}}) {
      const Vec3 seen = view.worldToViewport(horse.position() + part);
      EXPECT_TRUE(seen.x > 0.05f && seen.x < 0.95f && seen.y > 0.05f && seen.y < 0.95f) << seen.x << " " << seen.y;
    }
  }
}

TEST_F(FreeLookRig, TrottingThroughAWoodItStaysBackFromTheHorseAndKeepsItInView) {
  layLand(200);
  // A winding ride through trunks three metres apart, with none on the ride itself.
  const auto ride = [](float z) { return 4 * std::sin(z / 4); };
  for (float x = -15; x <= 15; x += 3) {
    for (float z = -12; z <= 80; z += 3) {
      // Every other row is shifted by half the spacing, so its trunks stand in the gaps of its
      // neighbours.
      const float across = x + (int(z) % 6 == 0 ? 1.5f : 0.0f);
      // A trunk's radius is 0.5 m, so keeping its middle 1.1 m off leaves 0.6 m free on either
      // side of the ride, measured along x.
      if (std::abs(across - ride(z)) > 1.1f) plantTrunk({across, 0, z});
    }
  }
  horse.object().setPosition({ride(0), 0, 0});
  step();
  for (int frame = 0; frame < 60 * 12; ++frame) {
    const Vec3 at = horse.object().position();
    // Steers for the point of the ride 3 m further along z, worked out anew in each frame, so that
    // the horse follows the bends.
    horse.moveTowards(Vec3{ride(at.z + 3), 0, at.z + 3} - at, 4);
    step();
    // The camera gets the first 60 frames to settle before it is judged.
    if (frame < 60) continue;
    const scene::Object& eye = camera.object();
    const Vec3 anchor = at + math::up * rig.lookHeight;
    ASSERT_GT(glm::distance(eye.position(), anchor), 4) << frame;
    ASSERT_FALSE(physics::isBlocked(eye.position() + eye.forward() * camera.nearClip, camera.nearClip,
                                    physics::Against::Everything))
        << frame;
    const Vec3 hooves = camera.worldToViewport(horse.object().position());
    ASSERT_TRUE(hooves.x > 0.1f && hooves.x < 0.9f && hooves.y > 0.05f) << frame;
  }
  // A horse stuck against a trunk would make the checks above easy to meet, so it must also have
  // got somewhere.
  EXPECT_GT(horse.object().position().z, 30);
}

TEST_F(FreeLookRig, BesideTheWallOfACaveItLooksAlongThePassageAndFollowsAHorseThatRidesOn) {
  // A passage 9.6 m wide and 7 high that runs along z.
  layLand(200, {block({-7.8f, 0, 0}, {6, 9, 60}), block({7.8f, 0, 0}, {6, 9, 60}), block({0, 7, 0}, {22, 4, 60})});
  const Vec3 anchorHeight = math::up * rig.lookHeight;
  for (const float side : {-1.0f, 1.0f}) {
    SCOPED_TRACE(side);
    // Close to one wall and facing the other, with the rock a couple of metres behind its tail.
    horse.object().setPose({{side * 3, 0, -10}, math::euler(0, side > 0 ? -90 : 90, 0)});
    // On the second pass the camera is still where the first ride ended, so it is cut to the new
    // place.
    rig.snap();
    run(1.5f);
    const scene::Object& eye = camera.object();
    // There is no room for this distance straight behind the horse. The next two checks settle how
    // it is won: not by climbing, as the view may dip less than 20 degrees, but by looking within
    // 35 degrees of the passage, in either direction.
    EXPECT_GT(glm::distance(eye.position(), horse.object().position() + anchorHeight), 4.5f);
    EXPECT_LT(-eye.forward().y, std::sin(glm::radians(20.0f)));
    EXPECT_GT(std::abs(eye.forward().z), std::cos(glm::radians(35.0f)));

    // Ridden on along the view, it keeps behind the horse and its distance.
    const Vec3 way = math::flat(eye.forward());
    for (int frame = 0; frame < 150; ++frame) {
      horse.moveTowards(way);
      step();
    }
    EXPECT_GT(glm::distance(eye.position(), horse.object().position() + anchorHeight), 4.5f);
    // The eye is a reference and has moved with the camera, while way is a copy from before the
    // ride. A dot product of 0.9 allows about 26 degrees between them.
    EXPECT_GT(glm::dot(math::normalized(math::flat(horse.object().position() - eye.position())), way), 0.9f);
  }
}

TEST_F(FreeLookRig, UnderARoofClosesInPastAnEnemyThatWalksThroughTheLens) {
  layLand(60);
  run(1);
  const Vec3 eye = camera.object().position();
  // A roof just above the camera, and an enemy whose body is taller than the room under it.
  scene::create("roof").add<physics::BoxCollider>(Vec3{6, 0.3f, 5}, eye + math::up * 0.95f);
  scene::Object& wolf = scene::create("wolf");
  wolf.setPosition({-5, 0, eye.z + 0.8f});
  // The body reaches up to 1.2 + 2.75 = 3.95 m. It passes 0.8 m in front of the old eye with a
  // radius of 1.5, so it covers that place, and the roof's underside 0.8 m above bars the way up.
  wolf.add<physics::CapsuleCollider>(1.5f, 5.5f, math::up * 1.2f);
  // 100 frames of 0.1 m take the wolf from x = -5 to 5, right across the view.
  for (int frame = 0; frame < 100; ++frame) {
    wolf.setPosition(wolf.position() + math::right * 0.1f);
    step();
    const scene::Object& lens = camera.object();
    ASSERT_FALSE(physics::isBlocked(lens.position() + lens.forward() * camera.nearClip, camera.nearClip,
                                    physics::Against::Everything))
        << frame;
  }
}

}  // namespace
}  // namespace brindlemoor::camera_rig
