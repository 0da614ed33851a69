#pragma once

#include "platform/math/random.h"
#include "platform/render/renderer.h"

namespace brindlemoor::render {

struct Sprites;

/// A value that each particle picks at random.
struct Range {
  Range(float value = 0) : low(value), high(value) {}
  Range(float low, float high) : low(low), high(high) {}

  float low, high;
};

/// How a particle is turned.
enum class Facing {
  Camera,
  Motion,   ///< Drawn out along its velocity, like rain.
  Ground,   ///< Lying flat, like a ring.
  Upright,  ///< Standing on its place and turned about the vertical, like a beam.
  Tumble,   ///< Turning over and over, like confetti.
};

/// What a particle system gives off. Lengths are in metres along the emitter's axes, and grow with its scale.
struct Emission {
  float rate = 0;      ///< Particles a second.
  int burst = 0;       ///< Particles at the start of each cycle.
  float duration = 1;  ///< Seconds in a cycle.
  float delay = 0;     ///< Seconds before the first cycle.
  bool loops = true;
  bool prewarm = false;   ///< Starts as though it had long been playing.
  bool local = false;     ///< Particles move with the emitter; otherwise they stay where they were given off.
  bool atCamera = false;  ///< The camera stands in for the emitter: level, or as it looks when `local`.

  Range life = 1;
  Vec3 offset{};
  Vec3 box{};       ///< Half the size of the box in which particles start.
  Vec3 burstBox{};  ///< The same for a whole burst at a time, as for fireworks.
  float ring = 0;   ///< They start on a circle of this radius about `ringAxis`.
  Vec3 ringAxis = math::up;
  Vec3 velocity{};
  Range scatter = 0;  ///< Added speed in any direction.
  Range outward = 0;  ///< Added speed away from `ringAxis`.
  float gravity = 0;
  float drag = 0;  ///< Per second.

  Facing facing = Facing::Camera;
  Range size = 0.3f;
  float growth = 1;                          ///< Its size at the end, as a multiple of that at the start.
  float aspect = 1;                          ///< Its length as a multiple of its width.
  Range spin = 0;                            ///< Degrees a second. One that spins starts at any angle.
  std::vector<Color> colors{colors::white};  ///< Each particle takes one; with `burstBox`, bursts take turns.
  float fadeIn = 0.1f;                       ///< Shares of its life.
  float fadeOut = 0.4f;
};

/// Gives off unlit sprites on game time. They are worked out only for frames that are drawn.
class ParticleSystem : public Renderer {
 public:
  ParticleSystem() = default;
  ParticleSystem(Emission emission, MaterialPtr material);

  /// Starts it and the systems below it; those that are playing go on as they were.
  void play();
  /// Ends its emission and that of the systems below it. The particles in the air live out their time.
  void stop();
  /// Plays it and the systems below it from their beginning.
  void restart();
  /// Giving off particles.
  bool isPlaying() const;

  void collect(Frame& frame) override;

  Emission emission;
  bool playOnEnable = true;

 private:
  struct Particle {
    double birth;
    Vec3 origin, velocity;
    float life, size, angle, spin;
    Color color;
  };

  void onEnable() override;
  void onDisable() override;
  void begin();
  void catchUp(const Mat4& emitter);
  void emit(double birth, const Mat4& emitter, Vec3 shift, Color color);
  void draw(const Particle& particle, const Mat4& space, float scale, const Frame& frame, Sprites& sprites) const;

  std::vector<Particle> particles;
  math::Random random{0};
  bool playing = false;
  double startedAt = 0;
  double stoppedAt = 0;
  double emittedUntil = 0;
  Vec3 lastPlace;
};

}  // namespace brindlemoor::render
