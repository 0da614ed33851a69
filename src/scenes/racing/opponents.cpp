#include "scenes/racing/opponents.h"

#include <bit>
#include <memory>

#include "art/venues/racecourse.h"
#include "modes/race/pacer.h"
#include "modes/race/ranking.h"
#include "platform/animal/ai.h"
#include "platform/physics/character_controller.h"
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

/// A field's line, which all its opponents follow and which they ask, many times a frame, where each racer is.
class FieldLine {
 public:
  explicit FieldLine(art::Line line) : line(std::move(line)) {}

  Vec3 point(float along, float aside) const { return line.point(along, aside); }

  /// How far right of the middle of the line a racer is, worked out again only once it has moved.
  float asideOf(const RacerProgress& racer) {
    const float along = racer.distanceAlongTrack;
    const Vec3 position = racer.object().position();
    auto seen = std::ranges::find(lastSeen, &racer, &Seen::racer);
    if (seen == lastSeen.end()) {
      seen = lastSeen.insert(lastSeen.end(), {&racer});
    } else if (seen->along == std::bit_cast<std::uint32_t>(along) && seen->position == bitsOf(position)) {
      return seen->aside;
    }
    seen->along = std::bit_cast<std::uint32_t>(along);
    seen->position = bitsOf(position);
    // The line's own turn there, which has no pitch or roll.
    const Vec3 across = math::angleAxis(line.yaw(along), math::up) * math::right;
    return seen->aside = glm::dot(position - line.point(along), across);
  }

 private:
  using Bits = std::array<std::uint32_t, 3>;
  static Bits bitsOf(Vec3 v) {
    return {std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y), std::bit_cast<std::uint32_t>(v.z)};
  }
  /// Of a racer, where it was when last asked about, to the bit, and how far aside that was.
  struct Seen {
    const RacerProgress* racer;
    std::uint32_t along = 0;
    Bits position{};
    float aside = 0;
  };

  const art::Line line;
  std::vector<Seen> lastSeen;
};

/// Bends the next stretch of an opponent's line round the player, and round the opponents quicker than it, since
/// racers pass through each other. Squeezed, it drops in behind.
class GivingWay : public scene::Component {
 public:
  GivingWay(std::shared_ptr<FieldLine> line, scene::Object& player, int rank)
      : line(std::move(line)), player(player), rank(rank) {}

  std::vector<Vec2> course;  ///< Of each waypoint: metres along the track, and aside.

 private:
  struct Rival {
    Ref<RacerProgress> progress;
    float berth = 0;         ///< From its middle to ours.
    bool isQuicker = false;  ///< The player, or an opponent of a better rank.
    bool isPlayer = false;
    float side = 0;  ///< Of it, on which we stay.
  };

  void onFirstFrame() override {
    constexpr float playersBerth = 1.6f, spacing = 0.25f;
    runner = get<animal::WaypointRunner>();
    own = get<RacerProgress>();
    const float radius = get<physics::CharacterController>()->radius;
    // The least of them first, so that the player's berth, given last, always holds.
    std::vector<Ref<GivingWay>> others = scene::findAll<GivingWay>();
    std::erase_if(others, [this](const Ref<GivingWay>& other) { return other.get() == this; });
    std::ranges::sort(others, std::greater(), [](const Ref<GivingWay>& other) { return other->rank; });
    for (const Ref<GivingWay>& other : others) {
      const float berth = radius + other->get<physics::CharacterController>()->radius + spacing;
      rivals.push_back({other->get<RacerProgress>(), berth, other->rank < rank});
    }
    rivals.push_back({player->get<RacerProgress>(), playersBerth, true, true});
  }

  /// Whether it keeps out of a rival's way: the player's from near, and an opponent's when it is alongside.
  static bool givesWayTo(const Rival& rival, float ahead) {
    constexpr float playersReach = 14, lengthAndAHalf = 4;
    return std::abs(ahead) <= (rival.isPlayer ? playersReach : lengthAndAHalf);
  }

  /// How far from a rival it keeps. A slower one that is level with it goes round it, so it only holds its line.
  float berthFrom(const Rival& rival, float ahead, float room) const {
    constexpr float clearlyAhead = 1;
    return rival.isQuicker || ahead > clearlyAhead ? rival.berth : std::min(rival.berth, room);
  }

  void onFrame() override {
    constexpr float alongside = 6, squeezed = 2.5f, droppingBack = 2;
    const float along = own->distanceAlongTrack;
    const auto first = std::ranges::upper_bound(course, along, {}, [](Vec2 place) { return place.x; });
    asides.clear();
    for (auto each = first; each != course.end() && each->x < along + 9; ++each) asides.push_back(each->y);
    // Nothing moves while it plans, so where each stands aside is read once.
    std::optional<float> ownAsideRead;
    const auto ownAside = [&] { return ownAsideRead ? *ownAsideRead : *(ownAsideRead = line->asideOf(*own)); };
    near.clear();
    for (Rival& rival : rivals) {
      if (!rival.progress || !rival.progress->object().activeInHierarchy()) continue;
      const float ahead = rival.progress->distanceAlongTrack - along;
      if (!givesWayTo(rival, ahead)) {
        rival.side = 0;
        continue;
      }
      const float taken = line->asideOf(*rival.progress), room = std::abs(ownAside() - taken);
      if (std::abs(ahead) > alongside || rival.side == 0) {
        // Round the player on the far side when it hugs the rail; round an opponent on the side it is already on.
        const bool isByRail = rival.isPlayer && std::abs(taken) + rival.berth > outermost;
        rival.side = std::copysign(1.0f, isByRail ? -taken : ownAside() - taken);
      }
      const float berth = berthFrom(rival, ahead, room);
      for (float& aside : asides) aside = rival.side * std::max(rival.side * aside, rival.side * taken + berth);
      near.emplace_back(&rival, taken);
    }
    if (near.empty() || asides.empty()) return;
    for (float& aside : asides) aside = std::clamp(aside, -outermost, outermost);
    for (std::size_t i = 0; i < asides.size(); ++i) {
      const auto index = std::size_t(first - course.begin()) + i;
      runner->waypoints[index] = line->point(course[index].x, asides[i]);
    }
    // No room beside one that is level with it or just ahead: it eases off until it is behind.
    for (const auto& [rival, taken] : near) {
      const float ahead = rival->progress->distanceAlongTrack - along;
      const float room = std::min(std::abs(asides.front() - taken), std::abs(ownAside() - taken));
      if (ahead > -1 && ahead < squeezed && room < rival->berth - 0.05f) {
        const Ref<animal::Animal> legs = rival->progress->get<animal::Animal>();
        runner->speed = std::min(runner->speed, legs ? legs->groundSpeed() - droppingBack : runner->speed * 0.75f);
      }
    }
  }

  std::shared_ptr<FieldLine> line;
  Ref<scene::Object> player;
  int rank;
  Ref<animal::WaypointRunner> runner;
  Ref<RacerProgress> own;
  std::vector<Rival> rivals;
  // Kept from frame to frame for their room.
  std::vector<float> asides;
  std::vector<std::pair<const Rival*, float>> near;  ///< With how far aside each is.
};

void sendRunning(scene::Object& horse, const Field& field, const std::shared_ptr<FieldLine>& line, float lane, int rank,
                 scene::Object& player) {
  addLegs(horse.setTag(tags::opponent), art::Species::Stallion);
  // Nor the player's horse nor another can run through it.
  horse.get<physics::CharacterController>()->blocksCharacters = true;
  horse.add<RacerProgress>();
  auto& pacer = horse.add<Pacer>();
  pacer.distance = field.line.length();
  pacer.dueAfter = field.winningTime() * (1 + finishingGap * float(rank));
  pacer.dash = dashes.at(rank);

  auto& manners = horse.add<GivingWay>(line, player, rank);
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
  const auto line = std::make_shared<FieldLine>(field.line);
  for (int rank = 0; rank < field.opponents; ++rank) {
    // The quickest start beside the player, to either side in turn.
    const int stall = field.playersStall() + (rank % 2 ? 1 : -1) * (rank / 2 + 1);
    const Racer racer = addRacer(parent, field.startPose(stall), field.turnout, rank + 1);
    racer.rider.get<render::Renderer>()->castsShadow = false;
    sendRunning(racer.horse, field, line, art::stallAside(stall, field.stalls()), rank, player);
    all.racers.emplace_back(hidden(racer.root));
    all.placeLabels.emplace_back(addPlaceLabel(racer.horse, camera));

    scene::Object& waiting = addRacer(parent, field.startPose(stall), field.turnout, rank + 1).root;
    whenShown(racer.root, [&waiting] { waiting.setActive(false); });
  }
  return all;
}

}  // namespace brindlemoor::scenes
