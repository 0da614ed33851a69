/*
 * Works particles out from the clock rather than step by step. At a drawing, collect finds where
 * the emitter is, catchUp adds the births due since the last one and drops the dead, and draw
 * places each survivor from its age and its launch, which never change after birth. begin resets
 * the times that the rest depends on. stop only records when emission ended, so births still due
 * up to then come with the next drawing.
 */
#include "platform/render/particles.h"

#include "platform/render/frame.h"
#include "platform/scene/service.h"
#include "platform/scene/time.h"

namespace brindlemoor::render {
namespace {

/// After a longer gap between drawings, nobody knows which way the emitter came.
constexpr double longestTrail = 0.25;

// Metres between two drawings beyond which the camera is taken to have jumped, not moved.
constexpr float longestCameraStep = 5;

// Each enabling takes the next seed, so two systems with the same Emission do not throw the same
// particles.
struct ParticleSeeds : scene::Service {
  std::uint64_t next = 1;
};

Vec3 within(math::Random& random, Vec3 half) {
  return half * Vec3{random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f)};
}

}  // namespace

ParticleSystem::ParticleSystem(Emission emission, MaterialPtr material) : emission(std::move(emission)) {
  setMaterial(std::move(material));
}

void ParticleSystem::onEnable() {
  Renderer::onEnable();
  random = math::Random(scene::service<ParticleSeeds>().next++);
  if (playOnEnable || playing) begin();
}

void ParticleSystem::onDisable() {
  Renderer::onDisable();
  playing = false;
  // With an emission of zero length, no birth is left to catch up on.
  stoppedAt = startedAt;
  particles.clear();
}

void ParticleSystem::begin() {
  playing = true;
  // Prewarming sets the start one longest life back, which is as far as living particles can
  // reach: with a life of up to 3 and no delay, the first drawing fills in 3 seconds.
  startedAt = time::now() + emission.delay - (emission.prewarm ? emission.life.high : 0);
  emittedUntil = startedAt;
  lastPlace = object().position();
}

bool ParticleSystem::isPlaying() const {
  return playing && (emission.loops || time::now() < startedAt + emission.duration);
}

void ParticleSystem::play() {
  for (const auto& system : object().getAllInChildren<ParticleSystem>()) {
    if (!system->isPlaying()) system->begin();
  }
}

void ParticleSystem::restart() {
  for (const auto& system : object().getAllInChildren<ParticleSystem>()) system->begin();
}

void ParticleSystem::stop() {
  for (const auto& system : object().getAllInChildren<ParticleSystem>()) {
    // A second stop must not move the end later, or the next drawing would give off particles for
    // the time between.
    if (system->playing) system->stoppedAt = time::now();
    system->playing = false;
  }
}

void ParticleSystem::catchUp(const Mat4& emitter) {
  const double now = time::now();
  const double since = emittedUntil;
  // Births older than the longest life would be dead by now and are skipped, so a system long
  // unseen catches up on one lifetime at most. startedAt is a bound too, since emittedUntil may
  // lie before it during the delay.
  const double from = std::max({since, now - emission.life.high, startedAt}) - startedAt;
  double until = (playing ? now : stoppedAt) - startedAt;
  if (!emission.loops) until = std::min(until, double(emission.duration));

  const Vec3 place = emitter[3];
  const bool leavesTrail = !emission.local && now - since < longestTrail;
  const auto emitAt = [&](double moment, Vec3 shift, Color color) {
    Mat4 then = emitter;
    const double birth = startedAt + moment;
    if (leavesTrail) then[3] = Vec4(math::lerp(lastPlace, place, float((birth - since) / (now - since))), 1);
    emit(birth, emission.local ? Mat4(1) : then, shift, color);
  };

  // Takes births from `from` up to but not including `until`, so none comes twice: at rate 10,
  // 0.25 to 0.5 gives counts 3 and 4, at 0.3 and 0.4 seconds, and the next drawing starts with 5.
  for (double count = std::ceil(from * emission.rate); count < until * emission.rate; ++count) {
    emitAt(count / emission.rate, {}, random.pick(emission.colors));
  }
  // A burst falls at the start of each cycle. Without loops, `until` stops at `duration`, which
  // leaves only cycle 0.
  for (double cycle = std::ceil(from / emission.duration); emission.burst && cycle * emission.duration < until;
       ++cycle) {
    const bool together = emission.burstBox != Vec3(0);
    const Vec3 shift = within(random, emission.burstBox);
    const Color color = emission.colors[std::size_t(cycle) % emission.colors.size()];
    for (int count = 0; count < emission.burst; ++count) {
      emitAt(cycle * emission.duration, shift, together ? color : random.pick(emission.colors));
    }
  }
  emittedUntil = now;
  lastPlace = place;
  // Also removes a particle with a life of 0 before draw would divide by it.
  std::erase_if(particles, [now](const Particle& particle) { return now - particle.birth >= particle.life; });
}

void ParticleSystem::emit(double birth, const Mat4& emitter, Vec3 shift, Color color) {
  const auto pick = [this](Range range) { return random.range(range.low, range.high); };
  const Vec3 away = math::fromTo(math::up, emission.ringAxis) * math::heading(pick({0, 360}));
  const Vec3 origin = emission.offset + shift + within(random, emission.box) + away * emission.ring;
  Vec3 velocity = math::normalized(random.insideUnitSphere());
  velocity *= pick(emission.scatter);
  velocity += emission.velocity + away * pick(emission.outward);
  const float spin = pick(emission.spin);
  particles.push_back({birth, emitter * Vec4(origin, 1), emitter * Vec4(velocity, 0), pick(emission.life),
                       pick(emission.size), spin == 0 ? 0 : pick({0, 360}), spin, color});
}

void ParticleSystem::collect(Frame& frame) {
  if (!playing && particles.empty() && emittedUntil >= stoppedAt) return;
  Mat4 emitter = object().matrix();
  if (emission.atCamera) {
    emitter = emission.local ? Mat4(Vec4(frame.right, 0), Vec4(frame.up, 0), Vec4(frame.forward, 0), Vec4())
                             : glm::mat4_cast(math::lookRotation(math::flat(frame.forward)));
    emitter[3] = Vec4(frame.eye, 1);
  }
  if (glm::distance(frame.eye, Vec3(emitter[3])) > drawDistance) return;
  if (emission.atCamera && glm::distance(lastPlace, frame.eye) > longestCameraStep) {
    // After a cut, the rain must already be falling where the camera now is.
    particles.clear();
    // From here catchUp gives off again all that would still be alive, around the new place.
    emittedUntil = startedAt;
  }
  catchUp(emitter);
  const float scale = glm::length(Vec3(emitter[0]));
  const Mat4 space = emission.local ? emitter : Mat4(1);
  if (particles.empty()) return;
  Sprites& sprites = frame.spritesOf(*sharedMaterial());
  for (const Particle& particle : particles) draw(particle, space, scale, frame, sprites);
}

void ParticleSystem::draw(const Particle& particle, const Mat4& space, float scale, const Frame& frame,
                          Sprites& sprites) const {
  // Flight under gravity and drag has a closed form, so a particle needs no steps between drawings.
  const float age = float(time::now() - particle.birth);
  const float drag = emission.drag;
  // With no drag, an age of 2 and gravity of 10 give coasted 2 and fallen 2, a drop of 20. `1 -
  // drag * coasted` is the share of the launch speed that is left.
  const float coasted = drag > 0 ? math::approach(drag, age) / drag : age;
  const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;
  const Vec3 gravity = math::up * -emission.gravity;
  Vec3 place = space * Vec4(particle.origin + particle.velocity * coasted + gravity * fallen, 1);

  const float lived = age / particle.life;
  // Growth is quick at first: halfway through life, 0.5 * 1.5 = 0.75 of it is done.
  const float half = particle.size * scale / 2 * math::lerp(1, emission.growth, lived * (2 - lived));
  const float halfLength = half * emission.aspect;
  // Upright moves the place up by halfLength further down, hence the second halfLength in the
  // reach.
  if (!frame.view.touches(place, half + 2 * halfLength)) return;

  const float angle = particle.angle + particle.spin * age;
  const float sine = std::sin(math::radians(angle)), cosine = std::cos(math::radians(angle));
  Vec3 across = frame.right * cosine + frame.up * sine;
  Vec3 along = frame.up * cosine - frame.right * sine;
  switch (emission.facing) {
    case Facing::Camera: break;
    case Facing::Motion:
      along = math::normalized(Vec3(space * Vec4(particle.velocity * (1 - drag * coasted) + gravity * coasted, 0)));
      across = math::normalized(glm::cross(along, place - frame.eye));
      break;
    case Facing::Ground:
      across = {cosine, 0, sine};
      along = {-sine, 0, cosine};
      break;
    case Facing::Upright:
      along = math::up;
      across = math::normalized(glm::cross(along, place - frame.eye));
      place.y += halfLength;
      break;
    case Facing::Tumble: along *= std::cos(math::radians(angle * 1.7f)); break;
  }

  Color color = particle.color * sharedMaterial()->color;
  color.a *= math::progress(lived, emission.fadeIn) * math::progress(1 - lived, emission.fadeOut);
  // What brushes the lens would fill the screen.
  color.a *= math::inverseLerp(half, 1 + 2 * half, glm::distance(place, frame.eye));
  if (color.a > 0.01f) sprites.add(place, across * half, along * halfLength, color);
}

}  // namespace brindlemoor::render
