#include "modes/race/ranking.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "modes/race/race_mode_manager.h"

namespace brindlemoor {

void TrackSpline::onCreate() {
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    segmentLengths.push_back(glm::distance(points[i]->position(), points[i + 1]->position()));
  }
}

Vec3 TrackSpline::ProjectPointOnSegment(Vec3 a, Vec3 b, Vec3 point) {
  const Vec3 ab = b - a;
  return a + ab * math::clamp01(glm::dot(point - a, ab) / glm::dot(ab, ab));
}

void TrackSpline::readPoints() const {
  const std::size_t count = segmentLengths.empty() ? 0 : segmentLengths.size() + 1;
  const std::size_t runCount = (segmentLengths.size() + runLength - 1) / runLength;
  bool moved = at.size() != count || runs.size() != runCount;
  at.resize(count);
  runs.resize(runCount);
  for (std::size_t i = 0; i < count; ++i) {
    const Vec4& now = points[i]->matrix()[3];
    Vec3& was = at[i];
    // Not a number never equals itself, so such a point counts as moved at each reading; a segment that ends in one
    // never counts as nearest anyway.
    if (now.x != was.x || now.y != was.y || now.z != was.z) {
      was = Vec3(now);
      moved = true;
    }
  }
  if (!moved) return;
  for (std::size_t run = 0; run < runs.size(); ++run) {
    const std::size_t first = run * runLength, last = std::min(first + runLength, count - 1);
    Run& bounds = runs[run];
    bounds = {at[first], at[first]};
    for (std::size_t i = first + 1; i <= last; ++i) {
      bounds.min = glm::min(bounds.min, at[i]);
      bounds.max = glm::max(bounds.max, at[i]);
    }
    const Vec3 reach = glm::max(glm::abs(bounds.min), glm::abs(bounds.max));
    bounds.reach = std::max({reach.x, reach.y, reach.z});
  }
}

float TrackSpline::GetDistanceAlongSpline(Vec3 position) const {
  // Every racer measures itself against the track in every frame. A segment lies within the bounds of its run, so a run
  // whose bounds are clearly farther than some segment cannot hold the nearest one and is passed over, its lengths
  // still added in turn; the others are measured one segment after another as below, so that the answer is the same to
  // the bit.
  readPoints();
  const auto distanceTo = [&](std::size_t i, Vec3& nearest) {
    nearest = ProjectPointOnSegment(at[i], at[i + 1], position);
    const Vec3 offset = position - nearest;
    return glm::dot(offset, offset);
  };
  // How far outside the bounds, along one axis; nothing for a coordinate that is not a number.
  const auto beyond = [](float value, float low, float high) {
    return value < low ? low - value : value > high ? value - high : 0.0f;
  };
  const float positionReach = std::max({std::abs(position.x), std::abs(position.y), std::abs(position.z)});
  nearestBounds.resize(runs.size());
  std::size_t closest = 0;
  for (std::size_t run = 0; run < runs.size(); ++run) {
    const Run& bounds = runs[run];
    const float x = beyond(position.x, bounds.min.x, bounds.max.x), y = beyond(position.y, bounds.min.y, bounds.max.y),
                z = beyond(position.z, bounds.min.z, bounds.max.z);
    nearestBounds[run] = std::sqrt(x * x + y * y + z * z);
    if (nearestBounds[run] < nearestBounds[closest]) closest = run;
  }

  // Some segment of the run with the nearest bounds gives how near the nearest one is at least.
  float within = std::numeric_limits<float>::infinity();
  for (std::size_t i = closest * runLength; i < std::min((closest + 1) * runLength, segmentLengths.size()); ++i) {
    Vec3 nearest;
    within = std::min(within, std::sqrt(distanceTo(i, nearest)));
  }

  float best = std::numeric_limits<float>::max(), result = 0, sum = 0;
  float bestSquare = std::numeric_limits<float>::infinity();
  for (std::size_t run = 0; run < runs.size(); ++run) {
    const std::size_t first = run * runLength, last = std::min(first + runLength, segmentLengths.size());
    // Rounding moves a measured point by far less than this from its segment and the bounds.
    const float slack = 1e-3f + 1e-5f * std::max(positionReach, runs[run].reach);
    if (nearestBounds[run] > within + slack) {
      for (std::size_t i = first; i < last; ++i) sum += segmentLengths[i];
      continue;
    }
    for (std::size_t i = first; i < last; ++i) {
      Vec3 nearest;
      // Only a segment whose square distance is not above the best one's can be nearer, so only those need a root.
      if (const float square = distanceTo(i, nearest); square <= bestSquare) {
        if (const float distance = std::sqrt(square); distance < best) {
          best = distance;
          bestSquare = square;
          result = sum + glm::distance(at[i], nearest);
        }
      }
      sum += segmentLengths[i];
    }
  }
  return result;
}

void RaceManager::onFirstFrame() {
  racers = scene::findAll<RacerProgress>();
  log::info("Racers in scene: {}", racers.size());
  RaceModeManager::Instance->totalracer->setText(std::to_string(racers.size()));
  for (const Ref<RacerProgress>& racer : racers) log::info("{}", racer->object().name());
}

std::vector<Ref<RacerProgress>> RaceManager::GetSortedRacers() const {
  std::vector<Ref<RacerProgress>> sorted = racers;
  std::ranges::sort(sorted, std::greater(), [](const Ref<RacerProgress>& racer) { return racer->distanceAlongTrack; });
  return sorted;
}

void PositionDisplay::onFirstFrame() {
  racer = object().getInParents<RacerProgress>();
  raceManager = scene::find<RaceManager>();
}

void PositionDisplay::onLateFrame() {
  object().lookAt(object().position() + cam->forward());
  const std::vector<Ref<RacerProgress>> sorted = raceManager->GetSortedRacers();
  const auto place = std::ranges::find(sorted, racer);
  text->setText(std::to_string(place == sorted.end() ? 0 : place - sorted.begin() + 1));
}

}  // namespace brindlemoor
