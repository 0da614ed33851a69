/*
 * Drives each frame of the one running world through a fixed order: input and posted calls, first
 * frames, physics, frame hooks, drawing, destruction, scene loads and a last Commit. Component
 * hooks run through passes, services through runPhase. All of them read the shared clock, which
 * frame sets first and runPhysicsSteps alters for a while.
 */
#include "platform/scene/world.h"

#include <atomic>

namespace brindlemoor::scene {
namespace {

World* running = nullptr;

}  // namespace

World::World(std::uint64_t seed)
    : random(seed),
      physicsPass(Pass::PhysicsStep, &Component::onPhysicsStep),
      framePass(Pass::Frame, &Component::onFrame),
      latePass(Pass::LateFrame, &Component::onLateFrame) {
  if (running) throw std::logic_error("another application is still running");
  running = this;
  log::setEnabled(true);
}

World::~World() {
  while (!roots.empty()) {
    for (Object* root : roots) destroy(*root);
    runDestruction();
  }
  scheduler.clear();
  runPhase(Phase::Commit);
  while (!services.empty()) {
    // Newest first. The slot is cleared while the service still lives, since last ends only with
    // this round, so its destructor finds null there.
    const std::unique_ptr<Service> last = std::move(services.back());
    services.pop_back();
    std::replace(serviceSlots.begin(), serviceSlots.end(), last.get(), static_cast<Service*>(nullptr));
  }
  running = nullptr;
}

World& World::current() {
  if (!running) throw std::logic_error("no application is running");
  return *running;
}

void World::frame(float realSeconds) {
  ++clock.frameCount;
  // The real clock takes the whole time, while both deltas are capped. Within the cap, 0.02 s at a
  // scale of 0.5 moves now by 0.01.
  clock.realNow += realSeconds;
  clock.realDelta = std::min(realSeconds, time::longestFrame);
  clock.delta = clock.realDelta * clock.scale;
  clock.now += clock.delta;

  runPhase(Phase::Input);
  runPhase(Phase::Clicks);
  runPosted();
  runFirstFrames();
  unstartedScene = false;
  runPhysicsSteps();
  runPhase(Phase::Bodies);
  framePass.run();
  scheduler.runTimed();
  for (Phase phase : {Phase::Navigation, Phase::Tweens, Phase::Timers, Phase::Animation}) runPhase(phase);
  latePass.run();
  runPhase(Phase::Effects);
  runPhase(Phase::Draw);
  scheduler.resumeAll(Wait::Kind::EndOfFrame);
  runDestruction();
  runLoads();
  runPhase(Phase::Commit);
}

void World::runPhase(Phase phase) {
  // By index: a service may bring another into being.
  for (std::size_t i = 0; i < services.size(); ++i) guarded(nullptr, [&] { services[i]->onPhase(phase); });
}

void World::runPhysicsSteps() {
  // Physics hooks see the fixed step as delta. If the step were 0.02, a debt of 0.01 and a frame
  // of 0.035 would make 0.045: two steps, with 0.005 carried over.
  const float frameDelta = std::exchange(clock.delta, time::physicsStep);
  clock.physicsDebt += frameDelta;
  // A trigger that pauses the game also ends the steps of this frame.
  while (clock.physicsDebt >= time::physicsStep && clock.scale > 0) {
    clock.physicsDebt -= time::physicsStep;
    physicsPass.run();
    runPhase(Phase::Physics);
    scheduler.resumeAll(Wait::Kind::PhysicsStep);
  }
  clock.delta = frameDelta;
}

void World::post(std::function<void()> call) {
  const std::lock_guard lock(postedMutex);
  posted.push_back(std::move(call));
}

void World::runPosted() {
  std::vector<std::function<void()>> calls;
  {
    const std::lock_guard lock(postedMutex);
    // Swapped out so that the lock is free while the calls run. A call that posts another does not
    // deadlock, and the new one waits for the next frame.
    calls.swap(posted);
  }
  for (const auto& call : calls) guarded(nullptr, call);
}

void World::installService(std::size_t slot, std::unique_ptr<Service> service) {
  if (serviceIn(slot)) throw std::logic_error("that service is there already");
  serviceSlots.resize(std::max(serviceSlots.size(), slot + 1));
  serviceSlots[slot] = service.get();
  services.push_back(std::move(service));
}

std::size_t detail::newServiceSlot() {
  static std::atomic<std::size_t> count = 0;
  return count++;
}

Service* detail::serviceIn(std::size_t slot) { return running ? running->serviceIn(slot) : nullptr; }

void detail::installService(std::size_t slot, std::unique_ptr<Service> service) {
  World::current().installService(slot, std::move(service));
}

}  // namespace brindlemoor::scene
