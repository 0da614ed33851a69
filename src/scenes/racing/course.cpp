/*
 * Reads the `line` of a level's file into a course and furnishes it. The Course constructor
 * lengthens an art::Line as it goes through the entries, so the distances it stores depend on
 * their order. Those distances are later turned back into places, here for the coins and in the
 * arena and race sections for jumps, hurdles and stands. The remaining functions add what both
 * venues share, such as stands, crowd noise and the chase camera.
 */
#include "scenes/racing/course.h"

#include "art/effects.h"
#include "art/venues/fittings.h"
#include "art/venues/grandstand.h"
#include "presentation/audience_flash.h"
#include "presentation/sound.h"
#include "scenes/tasks/basics.h"
#include "world/camera/small_cameras.h"

namespace brindlemoor::scenes {
namespace {

/// Over the valley's camera, which follows nobody here, and over the finish camera.
constexpr int chasePriority = 2;

// The tag test lets the player's horse set off the clip and leaves out the opponents, which
// opponents.cpp tags differently. The component disables itself in the same call that plays the
// clip.
class TouchSound : public scene::Component {
 public:
  explicit TouchSound(audio::Clip clip) : clip(std::move(clip)) {}

 private:
  void onTriggerEnter(scene::Object& other) override {
    if (!other.hasTag(tags::animal)) return;
    GameManager::Instance->playSound(clip);
    setEnabled(false);
  }

  audio::Clip clip;
};

}  // namespace

// Sorts entries by whether they lengthen the line. `from` is read before an entry is added, so in
// a list of a straight of 50 and then a jump, the straight is stored as 0 to 50 among the legs,
// and the jump as 50 to 50 among the features.
Course::Course(const data::Node& list, const std::vector<std::string_view>& known) {
  for (const data::Node& item : list.list()) {
    const data::Node entry = item.single();
    const std::string& kind = entry.key();
    const float from = line.length();
    if (kind == "straight") {
      line.addStraight(entry["metres"].within(1, 300).number());
    } else if (kind == "left" || kind == "right") {
      line.addBend(entry["by"].within(5, 270).number() * (kind == "left" ? -1 : 1),
                   entry["radius"].within(8, 300).number());
    } else if (std::ranges::count(known, kind) == 0) {
      entry.fail(fmt::format("expected one of the kinds straight, left, right, {}", fmt::join(known, ", ")));
    }
    (line.length() > from ? legs : features).push_back({entry, from, line.length()});
  }
  if (legs.empty()) list.expected("at least one straight or bend");
}

std::vector<Course::Entry> Course::all(std::string_view kind) const {
  std::vector<Entry> found = features;
  std::erase_if(found, [kind](const Entry& entry) { return entry.node.key() != kind; });
  return found;
}

float sideOf(const data::Node& word) { return float(word.oneOf({"left", "middle", "right"}) - 1); }

art::Going goingOf(const data::Node& section) { return art::Going(section["going"].oneOf({"turf", "dirt"}, 0)); }

art::Season seasonOf(const data::Node& section) {
  return art::Season(section["season"].oneOf({"spring", "summer", "autumn"}, 1));
}

void addCourseCoins(const LevelBuilder& level, const Course& course, float aside) {
  constexpr float count = 4;
  scene::Object& coins = level.add("Coins");
  for (const Course::Entry& leg : course.legs) {
    if (!leg.node["coins"]) continue;
    // Dividing by two more than the count keeps the row clear of the leg's ends, and the cap keeps
    // it together on a long leg. A leg of 30 gives gaps of 5, with coins 2.5 and 7.5 either side
    // of its middle; one of 60 gives gaps of 6, not 10.
    const float side = sideOf(leg.node["coins"]), gap = std::min((leg.to - leg.from) / (count + 2), 6.0f);
    for (float i = 0; i < count; ++i) {
      addPickUpCoin(coins, course.line.point(leg.middle() + gap * (i - (count - 1) / 2), side * aside));
    }
  }
}

scene::Object& addStand(scene::Object& parent, const Pose& pose, int number) {
  scene::Object& stand = parent.addChild("Grandstand", pose.position, pose.rotation);
  auto& cameras = stand.add<AudienceFlash>();
  cameras.audiencePlane = art::addGrandstand(stand, art::festive(2 * number));
  cameras.flashPrefab = {"Flash", [](scene::Object& flash) { art::addCameraFlash(flash); }};
  cameras.flashesPerBurst = 2;
  cameras.burstInterval = 0.2f + 0.03f * float(number);
  cameras.maxScale = 2.2f;
  return stand;
}

void addCrowdNoise(scene::Object& parent) {
  auto& source = parent.addChild("CrowdNoise").add<audio::Source>();
  source.clip = art::sound(art::Sound::CrowdLoop);
  source.loop = true;
  source.volume = 0;
  // Asked anew each frame, so that the loop follows the sound setting when it changes in the
  // middle of a level.
  everyFrame(source.object(), [&source] { source.volume = isSoundOn() ? 1 : 0; });
}

void soundOnTouch(scene::Object& object, const audio::Clip& clip) { object.add<TouchSound>(clip); }

camera_rig::FreeLook& addChaseCamera(scene::Object& parent, scene::Object& horse, float distance, float height) {
  scene::Object& eye = parent.addChild("ChaseCamera");
  auto& camera = eye.add<render::Camera>();
  camera.priority = chasePriority;
  camera.setEnabled(false);
  auto& rig = eye.add<camera_rig::FreeLook>();
  rig.target = horse;
  rig.xAxis = {};
  rig.lens.farClipPlane = camera.farClip;
  rig.distance = distance;
  rig.lookHeight = art::barrierHeight + 0.25f;
  rig.swingRate = 4;
  auto& pitch = eye.add<CameraYControl>();
  pitch.freeLookCam = rig;
  pitch.yAxisValue = height;
  return rig;
}

}  // namespace brindlemoor::scenes
