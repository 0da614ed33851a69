#include "scenes/racing/opponents.h"

#include "art/venues/racecourse.h"
#include "modes/race/pacer.h"
#include "modes/race/ranking.h"
#include "platform/animal/ai.h"
#include "platform/render/renderer.h"

namespace brindlemoor::scenes {
namespace {

using namespace theme;

constexpr float outermost = art::Racecourse::halfWidth - 1.2f;
/// How much longer each takes than the one who finishes before it, as a share of the winning time.
constexpr float finishingGap = 0.02f;
/// By finishing order: an early leader is not always the winner.
constexpr std::array dashes{0.12f, 0.17f, 0.09f, 0.2f, 0.13f, 0.21f, 0.1f};

/// How far right of the middle an opponent from the stall at `lane` runs: nearer the inside of a bend, and round mud.
float lineAside(const Field& field, float lane, float along) {
  float bend = 0;
  for (float ahead = -10; ahead <= 30; ahead += 5) bend += glm::sign(field.line.bending(along + ahead)) / 9;
  float aside = math::lerp(lane, glm::sign(bend) * outermost, 0.3f * std::abs(bend));
  for (const auto& [at, puddleAside] : field.puddles) {
    const float way = puddleAside == 0 ? std::copysign(1.0f, lane) : -glm::sign(puddleAside);
    const float edge = way * puddleAside + art::puddleSize.x / 2 + 0.8f;
    const float clear = way * math::lerp(edge, outermost, math::inverseLerp(-outermost, outermost, way * lane));
    aside = math::lerp(aside, clear, math::smoothStep(32, 8, std::abs(along - at)));
  }
  return aside;
}

/// Bends the next stretch of an opponent's line round the player, since racers pass through each other.
class GivingWay : public scene::Component {
 public:
  GivingWay(art::Line line, scene::Object& player) : line(std::move(line)), player(player) {}

  std::vector<Vec2> course;  ///< Of each waypoint: metres along the track, and aside.

 private:
  void onFirstFrame() override {
    runner = get<animal::WaypointRunner>();
    own = get<RacerProgress>();
    players = player->get<RacerProgress>();
  }

  void onFrame() override {
    constexpr float berth = 2.2f, alongside = 6, near = 14;
    const float along = own->distanceAlongTrack, gap = std::abs(along - players->distanceAlongTrack);
    if (gap > near) return;
    const float taken = asideOf(*players);
    if (gap > alongside || side == 0) {
      const bool isByRail = std::abs(taken) + berth > outermost;
      side = std::copysign(1.0f, isByRail ? -taken : asideOf(*own) - taken);
    }
    for (auto each = std::ranges::upper_bound(course, along, {}, [](Vec2 place) { return place.x; });
         each != course.end() && each->x < along + 9; ++each) {
      const float aside = std::min(std::max(side * each->y, side * taken + berth), outermost);
      runner->waypoints[each - course.begin()] = line.point(each->x, side * aside);
    }
  }

  float asideOf(const RacerProgress& racer) const {
    const Pose middle = line.pose(racer.distanceAlongTrack);
    return glm::dot(racer.object().position() - middle.position, middle.rotation * math::right);
  }

  art::Line line;
  Ref<scene::Object> player;
  Ref<animal::WaypointRunner> runner;
  Ref<RacerProgress> own, players;
  float side = 0;  ///< Of the player, on which it stays.
};

void sendRunning(scene::Object& horse, const Field& field, float lane, int rank, scene::Object& player) {
  addLegs(horse.setTag(tags::opponent), art::Species::Stallion);
  horse.add<RacerProgress>();
  auto& pacer = horse.add<Pacer>();
  pacer.distance = field.line.length();
  pacer.dueAfter = field.winningTime() * (1 + finishingGap * float(rank));
  pacer.dash = dashes.at(rank);

  auto& manners = horse.add<GivingWay>(field.line, player);
  auto& runner = horse.add<animal::WaypointRunner>();
  runner.jumpsObstacles = false;
  const float pullUpAt = field.line.length() + art::Racecourse::runOut - 5 - float(rank % 3) * 1.5f;
  for (const float along : art::steps(8, pullUpAt, 4)) {
    manners.course.emplace_back(along, lineAside(field, lane, along));
    runner.waypoints.push_back(field.line.point(along, manners.course.back().y));
  }
  for (const float along : field.hurdles)
    runner.hurdles.push_back(field.line.point(along, lineAside(field, lane, along)));
}

scene::Object& addPlaceLabel(scene::Object& horse, scene::Object& camera) {
  scene::Object& label = hidden(horse.addChild("Place", math::up * 3.0f));
  ui::Canvas::inWorld(label, Vec2(100), 0.0058f).visibleDistance = 70;
  ui::Image& disc = addImage(label, "Disc", buttonSprite(tone::red, ui::Shape::round), whole());
  auto& display = label.add<PositionDisplay>();
  display.text = addLabel(disc, "", whole(), 70);
  display.cam = camera;
  return label;
}

}  // namespace

Pose Field::startPose(int stall) const { return line.pose(-1.3f, art::stallAside(stall, stalls())); }

Opponents addOpponents(scene::Object& parent, const Field& field, scene::Object& player, scene::Object& camera) {
  Opponents all;
  for (int rank = 0; rank < field.opponents; ++rank) {
    // The quickest start beside the player, to either side in turn.
    const int stall = field.playersStall() + (rank % 2 ? 1 : -1) * (rank / 2 + 1);
    const Racer racer = addRacer(parent, field.startPose(stall), field.turnout, rank + 1);
    racer.rider.get<render::Renderer>()->castsShadow = false;
    sendRunning(racer.horse, field, art::stallAside(stall, field.stalls()), rank, player);
    all.racers.emplace_back(hidden(racer.root));
    all.placeLabels.emplace_back(addPlaceLabel(racer.horse, camera));

    scene::Object& waiting = addRacer(parent, field.startPose(stall), field.turnout, rank + 1).root;
    whenShown(racer.root, [&waiting] { waiting.setActive(false); });
  }
  return all;
}

}  // namespace brindlemoor::scenes
