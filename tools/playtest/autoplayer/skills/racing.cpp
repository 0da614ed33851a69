/*
 * Steers at a point ahead on the track's spline, moved aside if it falls in a puddle, and checks
 * each hurdle for a jump on the way. The track, hurdles and puddles are found on the first turn
 * with reins and reused from then on.
 */
#include "modes/race/hurdle.h"
#include "modes/race/ranking.h"
#include "playtest/autoplayer/rider.h"
#include "world/player/animal_tuning.h"

namespace brindlemoor::playtest {
namespace {

/// Races down the middle of the track at a sprint, round the mud and over the hurdles.
class Racing : public Skill {
  bool act(const View& view, Hands& hands) override {
    if (!hasReins(view) || !lookRound()) return false;
    hands.hold(view.button("Sprint"));
    hands.hold(view.button("Run"));
    steerTowards(view, hands,
                 clearOfMud(pointAlong(track->GetDistanceAlongSpline(view.position) + 4 + view.speed * 0.7f)));
    for (const Ref<Hurdle>& hurdle : hurdles) jumpIfAt(view, hands, hurdle->object(), 8, 0.42f);
    return true;
  }

  bool lookRound() {
    // A failed search is not repeated, so without a track the skill declines every later turn too.
    if (std::exchange(hasLooked, true)) return bool(track);
    track = scene::find<TrackSpline>();
    hurdles = scene::findAll<Hurdle>();
    puddles = scene::findAll<WaterSlowZone>();
    return bool(track);
  }

  Vec3 pointAlong(float distance) const {
    // The last segment is never subtracted, so a distance past the end stays in it. Lengths 10 and
    // 20 with distance 25 give 15 along the second.
    std::size_t i = 0;
    for (; i + 1 < track->segmentLengths.size() && distance > track->segmentLengths[i]; ++i) {
      distance -= track->segmentLengths[i];
    }
    return math::moveTowards(track->points[i]->position(), track->points[i + 1]->position(), distance);
  }

  Vec3 clearOfMud(Vec3 aim) const {
    constexpr float berth = 4.3f;
    for (const Ref<WaterSlowZone>& puddle : puddles) {
      const Vec3 seen = puddle->object().toLocal(aim);
      if (std::abs(seen.x) > berth || std::abs(seen.z) > 16) continue;
      // An aim near the middle goes to the positive side: x = -1 becomes 4.3, x = -3 becomes -4.3.
      aim = puddle->object().toWorld({seen.x < -2 ? -berth : berth, 0, seen.z});
    }
    return aim;
  }

  bool hasLooked = false;
  Ref<TrackSpline> track;
  std::vector<Ref<Hurdle>> hurdles;
  std::vector<Ref<WaterSlowZone>> puddles;
};

const Teach<Racing> taught(Rank::Racing);

}  // namespace
}  // namespace brindlemoor::playtest
