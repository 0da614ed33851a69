#include "modes/race/ranking.h"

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

float TrackSpline::GetDistanceAlongSpline(Vec3 position) const {
  float best = std::numeric_limits<float>::max(), result = 0, sum = 0;
  // Every racer measures itself against every segment in every frame. A segment whose square distance is above the
  // best one's cannot be nearer, so only the others need a square root; and each point is read once.
  float bestSquare = std::numeric_limits<float>::infinity();
  Vec3 end = segmentLengths.empty() ? Vec3() : points[0]->position();
  for (std::size_t i = 0; i < segmentLengths.size(); ++i) {
    const Vec3 start = std::exchange(end, points[i + 1]->position());
    const Vec3 nearest = ProjectPointOnSegment(start, end, position);
    const Vec3 offset = position - nearest;
    if (const float square = glm::dot(offset, offset); square <= bestSquare) {
      if (const float distance = std::sqrt(square); distance < best) {
        best = distance;
        bestSquare = square;
        result = sum + glm::distance(start, nearest);
      }
    }
    sum += segmentLengths[i];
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
