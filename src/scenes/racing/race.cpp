// A race: its course, its start and its finish.

#include "art/effects.h"
#include "art/sound/sounds.h"
#include "art/venues/grandstand.h"
#include "art/venues/racecourse.h"
#include "modes/race/finish_line.h"
#include "modes/race/hurdle.h"
#include "modes/race/race_mode_manager.h"
#include "modes/race/race_start.h"
#include "modes/race/ranking.h"
#include "platform/animal/player_input.h"
#include "platform/physics/character_controller.h"
#include "scenes/racing/opponents.h"
#include "scenes/racing/race_hud.h"
#include "scenes/racing/racing.h"
#include "world/cutscene/shots.h"
#include "world/player/animal_tuning.h"
#include "world/player/drive_modes.h"

namespace brindlemoor::scenes {
namespace {

using namespace theme;
using art::Sound;
using input::Key;
using physics::Role;

constexpr float canter = 9.5f, sprint = 13, wagonSprint = 11.5f;
constexpr float trackWidth = 2 * art::Racecourse::halfWidth;
/// From the middle of the track: what lies to one side of it, and the front of a stand.
constexpr float sideLane = 3.6f, standAside = 12;
/// The clock runs out this long before the quickest opponent would end the race.
constexpr float clockMargin = 0.35f;

// Gathers from the file what the opponents, hazards and clock later share. The limit of seven
// opponents matches the seven entries of `dashes` in opponents.cpp, where an eighth would make
// `dashes.at(rank)` throw, so raise both together. The pace is capped at the racehorse's sprint,
// so that the quickest opponent's average stays within the player's reach.
Field readField(const data::Node& section, const Course& course, Turnout turnout) {
  Field field{.line = course.line, .turnout = turnout};
  field.opponents = section["opponents"].within(1, turnout == Turnout::Wagon ? 4 : 7).integer();
  field.pace = section["pace"].within(5, sprint).number();
  for (const Course::Entry& hurdle : course.all("hurdle")) {
    if (turnout == Turnout::Wagon) hurdle.node.fail("a wagon cannot jump");
    field.hurdles.push_back(hurdle.from);
  }
  for (const Course::Entry& leg : course.legs) {
    // Mud belongs to a leg and lies at its middle: a leg from 100 to 160 with mud on the left
    // gives a puddle at 130 along and -3.6 aside.
    if (leg.node["mud"]) field.puddles.push_back({leg.middle(), sideOf(leg.node["mud"]) * sideLane});
  }
  return field;
}

// Five stands are fixed, two by the start and three about the finish, and those from the file
// follow, so their numbers begin at 5. The ground each stand takes up must be in `venue.reserved`
// before addRacecourse is given the venue.
void addVenue(LevelBuilder& level, const data::Node& section, const Course& course) {
  const art::Line& line = course.line;
  art::Racecourse venue{line, goingOf(section), seasonOf(section)};
  scene::Object& ground = *level.driver.RaceTrack;

  const float finish = line.length();
  std::vector<std::pair<float, float>> stands{
      {-12, -1}, {-12, 1}, {finish - 6, -1}, {finish - 6, 1}, {finish + 26, -1}};
  for (const Course::Entry& stand : course.all("stand")) stands.emplace_back(stand.from, sideOf(stand.node["on"]));
  int number = 0;
  for (const auto& [along, side] : stands) {
    // Turns the stand to face the track. Where the line's yaw is 0, a stand on the right is at 12
    // aside with a yaw of -90, and one on the left at -12 with a yaw of 90. A side of 0, from
    // `middle`, counts as right because copysign takes the sign of +0.
    const Pose pose{line.point(along, std::copysign(standAside, side)),
                    math::euler(0, line.yaw(along) - std::copysign(90.0f, side), 0)};
    addStand(ground, pose, number++);
    std::ranges::copy(art::roomForGrandstand(pose), std::back_inserter(venue.reserved));
  }
  art::addRacecourse(ground, venue);
  addCrowdNoise(ground);

  auto& spline = ground.addChild("TrackSpline").add<TrackSpline>();
  std::vector<float> corners = line.corners(8);
  // The last point lies past the finish, at the end of the run-out, so the spline still covers
  // racers that are pulling up.
  corners.push_back(finish + art::Racecourse::runOut);
  for (const float along : corners) spline.points.emplace_back(spline.object().addChild("Point", line.point(along)));
}

void addHazards(const LevelBuilder& level, const Field& field) {
  for (const float along : field.hurdles) {
    scene::Object& hurdle = level.add("Hurdle", field.line.pose(along));
    art::addHurdle(hurdle);
    // A horse may brush through the top of it.
    hurdle.add<physics::BoxCollider>(Vec3(trackWidth, art::hurdleHeight, 0.3f), Vec3(), Role::Trigger);
    hurdle.add<Hurdle>().knock = art::sound(Sound::BarKnock);
  }
  for (const auto& [along, aside] : field.puddles) {
    scene::Object& puddle = level.add("Mud", field.line.pose(along, aside));
    art::addPuddle(puddle);
    // The trigger is smaller than the puddle that is drawn, by 0.7 m at each side and 1 m at each
    // end, so that grazing the edge does not count as riding through.
    puddle.add<physics::BoxCollider>(Vec3(art::puddleSize.x - 1.4f, 0.8f, art::puddleSize.y - 2), Vec3(),
                                     Role::Trigger);
    puddle.add<WaterSlowZone>();
    soundOnTouch(puddle, art::sound(Sound::Splash));
  }
}

/// Enters the player's horse in the race, and never lets it turn so far as to run the wrong way.
void keepOnCourse(scene::Object& horse, const art::Line& line) {
  constexpr float widestAngle = 50;
  // The line is captured by value because the course it comes from is a local of the section
  // function and is gone by the time frames run. The RacerProgress is added once, when the capture
  // is made, and not on each frame.
  everyFrame(horse, [&horse, &progress = horse.add<RacerProgress>(), line] {
    const float angle = math::deltaAngle(line.yaw(progress.distanceAlongTrack), math::yawOf(horse.forward()));
    // Turns the horse back by just the excess: at 70 degrees off the line it rotates by 50 - 70 =
    // -20, and at -70 by 20.
    if (std::abs(angle) > widestAngle) horse.rotate({0, std::copysign(widestAngle, angle) - angle, 0});
  });
}

/// Fills the holder that is a racer's first child.
RotateCamera& addFinishCamera(scene::Object& horse, Vec3 place) {
  scene::Object& eye = horse.child(0);
  // `place` is relative to the horse, so subtracting it from a point 1.55 m above the horse's
  // origin gives the direction in which to look.
  eye.setLocalPose({place, math::lookRotation(math::up * 1.55f - place)});
  auto& camera = eye.add<render::Camera>();
  // Below the chase camera's 2, so this view gives way for as long as the chase camera is on.
  camera.priority = 1;
  camera.fieldOfView = 45;
  auto& cheering = eye.add<audio::Source>();
  cheering.clip = art::sound(Sound::CrowdCheer);
  cheering.setEnabled(false);
  auto& circling = eye.add<RotateCamera>();
  circling.target = horse;
  circling.setEnabled(false);
  return circling;
}

RaceModeManager& addManager(LevelBuilder& level, const Course& course) {
  scene::Object& mode = *level.driver.RaceMode;
  auto& manager = mode.add<RaceModeManager>();
  manager.PickSound = art::sound(Sound::Pick);
  manager.ConffetiSound = art::sound(Sound::Confetti);
  manager.Crowd_hooting = art::sound(Sound::CrowdCheer);
  manager.Crowd_Shock = art::sound(Sound::CrowdShock);

  // This horse is made in a wagon race too. There addPlayersWagon replaces the manager's Rider,
  // but `manager.Player` goes on referring to this one.
  const Racer player = addRacer(mode, *level.spawn, Turnout::Saddle, 0);
  manager.Player = giveToPlayer(player, canter, sprint, {1, 1.15f});
  manager.Rider = player.rider;
  addFinishCamera(player.horse, {-1.2f, 2.7f, 5.5f});
  manager.freeLook = addChaseCamera(mode, player.horse, 6, 0.53f);
  manager.RaceCamera = manager.freeLook->object();

  const RidingControls controls(player.horse, RidingControls::Steering::Gentle);
  ui::Button& sprintButton = addHoldButton(controls.canvas, "Sprint", discSprite(tone::amber, ui::Icon::Flash),
                                           thumb::sprint, {Key::LeftShift});
  controls.input.sprintButtons = {sprintButton.get<ui::PointerArea>()};
  scene::Object& streaks = addHiddenChild(mode, "SpeedStreaks");
  art::addSpeedStreaks(streaks);
  whileHeld(sprintButton, [&streaks](bool held) { streaks.setActive(held); });
  addLessons(level, course, trackWidth, controls, "sprint", sprintButton);

  manager.Controls_ui = controls.canvas;
  manager.Jumpbutton = controls.jump.object();
  manager.Jumpbutton2 = controls.secondJump.object();
  manager.Sprintbutton = sprintButton.object();
  manager.Leftbutton = controls.left.object();
  manager.Rightbutton = controls.right.object();
  return manager;
}

/// The player's wagon, which takes the racehorse's place and needs a finish of its own. Answers with its horse.
scene::Object& addPlayersWagon(LevelBuilder& level, RaceModeManager& manager, RaceStart_Mode3& start) {
  const Racer team = addRacer(manager.object(), *level.spawn, Turnout::Wagon, 0);
  animal::Animal& legs = giveToPlayer(team, canter, wagonSprint);
  manager.Rider = team.rider;
  // About as wide as the wheels, to keep them out of the rails.
  physics::CharacterController& body = *team.horse.get<physics::CharacterController>();
  body.radius = body.height / 2;

  camera_rig::FreeLook& rig = addChaseCamera(manager.object(), team.horse, 9, 0.56f);
  // addChaseCamera leaves its camera disabled. Here the camera is enabled and its object hidden
  // instead, so activating CameraTarget_level13 is enough to bring the view on.
  rig.get<render::Camera>()->setEnabled(true);
  start.CameraTarget_level13 = hidden(rig).object();

  const Reins reins("WagonControls");
  start.Controls_level13 = reins.canvas.object();
  auto& drive = reins.canvas.object().add<KestrinController>();
  drive.horse = legs;
  drive.turnSpeed = 42;
  whileHeld(reins.left, [&drive](bool held) { held ? drive.StartTurningLeft() : drive.StopTurningLeft(); });
  whileHeld(reins.right, [&drive](bool held) { held ? drive.StartTurningRight() : drive.StopTurningRight(); });
  whileHeld(addHoldButton(reins.canvas, "Run", discSprite(tone::amber, ui::Icon::Flash), thumb::jump,
                          {Key::LeftShift, Key::W, Key::Up}),
            [&drive](bool held) { drive.SetRunning(held); });

  RotateCamera& circling = addFinishCamera(team.horse, {-3, 3, 7});
  // The confetti marks the finish. The reins go away at that moment, so the horse is told to keep
  // going forward without them.
  whenShown(*manager.RaceCameraEffect, [&legs, &start] {
    start.Controls_level13->setActive(false);
    legs.alwaysForward = true;
  });
  // The wagon runs on past the line for a moment, then stands to be circled.
  auto& cut = manager.RaceCameraEffect->addChild("FinishCut").add<FirstSceneCameraOnOf>();
  cut.OnObject = circling.object();
  cut.OffObject = start.CameraTarget_level13;
  cut.OffTime = 2;
  // Showing the finish camera is what stops the wagon. The circling has to be enabled here because
  // addFinishCamera leaves it off.
  whenShown(circling.object(), [&legs, &circling] {
    legs.setEnabled(false);
    circling.setEnabled(true);
  });
  return team.horse;
}

void beepWithCountdown(GameManager& driver) {
  const ui::Text& call = *driver.CountPanel->getInChildren<ui::Text>();
  everyFrame(*driver.CountPanel, [&driver, &call, last = std::string()]() mutable {
    // `last` keeps the text of the frame before, so a sound plays once per change instead of on
    // each frame. The exchange has already stored the new text when the sound is chosen below,
    // which is why that test reads `last`.
    if (std::exchange(last, call.text()) == call.text()) return;
    driver.playSound(art::sound(last == "GO!" ? Sound::CountdownGo : Sound::CountdownBeep));
  });
}

void addGates(const LevelBuilder& level, const Field& field, LevelData& slot) {
  scene::Object& gates = level.add("StartGates");
  auto& doors = gates.add<Doors>();
  auto [left, right] = art::addStartGates(gates, field.stalls());
  doors.LeftDoors = std::move(left);
  doors.RightDoors = std::move(right);
  slot.LevelRaceStart = doors;
  slot.RaceStartCam = addStillCamera(level.root, {-3.2f, 2.7f, 8.6f}, {-0.6f, 2.5f, 0});
}

scene::Object& addFinishLine(const LevelBuilder& level, const Field& field, bool isTimed) {
  scene::Object& line = hidden(level.add("FinishLine", field.line.pose(field.line.length())));
  // The box is 3 m deep and centred 1.5 m ahead, so its near face lies exactly on the line and a
  // racer does not touch it early.
  line.add<physics::BoxCollider>(Vec3(trackWidth, 10, 3), math::forward * 1.5f, Role::Trigger);
  auto& finish = line.add<FinishLine>();
  finish.timeRace = isTimed;
  // On a line of 400 m at a pace of 8 the quickest opponent is due after 50 s, so the limit is
  // 49.65 s.
  finish.timeLimit = field.winningTime() - clockMargin;
  finish.warningColor = tone::red.light;
  finish.timer = addClock(*level.driver.ButonsCanvas);
  finish.timerText = finish.timer->getInChildren<ui::Text>();
  // A race can also end with time left on the clock, so the message needs both the end of the race
  // and a time of exactly 0.
  addAnnouncement(level, "Time is up!",
                  [&finish] { return finish.timeRace && finish.raceEnded && finish.currentTime == 0; });
  return line;
}

/// The player's own place is shown on the screen, where it hides nothing of the track.
scene::Object& addPlaceCard(const LevelBuilder& level, RaceModeManager& manager, scene::Object& horse) {
  const Tally place(*level.driver.ButonsCanvas, "🏆", "Place");
  manager.totalracer = place.total;
  auto& display = addHiddenChild(horse, "Place").add<PositionDisplay>();
  display.text = place.count;
  display.cam = manager.RaceCamera;
  // The display hangs on the horse, as the opponents' labels do, but writes to a card on the
  // canvas. The card therefore needs this link to appear together with it.
  whenShown(display.object(), [&card = hidden(place.card)] { card.setActive(true); });
  return display.object();
}

}  // namespace

// The order of calls matters. The spawn must be set before addManager and addPlayersWagon, which
// put the player there. The race start and the confetti must exist before addPlayersWagon, which
// ties its controls and its finish to them. A negative slot index is refused first, since the
// index later picks the entry in `start.levelData`.
void sections::racecourse(LevelBuilder& level, const data::Node& section) {
  const int slotIndex = RaceStart_Mode3::GetLevelIndex(level.stage.id);
  if (level.stage.mode != ModeIndex::Race || slotIndex < 0) section.fail("this level's number is not that of a race");
  const bool hasWagons = slotIndex == RaceStart_Mode3::wagonSlot;
  const Course course(section["line"], {"hurdle", "stand", "lesson"});
  const Field field = readField(section, course, hasWagons ? Turnout::Wagon : Turnout::Saddle);
  level.groundHeight = [](Vec3) { return 0.0f; };
  level.spawn = field.startPose(field.playersStall());
  addVenue(level, section, course);
  addHazards(level, field);
  addCourseCoins(level, course, sideLane);

  RaceModeManager& manager = addManager(level, course);
  manager.RaceStarter_ = addHiddenChild(manager.object(), "RaceStart");
  manager.RaceCameraEffect = addHiddenChild(manager.object(), "Confetti");
  auto& start = manager.RaceStarter_->add<RaceStart_Mode3>();
  start.startPanel = level.driver.CountPanel;
  beepWithCountdown(level.driver);
  scene::Object& horse = hasWagons ? addPlayersWagon(level, manager, start) : manager.Player->object();
  keepOnCourse(horse, course.line);
  // Opponents cannot run through it.
  horse.get<physics::CharacterController>()->blocksCharacters = true;
  art::addConfetti(*manager.RaceCameraEffect);
  // The confetti is made under the manager because the wagon's setup needs it before the player's
  // horse is settled. It moves here with its local pose kept, so that it travels with whichever
  // horse races.
  manager.RaceCameraEffect->setParent(&horse, scene::Keep::Local);

  // The ranking, the labels and the clock come on after the opponents, so that each of those is counted.
  LevelData& slot = start.levelData[slotIndex];
  addGates(level, field, slot);
  const auto [racers, placeLabels] = addOpponents(level.root, field, horse, *manager.RaceCamera);
  slot.Opponents = racers;
  slot.Opponents.emplace_back(addHiddenChild(level.root, "RaceManager").add<RaceManager>().object());
  std::ranges::copy(placeLabels, std::back_inserter(slot.Opponents));
  slot.Opponents.emplace_back(addPlaceCard(level, manager, horse));
  // Has to stay the last one added, because `slot.Opponents.back()` is what gets the name `finish`
  // below.
  slot.Opponents.emplace_back(addFinishLine(level, field, section["clock"].flag(true)));

  level.named["start"] = slot.LevelRaceStart->object();
  level.named["finish"] = slot.Opponents.back();
}

}  // namespace brindlemoor::scenes
