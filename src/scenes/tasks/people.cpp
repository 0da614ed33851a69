/*
 * Puts people into a level, dressed and perhaps holding a tool, and seats a rider on the horse. A
 * person is either set to work through an animation component or given a zone in which to greet
 * the player. The rider is registered by name, and a level with mounting needs that done before
 * its mount task is built.
 */
#include "scenes/tasks/people.h"

#include "scenes/gameplay/riders.h"
#include "world/tasks/task_point.h"
#include "world/utility/stagehands.h"

namespace brindlemoor::scenes {
namespace {

// These are set as bools on the animator and not played as states, so setToWork doesn't check them
// against its states.
constexpr std::string_view lastingWork[] = {"holdwalk", "hammer", "axe", "Clean"};

/// Starts a state, or work that lasts as long as its bool is set.
void setToWork(scene::Object& person, const data::Node& work) {
  const Ref<animation::Animator> animator = person.get<animation::Animator>();
  const bool isState = std::ranges::find(lastingWork, work.text()) == std::end(lastingWork);
  if (isState && !animator->hasState(work.text())) work.expected("a state of a person");
  auto& start = person.add<HorseAnimation>();
  start.Animator_ = animator;
  start.AnimBool = work.text();
  start.AnimaitonClip = isState;
  start.booltype = true;
}

/// Waves whenever the player comes near.
struct Greeter : scene::Component {
  // The zone belongs to a child of the person, so the wave is played on the parent.
  void onTriggerEnter(scene::Object& other) override {
    if (isFarmerOrAnimal(other)) playState(object().parent(), art::personStates::wave);
  }
};

}  // namespace

// The names must keep the order of art::Person, as the index is cast to it.
art::Person personOf(const data::Node& name) {
  return art::Person(name.oneOf({"farmer", "neighbour", "rider", "townswoman", "townsman", "mayor"}, 0));
}

scene::Object& addPerson(const LevelBuilder& level, const Pose& pose, art::Who who, std::optional<art::Tool> tool) {
  scene::Object& person = level.add("person", pose);
  art::dressPerson(person, who);
  if (tool) art::addTool(person, *tool);
  return person;
}

scene::Object& things::person(LevelBuilder& level, const data::Node& entry) {
  std::optional<art::Tool> tool;
  if (entry["holds"]) tool = art::Tool(entry["holds"].oneOf({"hammer", "axe", "can", "blower", "basket", "crate"}));
  const art::Who who(personOf(entry["is"]), entry["silks"].within(0, art::silkCount - 1).integer(0));
  scene::Object& person = addPerson(level, level.pose(entry), who, tool);
  // Someone at work doesn't greet, so a wave can't break into the work.
  if (entry["does"]) {
    setToWork(person, entry["does"]);
  } else {
    scene::Object& earshot = person.addChild("Earshot");
    LevelBuilder::addZone(earshot, 24);
    earshot.add<Greeter>();
  }
  return person;
}

void sections::rider(LevelBuilder& level, const data::Node& section) {
  // Only candidate 0 can be ridden, so the section is refused for the others.
  if (GameManager::candidateFor(level.stage.mode, level.stage.id) != 0) section.fail("the foal carries no rider");
  level.named["rider"] = addRider(*level.stage.animal, personOf(section));
}

}  // namespace brindlemoor::scenes
