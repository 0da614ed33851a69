/*
 * Turns a level's entries into things in the scene: props, animals, effects, shallows and trails
 * of coins, with the lookups of species and sounds that other tasks share. Each builder reads its
 * node, checks words and ranges as it goes, adds an object to the level and then hangs shapes and
 * components on it. Words become values by their place in a list, so the lists of names must keep
 * the order of what they index. Animals branch furthest: one may patrol, follow a leader or race,
 * and that decides which collider or legs it gets.
 */
#include "art/effects.h"
#include "art/props/props.h"
#include "economy/coins/pick_ups.h"
#include "platform/animal/ai.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "scenes/tasks/basics.h"
#include "scenes/tasks/guides.h"
#include "world/player/animal_tuning.h"
#include "world/utility/stagehands.h"
#include "world/utility/switchers.h"

namespace brindlemoor::scenes {
namespace {

/// The point at that share of a route's length.
Vec3 along(const std::vector<Vec3>& route, float share) {
  // Takes the whole length first, then walks the legs until the wanted distance is used up. With
  // legs of 10 and 20 and a share of 0.5, 15 is sought: the first leg leaves 5, and the point lies
  // 5 into the second.
  float length = 0;
  for (std::size_t i = 1; i < route.size(); ++i) length += glm::distance(route[i - 1], route[i]);
  float left = length * share;
  for (std::size_t i = 1; i < route.size(); ++i) {
    const float leg = glm::distance(route[i - 1], route[i]);
    if (left <= leg) return math::moveTowards(route[i - 1], route[i], left);
    left -= leg;
  }
  // Reached when rounding leaves a trace after the last leg, or when the route is a single point.
  // An empty route has no last point, so callers must pass at least one.
  return route.back();
}

/// What a horse steps up onto, as onto a kerb, and so no more in its way than the ground.
constexpr float stepHeight = 0.4f;

/// Makes the pieces of a prop solid where they are drawn, but for those so low that anyone steps over them.
void addParts(scene::Object& object, std::span<const art::PropPart> parts, float scale) {
  for (const art::PropPart& part : parts) {
    if (part.kind == art::PropPart::Box) {
      // For a box `a` is the middle and `b` the size, so this is the height of its top. A middle
      // at 0.1 and a height of 0.4 give 0.3, which is skipped at scale 1 but kept at scale 2,
      // where it is 0.6.
      if ((part.a.y + part.b.y / 2) * scale < stepHeight) continue;
      object.add<physics::BoxCollider>(part.b, part.a).blocksCameras = true;
      continue;
    }
    if ((std::max(part.a.y, part.b.y) + part.radius) * scale < stepHeight) continue;
    const Vec3 along = part.b - part.a;
    // A rod whose ends coincide has no direction, and dividing by its length would spoil the
    // rotation; it keeps the identity and its capsule is in effect a ball.
    const float length = glm::length(along);
    scene::Object& rod = object.addChild("Solid", (part.a + part.b) / 2.0f,
                                         length > 0 ? math::fromTo(math::up, along / length) : Quat{});
    // The height given includes both round caps, hence the two radii on top of the distance
    // between the ends.
    rod.add<physics::CapsuleCollider>(part.radius, length + 2 * part.radius).blocksCameras = true;
  }
}

}  // namespace

scene::Object& things::prop(LevelBuilder& level, const data::Node& entry) {
  // Gathered in the order of `art::props()`, so that the index `oneOf` gives picks the prop
  // itself.
  std::vector<std::string_view> names;
  for (const art::Prop& each : art::props()) names.push_back(each.name);
  const art::Prop& prop = art::props()[entry["is"].oneOf(names)];

  scene::Object& object = level.add(std::string(prop.name), level.pose(entry));
  object.setLocalScale(Vec3(entry["size"].within(0.1, 10).number(1)));
  art::addProp(object, prop.name);
  // An all-zero `solid` means that the prop has no box of its own. Otherwise the box is raised by
  // half its height to stand on the prop's origin.
  if (prop.solid != Vec3{}) object.add<physics::BoxCollider>(prop.solid, math::up * prop.solid.y / 2.0f);
  // The scale serves only to judge heights against a step; the colliders are given the sizes as
  // drawn.
  addParts(object, prop.parts, object.localScale().y);
  return object;
}

scene::Object& things::animal(LevelBuilder& level, const data::Node& entry) {
  const art::Species species = speciesOf(entry["is"]);
  scene::Object& object = level.add(entry["is"].text(), level.pose(entry));
  const data::Node racer = entry["racer"].within(0, 7);
  if (racer && species != art::Species::Stallion) racer.fail("only a stallion can race");
  const animation::Animator& animator =
      racer ? art::dressHorse(object, species, art::racerLook(racer.integer()), art::Tack::Saddle)
            : art::dressAnimal(object, species);
  if (const data::Node state = entry["does"]) {
    // A misspelt state is caught while the level is built, not when the animal should play it.
    if (!animator.hasState(state.text())) state.expected("a state of that animal");
    object.add<pla>().Animation_name = state.text();
  }
  if (entry["patrol"] || entry["roam"]) addPatrol(level, object, entry);
  // Following comes before the plain collider: a follower gets legs from `addFollower` instead,
  // and a racer that follows no one gets neither here.
  if (entry["follows"]) {
    const float gap = entry["gap"].within(1, 30).number(4);
    scene::Object* leader = &level.thing(entry["follows"]);
    // Straight behind the player, a horse would stand in the camera's way.
    if (const data::Node side = entry["beside"])
      leader = &leader->addChild("Flank", {side.within(-9, 9).number(), 0, 0});
    addFollower(object, species, *leader, gap).setEnabled(!entry["waits"].flag(false));
  } else if (!racer) {
    // One that grazes or roams keeps a horse out of its length, as a guide does, from the start.
    const art::AnimalSize size = art::sizeOf(species);
    // Centred at half the animal's height, so that the capsule reaches from the ground to its top.
    auto& collider = object.add<physics::CapsuleCollider>(size.radius, size.top, math::up * (size.top / 2));
    collider.setBody(limbsOf(species));
    physics::Collider::markAsMover(object);
  }
  return object;
}

scene::Object& things::effect(LevelBuilder& level, const data::Node& entry) {
  using Add = render::ParticleSystem& (*)(scene::Object&);
  // The word picks the function itself; any other word is refused by `choice`.
  const Add add = entry["is"].choice<Add>({{"confetti", art::addConfetti},
                                           {"fireworks", art::addFireworks},
                                           {"hearts", art::addHearts},
                                           {"splash", art::addSplash}});
  scene::Object& object = level.add(entry["is"].text(), level.pose(entry));
  object.setPosition(object.position() + math::up * entry["height"].within(0, 40).number(0));
  add(object);
  if (const data::Node lasts = entry["lasts"]) object.add<ofaftertime>().time_ = lasts.within(0.1, 60).number();
  if (const data::Node then = entry["then"]) object.add<disbleTime>().SecondPartcle = level.thing(then);
  return object;
}

scene::Object& things::shallows(LevelBuilder& level, const data::Node& entry) {
  scene::Object& zone = level.add("shallows", level.pose(entry));
  LevelBuilder::addZone(zone, entry["width"].within(1, 60).number(11));
  zone.add<WaterSlowZone>();
  return zone;
}

void sections::coins(LevelBuilder& level, const data::Node& section) {
  scene::Object& coins = level.add("Coins");
  for (const data::Node& trail : section.list()) {
    const std::vector<Vec3> route = level.route(level.point(trail["from"]), level.point(trail["to"]));
    const int count = trail["count"].within(1, 40).integer();
    for (int coin = 1; coin <= count; ++coin) {
      // Dividing by one more than the count keeps coins off both ends and evenly apart: three
      // coins on a route of 40 lie at 10, 20 and 30.
      addPickUpCoin(coins, level.onGround(along(route, float(coin) / float(count + 1))));
    }
  }
}

scene::Object& addPickUpCoin(scene::Object& parent, Vec3 position) {
  scene::Object& coin = parent.addChild("Coin").setTag(tags::coin);
  coin.setPosition(position);
  // A trigger, so the coin is collected without standing in anyone's way; it is centred 1 above
  // the ground, with a radius of 1.2.
  coin.add<physics::SphereCollider>(1.2f, math::up, physics::Role::Trigger);
  coin.add<PickCoins>();
  coin.add<Coin>();
  art::addCoin(coin);
  return coin;
}

// Expects an animal that has already been dressed. The caller gets the control back and may switch
// it off, as for one that waits.
animal::AiControl& addFollower(scene::Object& dressed, art::Species species, scene::Object& leader, float gap) {
  dressed.setTag(tags::family);
  addLegs(dressed, species);
  auto& follower = dressed.add<animal::AiControl>();
  follower.target = leader;
  follower.stoppingDistance = gap;
  return follower;
}

art::Species speciesOf(const data::Node& name) {
  // The index is cast straight to the enum, so these words must stay in the order of
  // `art::Species`.
  return art::Species(name.oneOf({"stallion", "mare", "foal", "goat", "sheep", "wolf", "bear"}));
}

audio::Clip soundOf(const data::Node& name) {
  // No name is not an error but means silence, which lets callers pass an optional entry
  // unchecked.
  if (!name) return {};
  std::vector<std::string> names;
  for (const audio::Clip& clip : art::allSounds()) names.push_back(clip.name());
  return art::allSounds()[name.oneOf({names.begin(), names.end()})];
}

}  // namespace brindlemoor::scenes
