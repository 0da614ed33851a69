#pragma once

#include <functional>
#include <memory>

#include "platform/math/math.h"
#include "platform/scene/component.h"
#include "platform/tween/ease.h"

namespace brindlemoor::ui {
class CanvasGroup;
class Graphic;
class Image;
class Rect;
}  // namespace brindlemoor::ui

/// Changes over time. A tween runs on game time unless told otherwise, reads its starting value when its delay is
/// over, and goes on while its owner is disabled or inactive. It dies with its owner and with the object it changes.
/// `value` is linear unless told otherwise, and everything else out-quad. A duration of 0 ends at the next step.
///
///     tween::scale(*this, *box, Vec3(0), 0.3f).ease(tween::Ease::InBack).realTime().onComplete([this] { hide(); });
namespace brindlemoor::tween {

struct State;

inline constexpr int forever = -1;

/// A handle that may be dropped or kept. Every call on an empty one, or on one whose tween is over, does nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<State> state) : state(std::move(state)) {}

  Tween ease(Ease ease) const;
  /// Waits before the first repetition only.
  Tween delay(float seconds) const;
  /// Plays `count` times in all, or `forever`.
  Tween loops(int count, Loop kind = Loop::Restart) const;
  /// Keeps going during a pause.
  Tween realTime() const;
  /// Makes it one of the tweens of that object that `cancel` and `isTweening` know.
  Tween boundTo(scene::Object& object) const;
  /// When the delay is over. Replaces an earlier callback, as `onComplete` does.
  Tween onStart(std::function<void()> call) const;
  Tween onComplete(std::function<void()> call) const;

  /// Waiting or running.
  bool isActive() const;
  /// Ends it where it stands, without its completion.
  void kill() const;

 protected:
  friend class Sequence;

  std::weak_ptr<State> state;
};

/// Tweens that play one after another, on the sequence's clock. Its loops always restart.
class Sequence : public Tween {
 public:
  using Tween::Tween;

  /// Takes over a tween that was just made.
  Sequence append(const Tween& next) const;
};

/// Whether Euler angles are reached the shortest way, or through the whole angle however many turns that is.
enum class Turn { Shortest, WholeAngle };

/// Hands `set` each value on the way.
Tween value(scene::Component& owner, float from, float to, float seconds, std::function<void(float)> set);
/// Changes any value of `target` through a getter and a setter. `T` is float, `Vec2` or `Vec3`.
template <class T>
Tween property(scene::Component& owner, scene::Object& target, std::function<T()> get, std::function<void(T)> set, T to,
               float seconds);

Tween move(scene::Component& owner, scene::Object& target, Vec3 to, float seconds);
/// Changes the height in the world and nothing else.
Tween moveY(scene::Component& owner, scene::Object& target, float to, float seconds);
Tween moveLocal(scene::Component& owner, scene::Object& target, Vec3 to, float seconds);
/// To a rotation in the world, along the shortest arc.
Tween rotate(scene::Component& owner, scene::Object& target, Quat to, float seconds);
/// To Euler angles in the world.
Tween rotate(scene::Component& owner, scene::Object& target, Vec3 to, float seconds, Turn turn = Turn::Shortest);
Tween rotateLocal(scene::Component& owner, scene::Object& target, Vec3 to, float seconds, Turn turn = Turn::Shortest);
Tween scale(scene::Component& owner, scene::Object& target, Vec3 to, float seconds);
/// Kicks the scale by `punch` and lets it swing back to rest. `elasticity` (0..1) is how far it swings the other way.
Tween punchScale(scene::Component& owner, scene::Object& target, Vec3 punch, float seconds, int vibrations,
                 float elasticity);

Tween anchoredPosition(scene::Component& owner, ui::Rect& target, Vec2 to, float seconds);
/// The alpha of an image or a text.
Tween fade(scene::Component& owner, ui::Graphic& target, float to, float seconds);
Tween fade(scene::Component& owner, ui::CanvasGroup& target, float to, float seconds);
Tween fill(scene::Component& owner, ui::Image& target, float to, float seconds);

Sequence sequence(scene::Component& owner);
/// Makes a call after some real time.
Tween delayedCall(scene::Component& owner, float realSeconds, std::function<void()> call);

/// Kills the tweens that were bound to an object with `boundTo`.
void cancel(const scene::Object& object);
bool isTweening(const scene::Object& object);
/// Kills every tween that changes an object, bound or not.
void killAll(const scene::Object& object);

}  // namespace brindlemoor::tween
