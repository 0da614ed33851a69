/*
 * Turns a race in a level's data into a course of gates, opponents and a finish. `readPlan` first
 * works out every place and heading as a `Plan`, and `layOut` then builds the objects from it, so
 * one layout serves both a race built with its level and one built later. The gates form a chain:
 * each hands its sign on to the next, and the last passes racers to the `race_result`. Opponents
 * stand still until their hidden movers, which the starter holds, are switched on.
 */
#include "scenes/tasks/field_race.h"

#include "art/effects.h"
#include "art/props/family_props.h"
#include "art/sound/sounds.h"
#include "art/valley/valley.h"
#include "modes/race/field_race.h"
#include "platform/animal/ai.h"
#include "scenes/gameplay/riders.h"

namespace brindlemoor::scenes {
namespace {

constexpr float laneWidth = 2.2f, gateWidth = 11;

// The order matters: `readPlan` casts an index into its list of names to this type, and
// `addOpponent` uses the value as an index into its bodies. A new runner needs the same place in
// all three.
enum class Runner { Goat, Sheep, Mare, Neighbour };

/// A race as its file has it, so that Free mode can lay it out long after the file was read.
struct Plan {
  struct Opponent {
    Runner is;
    float speed;
    Pose start;
    std::vector<Vec3> way;
  };

  Pose start;
  std::vector<Pose> gates;  ///< The last is the finish.
  std::vector<Opponent> opponents;
  Ref<scene::Object> markers;
};

// Turns each gate halfway between the way in and the way out. A course that comes in along (0, 0,
// 1) and leaves along (1, 0, 0) gets a gate facing (1, 0, 1), at 45 degrees to both. The two
// directions are normalized before they are added, or the longer leg would pull the gate its way.
std::vector<Pose> readGates(const LevelBuilder& level, const data::Node& list, Vec3 start) {
  std::vector<Vec3> spots{start};
  for (const data::Node& spot : list.list()) spots.push_back(level.point(spot));
  // The start is counted here, so fewer than two spots means an empty list. Later code relies on
  // this when it takes `front()` and `back()` of the gates.
  if (spots.size() < 2) list.expected("at least the finish");
  std::vector<Pose> gates;
  for (std::size_t i = 1; i < spots.size(); ++i) {
    const Vec3 in = math::normalized(math::flat(spots[i] - spots[i - 1]));
    const Vec3 out = i + 1 < spots.size() ? math::normalized(math::flat(spots[i + 1] - spots[i])) : in;
    gates.push_back({spots[i], math::lookRotation(in + out)});
  }
  return gates;
}

Plan readPlan(const LevelBuilder& level, const data::Node& entry) {
  Plan plan{.start = {level.pose(entry).position}, .markers = level.stage.hud.markers};
  plan.gates = readGates(level, entry["gates"], plan.start.position);
  plan.start.rotation = math::lookRotation(math::flat(plan.gates.front().position - plan.start.position));
  for (const data::Node& opponent : entry["against"].list()) {
    if (plan.opponents.size() == 2) opponent.fail("there are lanes for only two opponents");
    // The first opponent gets the lane on the right and the second the one on the left, which
    // leaves the middle for the player.
    const Vec3 lane = math::right * (plan.opponents.empty() ? laneWidth : -laneWidth);
    const auto inLane = [&](const Pose& line, float beyond = 0) {
      return level.onGround(line.position + line.rotation * (lane + math::forward * beyond));
    };
    std::vector<Vec3> way{inLane(plan.start)};
    for (const Pose& gate : plan.gates) {
      const std::vector<Vec3> stretch = level.route(way.back(), inLane(gate));
      // Each stretch sets out from the point that `way` already ends with, so its first point is
      // skipped.
      way.insert(way.end(), stretch.begin() + 1, stretch.end());
    }
    // Eight past the finish, so that the runner goes right through the trigger there instead of
    // stopping at it.
    way.push_back(inLane(plan.gates.back(), 8));
    plan.opponents.push_back({Runner(opponent["is"].oneOf({"goat", "sheep", "mare", "neighbour"})),
                              opponent["speed"].within(1, 11).number(),
                              {way.front(), plan.start.rotation},
                              way});
  }
  if (plan.opponents.empty()) entry["against"].expected("at least one opponent");
  return plan;
}

scene::Object& addAt(scene::Object& course, std::string name, const Pose& pose) {
  scene::Object& object = course.addChild(std::move(name));
  object.setPose(pose);
  return object;
}

/// Lets a runner run while its own object is active, so that the runner can be seen waiting at the line.
struct Mover : scene::Component {
  explicit Mover(animal::WaypointRunner& runner) : runner(runner) { runner.setEnabled(false); }
  void onEnable() override { runner->setEnabled(true); }
  void onDisable() override {
    if (runner) runner->setEnabled(false);
  }

  Ref<animal::WaypointRunner> runner;
};

/// Its last child is its hidden mover.
scene::Object& addOpponent(scene::Object& course, const Plan::Opponent& opponent) {
  constexpr art::Species bodies[] = {art::Species::Goat, art::Species::Sheep, art::Species::Mare,
                                     art::Species::Stallion};
  const art::Species species = bodies[int(opponent.is)];
  scene::Object& body = addAt(course, "Opponent", opponent.start);
  body.setTag(opponent.is == Runner::Goat ? tags::secondOpponent : tags::opponent);
  if (opponent.is == Runner::Neighbour) {
    art::dressHorse(body, species, art::racerLook(2), art::Tack::Reins);
    addRider(body, art::Person::Neighbour);
  } else {
    art::dressAnimal(body, species);
  }
  addLegs(body, species);
  auto& runner = body.add<animal::WaypointRunner>();
  runner.waypoints = opponent.way;
  runner.speed = opponent.speed;
  // Must stay the last child added, since `layOut` takes `children().back()` for the mover.
  addHiddenChild(body, "Mover").add<Mover>(runner);
  return body;
}

/// A gate on the course. The player must take them in order, so the finish hears of nobody who has cut one out.
class Gate : public scene::Component {
 public:
  Ref<scene::Object> sign;  ///< Active while this is the gate to make for.
  Ref<Gate> next;
  Ref<scene::Object> finish;  ///< For the last gate.

 private:
  // Opponents are reported whatever the sign shows. The player counts only while the sign is up:
  // with two gates and a finish, riding from the first gate straight to the finish does nothing,
  // because the second gate still has the sign.
  void onTriggerEnter(scene::Object& other) override {
    if (!other.hasTag(tags::animal)) return report(other);
    if (!sign->activeSelf()) return;
    // Taken down before the report, so that riding back through the gate doesn't count twice.
    sign->setActive(false);
    report(other);
    if (!next) return;
    next->sign->setActive(true);
    GameManager::Instance->playSound(art::sound(art::Sound::Checkpoint));
  }

  void report(scene::Object& racer) {
    if (finish) finish->deliverTrigger(scene::Contact::Enter, racer);
  }
};

/// Gives the first gate's sign.
scene::Object& addGates(scene::Object& course, const Plan& plan, race_result& result) {
  // Built from the finish backwards, so that each gate can be given its `next` at once. An empty
  // `next` marks the finish within the loop, and after the loop `next` is the first gate.
  Ref<Gate> next;
  for (auto pose = plan.gates.rbegin(); pose != plan.gates.rend(); ++pose) {
    scene::Object& object = addAt(course, "Gate", *pose);
    // Wider than it looks, so that a near miss counts.
    object.add<physics::BoxCollider>(Vec3(gateWidth + 5, 8, next ? 5 : 1), math::up * 2.0f, physics::Role::Trigger);
    auto& gate = object.add<Gate>();
    gate.sign = addHiddenChild(object, "RaceFlag");
    art::addBeacon(gate.sign->addChild("Beacon"));
    LevelBuilder::addMarker(*plan.markers, *gate.sign, next ? "🚩" : "🏁");
    gate.next = next;
    if (next) {
      for (const float side : {-0.5f, 0.5f}) {
        const Vec3 foot = art::valley().onGround(object.toWorld(math::right * gateWidth * side));
        scene::Object& pennant = addAt(object, "Pennant", {foot, pose->rotation});
        art::addPennant(pennant);
        // Solid as drawn: the pole from the ground up, and the flag that it flies.
        pennant.add<physics::CapsuleCollider>(0.12f, 2.3f, math::up * 1.15f).blocksCameras = true;
        pennant.add<physics::BoxCollider>(Vec3(0.9f, 0.6f, 0.2f), Vec3(0.45f, 1.8f, 0.1f)).blocksCameras = true;
      }
    } else {
      gate.finish = result.object();
      art::addFinishArch(object, gateWidth);
      for (const float side : {-0.5f, 0.5f}) {
        object.add<physics::CapsuleCollider>(0.2f, 5.9f, Vec3(gateWidth * side, 2.95f, 0)).blocksCameras = true;
      }
    }
    next = gate;
  }
  return *next->sign;
}

/// Lays a race out under `course`. Switching `lineUp` on starts it.
race_result& layOut(scene::Object& course, scene::Object& lineUp, const Plan& plan) {
  auto& result = addAt(course, "Finish", plan.gates.back()).add<race_result>();
  result.Particles = {theme::hidden(addAt(course, "Confetti", plan.gates.back()))};
  art::addConfetti(*result.Particles.front());

  auto& starter = addHiddenChild(course, "Starter").add<RaceStarter>();
  starter.screenneversleep = true;
  for (const Plan::Opponent& opponent : plan.opponents) {
    scene::Object& body = addOpponent(course, opponent);
    const Ref<scene::Object> mover = body.children().back();
    starter.Opponents.push_back(mover);
    if (opponent.is == Runner::Goat) std::tie(result.goat, result.ai_GOAT) = std::pair(Ref(body), mover);
    if (opponent.is == Runner::Sheep) std::tie(result.sheep, result.ai_SHEEP) = std::pair(Ref(body), mover);
  }
  starter.ifgoatandsheep = result.goatandsheep = result.goat && result.sheep;
  starter.Goat = result.goat;
  starter.Sheep = result.sheep;

  auto& setUp = lineUp.add<RaceTriggger>();
  setUp.PlayerRespawnPos = addAt(course, "Start", plan.start);
  // Both are hidden until the line-up brings them on, so no gate takes the player before the race.
  setUp.EnableObject = {starter.object(), addGates(course, plan, result)};
  return result;
}

}  // namespace

Step tasks::dash(LevelBuilder& level, const data::Node& entry) {
  const Plan plan = readPlan(level, entry);
  scene::Object &course = level.add("Course"), &lineUp = addHiddenChild(level.root, "dash");
  layOut(course, lineUp, plan);
  // A hidden course appears only with its line-up; otherwise it can be seen, opponents and all,
  // before the race begins.
  course.setActive(!entry["hidden"].flag(false));
  whenShown(lineUp, [&course] { course.setActive(true); });
  level.here = plan.gates.back().position;
  return {lineUp, {}, true};
}

void sections::optionalDash(LevelBuilder& level, const data::Node& section) {
  const Plan plan = readPlan(level, section);
  auto& spawner = level.add("RaceObject").add<RaceObject>();
  spawner.RaceObjectPos = level.add("RaceObjectPos", plan.start);
  // The plan is captured by value, because the course is laid out after this function has
  // returned.
  spawner.raceObjectPrefab = {"Course", [plan](scene::Object& course) {
                                // The course is its own line-up here, so the race starts as soon
                                // as it is active.
                                race_result& result = layOut(course, course, plan);
                                result.IsfreeMode = true;
                                result.RaceObject_ = course;
                              }};
}

}  // namespace brindlemoor::scenes
