#pragma once

#include <array>

#include "platform/animation/controller.h"
#include "platform/scene/event.h"

namespace brindlemoor::animation {

/// Where a hand or a foot should be, in the world.
struct IkGoal {
  Vec3 position;
  Quat rotation;
  float positionWeight = 0;
  float rotationWeight = 0;
};

/// Plays the states of a controller on its object: a skinned model, a prop or an element of the interface.
/// It takes calls at any time, and stands still while it is disabled or inactive. States always tick, but a skeleton
/// is posed only when someone asks for its bones.
class Animator : public scene::Component {
 public:
  explicit Animator(SharedController controller);

  /// Makes a state the current one at once and blends into it. A loop that is playing goes on; others start again.
  /// An unknown name logs a warning, here and for the bools.
  void play(std::string_view state);
  void crossFade(std::string_view state, float seconds);
  bool hasState(std::string_view state) const;
  const std::string& currentState() const { return playing.back().clip->name; }
  const Clip& currentClip() const { return *playing.back().clip; }
  /// Seconds of the current state that have been played.
  float stateTime() const { return playing.back().time; }

  void setBool(std::string_view parameter, bool value);
  bool getBool(std::string_view parameter) const;
  bool hasParameter(std::string_view parameter) const;

  /// For `onAnimatorIk`; each holds until it is set again.
  void setIkGoal(Limb limb, const IkGoal& goal);
  /// Where in the world the elbow or knee of that limb should point.
  void setIkHint(Limb limb, Vec3 position, float weight);

  const Skeleton& skeleton() const { return controller->skeleton; }
  const Motion& motion() const { return moving; }
  /// This frame's pose.
  const Posture& posture();
  /// Where a joint is in the world in this frame. Throws for an unknown name.
  Pose bonePose(std::string_view bone);
  /// For the renderer: this frame's pose, one matrix for each bone.
  const std::vector<Mat4>& skinMatrices();
  /// Whether the renderer has asked for it in this frame or the last.
  bool isDrawn() const;

  float speed = 1;        ///< Of its clips. Strides follow the ground instead, so that feet never slide.
  bool realTime = false;  ///< Goes on through a pause.
  /// A foot lands: 0 left fore, 1 right fore, 2 left hind, 3 right hind (0 and 1 on two legs). Never in a jump.
  scene::Event<int> footfall;

  /// While a controller's bool of this name is set, its feet are off the ground.
  static constexpr std::string_view airborne = "airborne";

 private:
  friend class Animators;
  friend class ClipPlayer;

  struct Playing {
    const Clip* clip;
    float time = 0;
    float fadeSeconds = 0;
    float faded = 0;
    float rate = 1;

    float weight() const { return math::smoothStep(0, 1, math::progress(faded, fadeSeconds)); }
  };
  /// In the model's space, so that it moves with the model.
  struct Pin {
    IkGoal goal;
    Vec3 hint;
    float hintWeight = 0;
  };

  void onCreate() override;
  void onEnable() override;

  void tick();
  void stride(float seconds);
  void followTransitions();
  void start(const Clip& clip, float fadeSeconds);
  void applyToProp() const;
  void solve(const Chain& chain, const Pin& pin);
  Moment momentOf(const Playing& entry) const;
  const Clip* findClip(std::string_view name) const;
  const Clip* clipOrWarn(std::string_view name) const;
  int parameterOrWarn(std::string_view name) const;

  SharedController controller;
  std::vector<Playing> playing;  ///< The current state last, above those that it fades over.
  std::vector<bool> bools;
  float clock = 0;
  Motion moving;
  MotionMeter meter;
  std::array<Pin, 4> pins;
  Posture pose, scratch;
  std::vector<Mat4> matrices;
  std::optional<std::uint64_t> drawnInFrame;
  bool posed = false, skinned = false;
  bool transitionsDue = true;
  bool ticked = false, listed = false;
};

}  // namespace brindlemoor::animation
