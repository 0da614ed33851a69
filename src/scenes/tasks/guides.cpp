/*
 * Builds the steps in which a guide leads the way, and the trails and riders that go with them.
 * While the level is built, each leg appends a stop to the guide's waypoints and leaves a hidden
 * set-off object and a hidden arrival object. In play, showing the set-off starts the guide, and
 * showing the arrival halts it and runs a pause that brings on what follows. Legs of one guide
 * share its waypoint list, so they must be added in the order they are travelled. Trails use the
 * same scheme: a walker stays switched off until the trail starts.
 */
#include "scenes/tasks/guides.h"

#include "art/props/family_props.h"
#include "platform/animation/animator.h"
#include "presentation/footprints.h"
#include "scenes/gameplay/riders.h"
#include "scenes/tasks/basics.h"
#include "world/camera/small_cameras.h"
#include "world/movers/guide.h"
#include "world/player/controls.h"
#include "world/tasks/checkpoints.h"
#include "world/tasks/guide_checkpoint.h"
#include "world/utility/switchers.h"

namespace brindlemoor::scenes {
namespace {

constexpr float guideZoneWidth = 2, printInterval = 0.4f;

// The position in the list is cast to the enum, so the words must stay in the order of
// `art::Track`. Without a word it is 0, hooves.
art::Track trackOf(const data::Node& name) { return art::Track(name.oneOf({"hooves", "paws", "boots"}, 0)); }

// Tilts each print to the slope it lies on. The ground is sampled one metre either side of the
// spot along both axes, so each rise is over 2 metres, which is the 2 in the normal. Ground that
// climbs 1 metre to the right gives (-1, 2, 0), a tilt of about 27 degrees.
scene::Template footprint(art::Track track, std::function<float(Vec3)> groundHeight) {
  return {"Footprint", [track, groundHeight](scene::Object& print) {
            const Vec3 spot = print.position();
            const auto rise = [&](Vec3 way) { return groundHeight(spot + way) - groundHeight(spot - way); };
            const Vec3 normal = glm::normalize(Vec3(-rise(math::right), 2, -rise(math::forward)));
            // The tilt is applied after the print's own rotation, so the print keeps the heading
            // it was made with.
            print.setRotation(math::fromTo(math::up, normal) * print.rotation());
            art::addTrack(print, track);
          }};
}

/// Lays a trail to `end` once it is switched on: from `start`, or without one from the player.
scene::Object& addTrail(LevelBuilder& level, art::Track track, Ref<scene::Object> start, Vec3 end, float speed) {
  scene::Object& trail = level.add("footprints");
  auto& printer = trail.add<FootPrint_Instan>();
  printer.FootPrint = footprint(track, level.groundHeight);
  printer.heightAdjustment = 0.07f;
  printer.changep = bool(start);
  printer.newposition = start;
  printer.NavObj = trail.addChild("Walker");

  // With no radius and with high acceleration and turning speed the walker keeps close to the
  // route at an even pace: at 4.5 metres a second it is up to speed in about 0.11 seconds.
  auto& agent = printer.NavObj->add<navigation::Agent>();
  agent.radius = 0;
  agent.acceleration = 40;
  agent.angularSpeed = 900;
  agent.setEnabled(false);
  auto& walk = printer.NavObj->add<NavMeshMove>();
  // The walker must be able to get there, or it would print for ever.
  walk.Destination = trail.addChild("End", level.onGround(level.route(level.here, end).back()));
  // As far as the walker gets between two prints: 1.8 metres at a speed of 4.5.
  walk.StoppingDistance = speed * printInterval;
  walk.speed = speed;
  walk.setEnabled(false);
  return trail;
}

/// One stretch of a guide's way.
struct Leg {
  scene::Object& setOff;
  AI_bot_checkpoint& stop;
  /// Switched on when the guide gets there; it then waits for the next leg.
  scene::Object& arrival;
};

// Builds a whole leg but starts nothing. It leaves `level.here` alone, so callers can still read
// where the leg began, and the route of a trail is worked out from there.
Leg addLeg(LevelBuilder& level, const data::Node& entry) {
  Patrolling_AI_Bot& guide = guideOn(level.thing(entry["who"]));
  const Pose end = level.pose(entry);
  const float speed = entry["speed"].within(0.5, 12).number(4.5f);
  // The braces run from left to right, and the second one appends this leg's stop to the guide's
  // waypoints. The look-up of the previous stop further down counts on that.
  const Leg leg{addHiddenChild(level.root, entry.key()), addGuideStop(level, guide, end),
                addHiddenChild(level.root, "Arrival")};
  leg.stop.Nextchkpoint = leg.arrival;
  leg.stop.runon_checkpoint = speed > 6;
  if (entry["facing"]) {
    leg.stop.lookat_ = true;
    // A target 100 metres off makes the direction to it nearly the wanted facing, wherever in its
    // zone the guide halts: a metre to the side turns it by about 0.6 degrees.
    leg.stop.lookatobject = level.add("Outlook", {end.position + end.rotation * math::forward * 100.0f});
  }
  if (const data::Node state = entry["does"]) {
    // Checked while the level is built, so that a misspelt state is reported against its entry and
    // not met in play.
    if (!guide.get<animation::Animator>()->hasState(state.text())) state.expected("a state of the guide");
    leg.stop.ActionAnim = state.text();
  }

  // This leg's stop is already last in the list, so the one before it belongs to the previous leg.
  // On the first leg the list has one entry and there is none; on the third it is the second
  // entry.
  const Ref<scene::Object> lastStop = guide.waypoints.size() > 1 ? guide.waypoints.end()[-2] : nullptr;
  // Switches the old stop off before the new one on, so the two are not active together. The speed
  // is set here because legs share one agent, and each may have its own.
  whenShown(leg.setOff, [&guide, &stop = leg.stop.object(), lastStop, speed] {
    if (lastStop) lastStop->setActive(false);
    stop.setActive(true);
    guide.get<navigation::Agent>()->speed = speed;
    guide.start = true;
    guide.setEnabled(true);
  });
  whenShown(leg.arrival, [&guide] { guide.start = false; });
  if (entry["leaves"]) {
    // The trail starts from the guide and runs at 0.8 of his speed, 3.6 for 4.5, so the prints
    // appear behind him. As a child of the set-off it stays off until the leg begins.
    scene::Object& trail = addTrail(level, trackOf(entry["leaves"]), guide.object(), end.position, speed * 0.8f);
    trail.setParent(&leg.setOff);
  }
  return leg;
}

/// Has the leg's arrival switch the entry's things after its `seconds`, and gives what does it.
ON_OFF_AFTER_TIME& addPause(LevelBuilder& level, const Leg& leg, const data::Node& entry) {
  auto& pause = leg.arrival.add<ON_OFF_AFTER_TIME>();
  // An entry with an action waits 3.5 seconds by default, which leaves time for it to be seen;
  // others hand on at once.
  pause.time_ = entry["seconds"].within(0, 30).number(entry["does"] ? 3.5f : 0);
  pause.OnItems_end = level.things(entry["show"]);
  pause.OffItems_end = level.things(entry["hide"]);
  return pause;
}

}  // namespace

// Returns the guide that is already there, so that several entries for the same figure extend one
// list of waypoints.
Patrolling_AI_Bot& guideOn(scene::Object& dressed) {
  if (const auto guide = dressed.get<Patrolling_AI_Bot>()) return *guide;
  dressed.setTag(tags::guide);
  // One that grazed or roamed has its collider already.
  const auto grazed = dressed.get<physics::CapsuleCollider>();
  auto& collider = grazed ? *grazed : dressed.add<physics::CapsuleCollider>(0.5f, 1.8f, math::up * 0.9f);
  collider.blocksCharacters = false;
  // Characters may pass through the guide's legs, but not through its length.
  const auto animator = dressed.get<animation::Animator>();
  if (const auto species = animator ? art::speciesOf(*animator) : std::nullopt) collider.setBody(limbsOf(*species));
  dressed.getOrAdd<navigation::Agent>().angularSpeed = 200;
  auto& guide = dressed.add<Patrolling_AI_Bot>();
  guide.MainModel = dressed;
  guide.stoping_distance = 0.4f;
  guide.start = true;
  // `start` is already true, so this is what holds a new guide back until the set-off of his first
  // leg enables him.
  guide.setEnabled(false);
  return guide;
}

// The stop is hidden until its leg sets off. Waypoints keep the order of the calls.
AI_bot_checkpoint& addGuideStop(LevelBuilder& level, Patrolling_AI_Bot& guide, const Pose& pose) {
  scene::Object& stop = theme::hidden(level.add("GuideStop", pose));
  LevelBuilder::addZone(stop, guideZoneWidth);
  guide.waypoints.emplace_back(stop);
  return stop.add<AI_bot_checkpoint>();
}

// The next step joins the things that the pause shows, so it begins when the guide has arrived and
// waited, wherever the player is. `level.here` stays as it was.
Step tasks::send(LevelBuilder& level, const data::Node& entry) {
  const Leg leg = addLeg(level, entry);
  ON_OFF_AFTER_TIME& pause = addPause(level, leg, entry);
  return {leg.setOff, [&pause](scene::Object& next) { pause.OnItems_end.emplace_back(next); }};
}

// Ends when the player reaches the guide, not when the guide arrives. The pause shows a meeting
// zone at the stop, 14 metres wide by default, and that zone removes the marker and leads to the
// next step.
Step tasks::follow(LevelBuilder& level, const data::Node& entry) {
  const Leg leg = addLeg(level, entry);
  const std::string icon = entry["icon"].text("🐴");
  // The marker goes with the guide, and stays where it waits for a player who has fallen behind.
  scene::Object& marker = addHiddenChild(level.thing(entry["who"]), "Marker");
  level.addMarker(marker, icon);
  whenShown(leg.setOff, [&marker] { marker.setActive(true); });

  scene::Object& meeting = theme::hidden(level.add("Meeting", leg.stop.object().pose()));
  LevelBuilder::addZone(meeting, entry["width"].within(1, 30).number(14));
  auto& catchUp = meeting.add<Camera_chkpoint>();
  catchUp.Timetaken = catchUp.AfterTasktaken = 0;
  catchUp.OffItems = {marker};
  addPause(level, leg, entry).OnItems_end.emplace_back(meeting);
  // Moved after the leg is built, since its trail is routed from the old place. Later steps start
  // from the meeting.
  level.here = meeting.position();
  return {leg.setOff, stepOf(catchUp).leadTo, true};
}

// The farewell: the controls go, a camera follows the guide, and the empty second member of the
// step means that nothing is chained after it.
Step tasks::seeOff(LevelBuilder& level, const data::Node& entry) {
  const Vec3 from = level.here;
  const Leg leg = addLeg(level, entry);
  leg.stop.success = leg.stop.IsSuccess = true;
  scene::Object& guide = level.thing(entry["who"]);
  const Vec3 end = leg.stop.object().position();
  // It takes up the guide where he sets off and rides behind him at one height, which clears the highest ground.
  render::Camera& view = level.addView(entry["view"], from + math::up * 1.5f, math::yawOf(from - end), 6, 3);
  // Starts with the ground at the end and takes the highest point of the route. If that is 5, the
  // camera rides at 8 throughout.
  float highest = level.groundHeight(end);
  for (const Vec3& point : level.route(from, end)) highest = std::max(highest, level.groundHeight(point));
  auto& follow = view.object().add<SmoothCameraFollow>();
  follow.target = guide;
  follow.height = highest + 3;
  follow.y = -1.5f;
  whenShown(leg.setOff, [&view] {
    Controls::Instance->Hide();
    view.object().setActive(true);
  });
  level.driver.Path_Camera = view;
  level.driver.AI_player_Camera = addSuccessCamera(guide, 1.25f).get<render::Camera>();
  return {leg.setOff, {}, true};
}

scene::Object& things::footprints(LevelBuilder& level, const data::Node& entry) {
  Ref<scene::Object> start;
  if (entry["from"]) start = level.add("TrailStart", {level.point(entry["from"])});
  const art::Track track = trackOf(entry["of"]);
  // Hooves print at a speed of 6, paws and boots at 4.5.
  return addTrail(level, track, start, level.point(entry["to"]), track == art::Track::Hooves ? 6 : 4.5f);
}

// The same trail as the thing, but hidden, so that printing waits for the step's turn.
Step tasks::tracks(LevelBuilder& level, const data::Node& entry) {
  scene::Object& trail = theme::hidden(things::footprints(level, entry));
  auto& handOn = trail.add<on_off_items>();
  return {trail, [&handOn](scene::Object& next) { handOn.OnItems_end = {next}; }};
}

scene::Object& things::rider(LevelBuilder& level, const data::Node& entry) {
  const art::Person person = art::Person(entry["is"].oneOf({"farmer", "neighbour"}));
  scene::Object& horse = level.add("rider", level.pose(entry));
  // The looks are counted from one: the farmer's horse gets look 1 and the neighbour's look 2.
  art::dressHorse(horse, art::Species::Stallion, art::racerLook(int(person) + 1), art::Tack::Reins);
  addRider(horse, person);
  return horse;
}

}  // namespace brindlemoor::scenes
