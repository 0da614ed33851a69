/*
 * Turns the entries of a level's file into objects under one root and links its tasks into a
 * chain. The builder of an entry is found by its key, and calls back into the same `LevelBuilder`
 * for positions, zones, markers, buttons and views. Builders pass state on through `named`,
 * `player`, `here` and `groundHeight`, so the order of building counts: a name can be used only
 * after its thing has been added. An entry that is wrong throws, which ends the build.
 */
#include "scenes/levels/level_builder.h"

#include "art/effects.h"
#include "art/valley/valley.h"
#include "platform/minimap/minimap.h"
#include "platform/navigation/mesh.h"
#include "scenes/levels/kinds.h"
#include "scenes/wiring.h"
#include "world/markers/icon_show.h"
#include "world/tasks/task_point.h"

namespace brindlemoor::scenes {
namespace {

using namespace theme;

// Limits each coordinate of a written spot to -1000..1000, and is also the visible distance given
// to markers.
constexpr float furthest = 1000;

/// Keeps a piece where a task's button belongs among the controls that are shown, from the moment it shows.
void followActionPlace(scene::Object& piece, const Stage& stage) {
  const scene::Objects& onFoot = stage.driver.StickCanvas_bns;
  // Without any objects on the stick canvas the second entry is null, which `anyShown` skips.
  const std::array<Ref<scene::Object>, 2> jumps{stage.hud.jump->object(), onFoot.empty() ? nullptr : onFoot.back()};
  const auto& [thunder, whirlwind] = stage.hud.specialAttacks;
  const std::array<Ref<scene::Object>, 2> specials{thunder->object(), whirlwind->object()};
  const auto place = [&rect = ui::rectOf(piece), jumps, specials] {
    const auto anyShown = [](const auto& pieces) {
      return std::ranges::any_of(pieces,
                                 [](const Ref<scene::Object>& each) { return each && each->activeInHierarchy(); });
    };
    // Special attacks are tested first, so they decide the place even while a jump button is shown
    // too.
    const Place& where = anyShown(specials) ? thumb::actionBesideSpecials
                         : anyShown(jumps)  ? thumb::action
                                            : thumb::actionAlone;
    rect.setAnchoredPosition(where.position);
  };
  // Placed at once on being shown, then again every frame, since the other controls can come and
  // go while the piece is up.
  whenShown(piece, place);
  everyFrame(piece, place);
}

const art::Place& placeNamed(const data::Node& name) {
  const art::Place* place = art::valley().findPlace(name.text());
  // `expected` throws, so the dereference below is reached only with a place that was found.
  if (!place) name.expected("a place of valley.yaml");
  return *place;
}

template <class Kinds>
auto builderFor(const Kinds& kinds, const data::Node& entry) {
  // The names passed over are collected for the message; after a full search without a match they
  // are the whole table.
  std::vector<std::string_view> names;
  for (const auto& kind : kinds) {
    if (kind.name == entry.key()) return kind.build;
    names.push_back(kind.name);
  }
  entry.fail(fmt::format("expected one of the kinds {}", fmt::join(names, ", ")));
}

/// Takes a marker's pictures off the screen when its object is switched off with the marker still running.
struct MarkerHolder : scene::Component {
  explicit MarkerHolder(scene::Object& pictures) : pictures(pictures) {}
  void onEnable() override { pictures->setActive(true); }
  void onDisable() override { scene::setActive({pictures}, false); }
  // The pictures hang under the HUD's layer and not under the marked object, so they would outlive
  // it if they were not destroyed here. They may also have gone first, hence the test.
  void onDestroy() override {
    if (pictures) pictures->destroy();
  }

  Ref<scene::Object> pictures;
};

}  // namespace

// The default `startWith` captures `this`. A copy of the builder would still add its first step to
// the `afterIntro` of the original, so pass the builder by reference.
LevelBuilder::LevelBuilder(Stage& stage)
    : stage(stage),
      driver(stage.driver),
      root(hidden(scene::create("Level"))),
      player(stage.animal),
      groundHeight([](Vec3 point) { return art::valley().groundHeight(point); }),
      startWith([this](scene::Object& first) { afterIntro.emplace_back(first); }) {}

Vec3 LevelBuilder::point(const data::Node& where) const {
  if (!where.isList()) return placeNamed(where).position;
  const Vec2 spot = where.within(-furthest, furthest).vec2();
  // A written pair is x and z: `[12, -40]` is x 12, z -40, with the height taken from the ground.
  // Race mode skips the valley's bounds.
  if (stage.mode != ModeIndex::Race && !art::valley().contains({spot.x, 0, spot.y}))
    where.expected("a spot in the valley");
  return onGround({spot.x, 0, spot.y});
}

Pose LevelBuilder::pose(const data::Node& entry) const {
  const data::Node where = entry["at"], facing = entry["facing"];
  const Vec2 offset = entry["offset"].within(-60, 60).vec2(Vec2());
  // The offset can lead up or down a slope, so the height is taken again after it is added.
  const Vec3 position = onGround(point(where) + Vec3(offset.x, 0, offset.y));
  // A place brings its own facing and a written spot faces 0. A `facing` that is a spot is
  // measured from the final position, offset included.
  float yaw = where.isList() ? 0 : placeNamed(where).facing;
  if (facing) yaw = facing.isNumber() ? facing.within(-360, 360).number() : math::yawOf(point(facing) - position);
  return {position, math::euler(0, yaw, 0)};
}

std::vector<Vec3> LevelBuilder::route(Vec3 from, Vec3 to) const {
  if (stage.mode == ModeIndex::Race) return {from, to};
  // The path can come back with fewer than two corners; the straight line then stands in, so
  // callers can count on a start and an end.
  const std::vector<Vec3> corners = navigation::findPath(art::valley().navigationMesh(), from, to).corners;
  return corners.size() < 2 ? std::vector{from, to} : corners;
}

scene::Object& LevelBuilder::add(std::string name, const Pose& pose) const {
  return root.addChild(std::move(name), pose.position, pose.rotation);
}

scene::Objects LevelBuilder::addThings(const data::Node& list) {
  scene::Objects all;
  for (const data::Node& item : list.list()) {
    const data::Node entry = item.single();
    scene::Object& thing = builderFor(thingKinds(), entry)(*this, entry);
    if (entry["hidden"].flag(false)) thing.setActive(false);
    // The name is entered after the thing is built, so an entry can refer to earlier things but
    // not to itself. `emplace` leaves an existing name alone and reports it, which also keeps
    // `player` from being taken.
    if (const data::Node name = entry["name"]; name && !named.emplace(name.text(), thing).second) {
      name.expected("a name that no other thing has");
    }
    all.emplace_back(thing);
  }
  return all;
}

Step LevelBuilder::addTasks(const data::Node& list) {
  std::vector<Step> steps;
  for (const data::Node& item : list.list()) {
    const data::Node entry = item.single();
    // An empty `leadTo` marks a step that always ends the level; calling it for the next task
    // would throw a `std::bad_function_call`.
    if (!steps.empty() && !steps.back().leadTo) entry.fail("the task before this one ends the level");
    const Step step = builderFor(taskKinds(), entry)(*this, entry);
    if (!steps.empty()) steps.back().leadTo(step.first);
    steps.push_back(step);
  }
  if (steps.empty()) list.expected("at least one task");
  // For tasks A, B and C, A now leads to B and B to C. The result starts at A and takes its
  // `leadTo` and `canEndLevel` from C, so a whole chain can be used like a single step.
  return {steps.front().first, steps.back().leadTo, steps.back().canEndLevel};
}

scene::Object& LevelBuilder::thing(const data::Node& name) const {
  const auto found = named.find(name.text());
  if (found == named.end()) name.expected("the name of a thing");
  return *found->second;
}

scene::Objects LevelBuilder::things(const data::Node& names) const {
  scene::Objects all;
  for (const data::Node& name : names.list()) all.emplace_back(thing(name));
  return all;
}

physics::BoxCollider& LevelBuilder::addZone(scene::Object& object, float width) {
  return object.add<physics::BoxCollider>(Vec3(width, 6, width), Vec3(0, 1.5f, 0), physics::Role::Trigger);
}

IconShow& LevelBuilder::addMarker(scene::Object& layer, scene::Object& object, const std::string& emoji) {
  // The arrow keeps under the banner at the top, and under the horse's hooves at the bottom.
  static constexpr float arrowPaddingAbove = 190, arrowPaddingBelow = 100;
  scene::Object& pictures = hidden(addGroup(layer, "Marker"));
  const ui::Sprite disc = buttonSprite(tone::amber, ui::Shape::round);
  const ui::Sprite tip = ui::Sprite::icon(ui::Icon::Navigation, palette::gold, 3, tone::amber.edge);
  auto& marker = object.add<IconShow>();
  marker.defaultIcon = discSprite(tone::cream, emoji);
  marker.iconImage = hidden(addImage(pictures, "Icon", {}, at().sized(96)));
  marker.arrowImage = hidden(addImage(pictures, "Arrow", disc.with(tip.scaled(0.7f).moved({0, 78})), at().sized(108)));
  marker.distanceText = hidden(addLabel(pictures, "", at().sized(140, 50), 34));
  marker.visibleDistance = furthest;
  marker.offset = 3.2f;
  marker.arrowScale = 0.9f;
  marker.arrowEdgePadding = arrowPaddingAbove * ui::pixelsPerUnit();
  // The callback sits on the arrow, so it can hold the arrow by reference. The marker belongs to
  // another object that may be destroyed sooner, so it is held by a `Ref` and tested.
  everyFrame(marker.arrowImage->object(), [&arrow = marker.arrowImage->object(), marker = Ref(marker)] {
    // 1 when the arrow points straight down, 0 when sideways, negative when up. Sideways and up
    // give a padding of 190, straight down 100, and 0.5 lies halfway at 145.
    const float downwards = -(arrow.rotation() * math::up).y;
    if (marker)
      marker->arrowEdgePadding =
          math::lerp(arrowPaddingAbove, arrowPaddingBelow, math::smoothStep(0, 1, downwards)) * ui::pixelsPerUnit();
  });
  marker.distanceTextOffsetIcon *= ui::pixelsPerUnit();
  object.add<MarkerHolder>(pictures);

  auto& dot = object.add<minimap::Marker>();
  dot.icon = discSprite(tone::amber, emoji);
  dot.size = 48;
  return marker;
}

scene::Object& LevelBuilder::addPoint(const data::Node& entry, std::string_view defaultIcon) {
  return addPoint(entry, defaultIcon, pose(entry));
}

scene::Object& LevelBuilder::addPoint(const data::Node& entry, std::string_view defaultIcon, const Pose& place) {
  const float width = entry["width"].within(1, 30).number(isOnFoot() ? 3 : 4.5f);
  // `isOnFoot` asks about `player` as it is now, so a task that changes the player affects the
  // default width of the points built after it.
  return addPoint(entry.key(), place, width, entry["icon"].text(defaultIcon));
}

scene::Object& LevelBuilder::addPoint(std::string name, const Pose& pose, float width, const std::string& emoji) {
  scene::Object& point = hidden(add(std::move(name), pose));
  // Half the zone's width, up to 2.2: a width of 3 gives 1.5, while 4.5 would give 2.25 and is cut
  // to 2.2.
  art::addBeacon(point.addChild("Beacon"), std::min(width / 2, 2.2f));
  addZone(point, width);
  IconShow& marker = addMarker(point, emoji);
  if (isOnFoot()) marker.offset = 2.5f;
  // Later builders take this as the place where the player will be.
  here = point.position();
  return point;
}

std::optional<float> LevelBuilder::wayTo(const scene::Object& step, const scene::Object& next) {
  // `addPoint` puts an `IconShow` on its object; a step without one is not a place to go to and
  // has no heading.
  if (!next.get<IconShow>()) return {};
  return math::yawOf(next.position() - step.position());
}

ui::Button& LevelBuilder::addActionButton(const std::string& emoji, const std::string& verb, bool forTutorial) const {
  scene::Object& holder =
      forTutorial ? driver.TutorialCanvas->object() : *driver.Animal_btns[GameManager::Slot::action];
  ui::Button& button =
      hidden(addControlButton(holder, verb, discSprite(tone::green, emoji), thumb::action, {input::Key::E}));
  button.object().setName("Action");
  followActionPlace(button.object(), stage);
  pulse(button);
  return button;
}

void LevelBuilder::addButtonTo(TaskPoint& task, const data::Node& entry, const std::string& emoji,
                               const std::string& verb) const {
  task.description = entry["tutorial"].text("");
  // Without a `tutorial` text both flags are false, the button goes among the normal controls, and
  // no hand is made.
  task.Tutorial = task.Image = !task.description.empty();
  task.ActionButton = addActionButton(emoji, verb, task.Tutorial);
  if (!task.Tutorial) return;
  scene::Object& pointer = addGroup(*driver.TutorialCanvas, "ActionPointer", thumb::action);
  // The hand follows the same rule as the button, so the two stay together when the controls
  // change.
  followActionPlace(pointer, stage);
  task.arrow = addPointingHand(pointer, at().sized(thumb::action.size.x));
}

render::Camera& LevelBuilder::addView(const data::Node& entry, Vec3 target, float from, float distance,
                                      float height) const {
  const Vec3 away = math::heading(entry["from"].within(-360, 360).number(from));
  Vec3 eye = target + away * entry["distance"].within(1, 200).number(distance);
  // Measured from the higher of the two grounds, so that a camera in a hollow is not left below
  // its target. With ground 2 under the eye, 5 under the target and a height of 7, the eye is at
  // 12.
  eye.y = std::max(groundHeight(eye), groundHeight(target)) + entry["height"].within(0.3, 150).number(height);
  return addStillCamera(root, eye, target);
}

// `leadTo` holds the task by reference, so it may be called only while the task exists.
Step stepOf(TaskPoint& task) {
  return {task.object(), [&task](scene::Object& next) { task.NextParticle = next; }, true};
}

}  // namespace brindlemoor::scenes
