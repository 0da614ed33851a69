#pragma once

#include "platform/audio/source.h"
#include "platform/render/camera.h"
#include "world/tasks/task_point.h"

namespace brindlemoor {

/// A task with a view of its own: the cut comes after 1 s, the action after 2 s, the apples after 3.5 s, and it is
/// complete after 4.5 s. It leaves the minimap hidden.
class dropapples : public TaskPoint {
 public:
  audio::Clip ActionSound;
  bool animation = false;  ///< Plays `Anim_name` on `anim`.
  std::string Anim_name;
  Ref<animation::Animator> anim;  ///< The player's, taken at entry.
  float timetaken = 0;            ///< From the cut to the item change.
  scene::Objects OnItems, OffItems;
  bool enable_end = false, disable_end = false;
  scene::Objects enables, disables;
  bool success_wait = false;  ///< As the last point, it waits 2 s more before it wins the level.
  Ref<render::Camera> stillcame, maincam;
  bool setposition = false;  ///< Puts the player at `spawnpoint`.
  Ref<scene::Object> spawnpoint;
  bool applesfall = false;
  scene::Objects apples;     ///< Each falls when its animator is enabled.
  bool cam_pos_set = false;  ///< Puts the still camera at `position`.
  Ref<scene::Object> position;

 private:
  void runTask() override;
  void INfade();
  void ItemChange();
  void afterfade();
  void fall();
  void checkpoint_status();
};

}  // namespace brindlemoor
