// Laps of an oval with a herd. Its members count as animals, so they keep to lanes that touch only the jump zones.

#include "world/player/herd.h"

#include "art/props/family_props.h"
#include "platform/animal/ai.h"
#include "scenes/tasks/basics.h"
#include "scenes/tasks/outings.h"
#include "world/tasks/checkpoints.h"
#include "world/utility/stagehands.h"

namespace brindlemoor::scenes {
namespace {

constexpr int canter = 2;
constexpr float gateWidth = 4, degreesBetweenGates = 45, degreesBetweenWaypoints = 10, fenceHalfWidth = 8;
/// How far the herd runs on from where it is when the player passes the last gate, so that it does not stand in the
/// player's way to what comes next.
constexpr float degreesRunOn = 40;

/// Angles on it run clockwise from its north end, and count on from lap to lap.
struct Oval {
  /// On the middle line, or some metres outside it, facing along it. Its height is the middle's.
  Pose at(float angle, float outside = 0) const {
    const Quat along = math::lookRotation(math::heading(angle + 90) * radii);
    return {middle + math::heading(angle) * radii - along * math::right * outside, along};
  }
  /// The angle of a point that is nearest to an earlier one.
  float angleOf(Vec3 point, float before) const {
    return before + math::deltaAngle(before, math::yawOf((point - middle) / radii));
  }

  Vec3 middle, radii;
};

/// Keeps a member of the herd beside the player: it hangs back for one who lags, and stretches out to catch up.
class KeepAbreast : public scene::Component {
 public:
  Oval oval;
  float angle = 0, playerAngle = 0;
  float lead = 0;  ///< Degrees.

 private:
  void onFrame() override {
    constexpr float degreesToStandstill = 12;
    angle = oval.angleOf(object().position(), angle);
    playerAngle = oval.angleOf(GameManager::Instance->Player->position(), playerAngle);
    const float pace = std::min(1 + (playerAngle + lead - angle) / degreesToStandstill, 1.3f);
    get<animal::Animal>()->speedMultiplier = std::max(pace, 0.4f);
    const auto runner = get<animal::WaypointRunner>();
    runner->setEnabled(pace > (runner->enabled() ? 0.25f : 0.5f));
  }
};

struct Course {
  Pose at(float angle, float outside = 0) const {
    const Pose pose = oval.at(angle, outside);
    return {level.onGround(pose.position), pose.rotation};
  }

  LevelBuilder& level;
  Oval oval;
  float start, end;
};

KeepAbreast& addMember(const Course& course, int index) {
  struct Place {
    float lane, lead;
    art::Species species;
  };
  using enum art::Species;
  constexpr Place places[] = {
      {4.6f, 6, Mare}, {-4.6f, 9, Stallion}, {6.4f, 12, Stallion}, {-6.4f, 15, Mare}, {4.6f, 16, Foal}};
  const auto [lane, lead, species] = places[index];
  scene::Object& horse = course.level.add("HerdMember", course.at(course.start + lead, lane)).setTag(tags::animal);
  art::dressHorse(horse, species, art::racerLook(index + 1));
  addLegs(horse, species);
  horse.add<CanJump>();
  horse.add<pla>().Animation_name = art::animalStates::graze;

  auto& runner = horse.add<animal::WaypointRunner>();
  runner.setEnabled(false);
  for (float angle = course.start + degreesBetweenWaypoints; angle <= course.end + degreesRunOn;
       angle += degreesBetweenWaypoints) {
    runner.waypoints.push_back(course.at(angle + lead, lane).position);
  }
  auto& pacer = horse.add<KeepAbreast>();
  pacer.setEnabled(false);
  pacer.oval = course.oval;
  pacer.angle = pacer.playerAngle = course.start;
  pacer.lead = lead;
  return pacer;
}

/// A hedge across every lane, with the zone before it in which the herd jumps when the player does.
void addHedge(const Course& course, float angle) {
  constexpr float runUp = 7;
  const Vec3 piece = art::hedgeSize;
  for (float lane = piece.x / 2 - fenceHalfWidth; lane < fenceHalfWidth; lane += piece.x) {
    scene::Object& hedge = course.level.add("Hedge", course.at(angle, lane));
    art::addProp(hedge, "hedge");
    hedge.add<physics::BoxCollider>(piece, math::up * piece.y / 2.0f);
  }
  scene::Object& zone = course.level.add("JumpZone", course.at(angle));
  zone.add<physics::BoxCollider>(Vec3(2 * fenceHalfWidth, 6, runUp), Vec3(0, 1.5f, -runUp / 2), physics::Role::Trigger);
  zone.add<CheckJump>();
}

Camera_chkpoint& addGate(const Course& course, float angle) {
  scene::Object& point = course.level.addPoint("Gate", course.at(angle), gateWidth, angle < course.end ? "🚩" : "🏁");
  auto& gate = point.add<Camera_chkpoint>();
  gate.ActionSound = art::sound(art::Sound::Checkpoint);
  gate.Timetaken = gate.AfterTasktaken = 0;
  return gate;
}

/// The herd answers the keys, and the buttons on the screen in the same way.
void addHerdControls(const Hud& hud, scene::Object& herd, const std::vector<Ref<animal::Animal>>& members) {
  auto& sprint = herd.add<SprintAllAnimals>();
  sprint.animals = members;
  sprint.normalSpeedIndex = canter;
  auto& jump = herd.add<JumpAllAnimals>();
  jump.animals = members;
  jump.jumpState = animal::jumpStateId;

  EventTriggerListener& sprintButton = EventTriggerListener::Get(hud.sprint->object());
  sprintButton.onDown = sprint.action([&sprint] { sprint.SetSprint(true); });
  sprintButton.onUp = sprint.action([&sprint] { sprint.SetSprint(false); });
  EventTriggerListener::Get(hud.jump->object()).onDown = jump.action(&JumpAllAnimals::JumpAll);
}

}  // namespace

Step tasks::herd(LevelBuilder& level, const data::Node& entry) {
  const Vec2 size = entry["size"].within(30, 200).vec2();
  const float start = entry["start"].within(0, 360).number();
  const Course course{level,
                      {level.point(entry["at"]), {size.x / 2, 1, size.y / 2}},
                      start,
                      start + 360 * float(entry["laps"].within(1, 5).integer(1))};
  for (const float angle : entry["hedges"].within(0, 360).numbers()) addHedge(course, angle);

  Camera_chkpoint& first = addGate(course, start);
  scene::Object& setOff = addHiddenChild(level.root, "SetOff");
  first.OnItems = {setOff};
  std::vector<Ref<animal::Animal>> members;
  for (int index = 0, count = entry["count"].within(1, 5).integer(5); index < count; ++index) {
    KeepAbreast& member = addMember(course, index);
    whenShown(setOff, [&member] { member.setEnabled(true); });
    members.push_back(member.get<animal::Animal>());
  }
  addHerdControls(level.stage.hud, level.add("Herd"), members);

  Camera_chkpoint* last = &first;
  for (float angle = start + degreesBetweenGates; angle <= course.end; angle += degreesBetweenGates) {
    Camera_chkpoint& gate = addGate(course, angle);
    std::exchange(last, &gate)->NextParticle = gate.object();
    if (angle <= start + 360) addPickUpCoin(level.root, course.at(angle - 10).position);
  }
  // Past the last gate the herd no longer keeps abreast but runs on, and comes to a stand further along.
  scene::Object& runOn = addHiddenChild(level.root, "RunOn");
  last->OnItems.push_back(runOn);
  whenShown(runOn, [members] {
    for (const Ref<animal::Animal>& member : members) {
      if (!member) continue;
      member->get<KeepAbreast>()->setEnabled(false);
      member->speedMultiplier = 1;
      member->get<animal::WaypointRunner>()->setEnabled(true);
    }
  });
  return {first.object(), stepOf(*last).leadTo, true};
}

}  // namespace brindlemoor::scenes
