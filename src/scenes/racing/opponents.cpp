#include "scenes/racing/opponents.h"

#include "art/venues/racecourse.h"
#include "modes/race/pacer.h"
#include "modes/race/ranking.h"
#include "platform/animal/ai.h"
#include "platform/render/renderer.h"

namespace brindlemoor::scenes {
namespace {

using namespace theme;

/// How much longer each takes than the one who finishes before it, as a share of the winning time.
constexpr float finishingGap = 0.02f;
/// By finishing order: an early leader is not always the winner.
constexpr std::array dashes{0.12f, 0.17f, 0.09f, 0.2f, 0.13f, 0.21f, 0.1f};

/// How far right of the middle an opponent from the stall at `lane` runs: nearer the inside of a bend, and round mud.
float lineAside(const Field& field, float lane, float along) {
  const float outermost = art::Racecourse::halfWidth - 1.2f;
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

void sendRunning(scene::Object& horse, const Field& field, float lane, int rank) {
  addLegs(horse.setTag(tags::opponent), art::Species::Stallion);
  horse.add<RacerProgress>();
  auto& pacer = horse.add<Pacer>();
  pacer.distance = field.line.length();
  pacer.dueAfter = field.winningTime() * (1 + finishingGap * float(rank));
  pacer.dash = dashes.at(rank);

  const auto at = [&](float along) { return field.line.point(along, lineAside(field, lane, along)); };
  auto& runner = horse.add<animal::WaypointRunner>();
  runner.jumpsObstacles = false;
  const float pullUpAt = field.line.length() + art::Racecourse::runOut - 5 - float(rank % 3) * 1.5f;
  for (const float along : art::steps(8, pullUpAt, 4)) runner.waypoints.push_back(at(along));
  for (const float hurdle : field.hurdles) runner.hurdles.push_back(at(hurdle));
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

Opponents addOpponents(scene::Object& parent, const Field& field, scene::Object& camera) {
  Opponents all;
  for (int rank = 0; rank < field.opponents; ++rank) {
    // The quickest start beside the player, to either side in turn.
    const int stall = field.playersStall() + (rank % 2 ? 1 : -1) * (rank / 2 + 1);
    const Racer racer = addRacer(parent, field.startPose(stall), field.turnout, rank + 1);
    racer.rider.get<render::Renderer>()->castsShadow = false;
    sendRunning(racer.horse, field, art::stallAside(stall, field.stalls()), rank);
    all.racers.emplace_back(hidden(racer.root));
    all.placeLabels.emplace_back(addPlaceLabel(racer.horse, camera));

    scene::Object& waiting = addRacer(parent, field.startPose(stall), field.turnout, rank + 1).root;
    whenShown(racer.root, [&waiting] { waiting.setActive(false); });
  }
  return all;
}

}  // namespace brindlemoor::scenes
