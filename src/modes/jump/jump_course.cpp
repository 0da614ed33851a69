/*
 * Leads a rider along a course one obstacle at a time and judges the round by the bars knocked
 * down. `Pass` reports each obstacle cleared and `JumpBar` each knock that counts to
 * `LevelProgress`, which brings up the next obstacle and points the arrow at it. Reaching
 * `requiredHits` fails the round; passing the last obstacle with fewer wins it.
 */
#include "modes/jump/jump_course.h"

#include "flow/level/game_manager.h"
#include "modes/jump/jump_mode_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/renderer.h"
#include "world/markers/indicators.h"
#include "world/player/rider_ik_adjust.h"

namespace brindlemoor {
namespace {

constexpr float knockImpulse = 1.5f;

JumpModeManager& manager() { return *JumpModeManager::Instance; }

void reportFailure() {
  log::info("❌ LEVEL FAILED!");
  manager().Play(manager().Crowd_Shock);
  GameManager::Instance->ShowFailedBox();
}

}  // namespace

void LevelProgress::onFirstFrame() {
  // All triggers go off before `aimAtCurrent` switches on the one that is due, so a later obstacle
  // can't be passed early.
  scene::setActive(TriggerCollider, false);
  manager().requiredhits->setText(std::to_string(requiredHits));
  aimAtCurrent();
}

void LevelProgress::aimAtCurrent() {
  // One index serves both lists, so each obstacle needs its trigger at the same place.
  TriggerCollider.at(currentIndex)->setActive(true);
  manager().HorseDirectionArrow->target = obstacles.at(currentIndex);
}

void LevelProgress::AddHit(int amount) {
  currentHits += amount;
  log::info("Total Hits: {}", currentHits);
  manager().hits->setText(std::to_string(currentHits));
  if (currentHits >= requiredHits) reportFailure();
}

void LevelProgress::CompleteCurrentObstacle() {
  // With five obstacles, the fifth pass makes the index 5, and the course ends before it is used
  // to look anything up.
  if (++currentIndex >= int(obstacles.size())) {
    CheckLevelResult();
    return manager().HorseDirectionArrow->object().parent()->setActive(false);
  }
  obstacles[currentIndex]->setActive(true);
  aimAtCurrent();
}

void LevelProgress::CheckLevelResult() {
  currentHits < requiredHits ? celebrate() : reportFailure();
  after(1.5f, &LevelProgress::stop);
}

void LevelProgress::celebrate() {
  manager().Play(manager().Crowd_hooting);
  log::info("🎉 LEVEL COMPLETE!");
  levelcomplete();
  if (Complete_particle) {
    Complete_particle->setActive(true);
    manager().Play(manager().ConffetiSound);
  }
  // Comes half a second after `stop`, which `CheckLevelResult` sets for 1.5 seconds whether the
  // round is won or lost.
  after(2, &LevelProgress::showsuccesscam);
  after(2, &LevelProgress::WAVING);
  GameManager::Instance->HideCanvas();
  manager().HideUi();
}

void LevelProgress::levelcomplete() {
  // Won at the end of the course, though the panel comes later: a knock in between is no loss.
  GameManager::Instance->reach(GameManager::Result::Won);
  GameManager::Instance->after(8, &GameManager::LevelCompleted);
}

void LevelProgress::stop() { manager().Player->setEnabled(false); }

void LevelProgress::showsuccesscam() {
  manager().Player->object().child(0).setActive(true);
  manager().PlayerCam->setEnabled(false);
}

void LevelProgress::WAVING() {
  manager().Rider->get<RiderIKAdjust>()->handWeight = 0;
  manager().Rider->get<animation::Animator>()->play("wave");
}

void Pass::onTriggerEnter(scene::Object& other) {
  // `exchange` sets the flag and returns its old value, so the tag has to be tested first:
  // otherwise anything that touched the trigger would use up its one pass.
  if (!other.hasTag(tags::animal) || std::exchange(hasBeenHit, true)) return;
  LP->CompleteCurrentObstacle();
  manager().Play(manager().PickSound);
}

void JumpBar::onFirstFrame() {
  rb = get<physics::RigidBody>();
  rend = get<render::Renderer>();
  originalColor = rend->sharedMaterial()->color;
}

void JumpBar::onTriggerEnter(scene::Object& other) {
  if (!other.hasTag(tags::animal) || std::exchange(hasBeenHit, true)) return;
  // A kinematic body ignores impulses, so the bar is released before it is pushed.
  rb->isKinematic = false;
  rb->addImpulse(scene::random().insideUnitSphere() * knockImpulse);
  startRoutine(blink());
  // `AddHit` here is the bar's own flag, not the method: a bar without it still falls and blinks,
  // but adds nothing to the count.
  if (AddHit && !std::exchange(once, true)) LP->AddHit(1);
}

// Each blink waits twice, so three at a `blinkSpeed` of 0.1 last 0.6 seconds and end on the
// original colour.
scene::Routine JumpBar::blink() {
  for (int i = 0; i < blinkCount; ++i) {
    rend->material()->color = hitColor;
    co_await seconds(blinkSpeed);
    rend->material()->color = originalColor;
    co_await seconds(blinkSpeed);
  }
}

}  // namespace brindlemoor
