#pragma once

#include "platform/animation/animator.h"
#include "platform/scene/scene.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"

namespace brindlemoor {

bool isFarmerOrAnimal(const scene::Object& object);
/// The animator that shows a player's actions: that of the farmer's model, or the animal's own. May be empty.
Ref<animation::Animator> animatorOfPlayer(const scene::Object& player);
/// Plays a state on an object's animator, if there is such an object and it has one.
void playState(const Ref<scene::Object>& model, std::string_view state);

/// A link of a task chain: a trigger that runs its task when the player walks in or, if it has an action button, when
/// that is pressed. The point without a next link wins the level.
class TaskPoint : public scene::Component {
 public:
  /// Runs the task, once.
  void CheckPointTask();

  Ref<scene::Object> NextParticle;  ///< The next link.
  Ref<scene::Object> Player;        ///< Whoever walked in.
  Ref<ui::Button> ActionButton;     ///< Optional; several points may share one.
  bool Tutorial = false;            ///< Stops the game and shows `description` until the button is pressed.
  std::string description;
  bool Image = false;  ///< The tutorial also shows `arrow`.
  Ref<scene::Object> arrow;
  Ref<ui::Image> iconImage;  ///< Of its marker.
  bool taskStarted = false;

 protected:
  void onTriggerEnter(scene::Object& other) override;

  void hideMarker();
  /// Switches a list, with a warning for each entry that is empty.
  void SetAllActive(const scene::Objects& list, bool active, std::string_view listName) const;
  /// Wins the level and takes the animal's controls away.
  void comp();

 private:
  virtual bool accepts(const scene::Object& other) const { return isFarmerOrAnimal(other); }
  virtual void runTask() = 0;

  void onFirstFrame() override;
  void onTriggerExit(scene::Object& other) override;
  void withdrawButton();
};

}  // namespace brindlemoor
