#pragma once

#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace brindlemoor {

class IconShow;

/// Hands the level from the horse to the farmer on foot. On a level's root, the info box enables it.
class player_chamger : public scene::Component {
 public:
  Ref<scene::Object> Horsecontrols, humancontrols;
  Ref<render::Camera> Rpgcam;
  Ref<scene::Object> Farmer, spawn_pos;
  bool horse = true;  ///< The horse stays in sight.
  Ref<scene::Object> Horseplayer;
  bool Horseparentnull = false;
  scene::Objects OnItems, OffItems;
  bool ifwagonisplayer = false;  ///< `Horseplayer` is a wagon team, which is parked.
  bool LastCutscene = false;     ///< The farmer is only placed; a shot has the view.

 private:
  void onCreate() override;
  void onFirstFrame() override;
  void parkWagon();
};

/// Puts the farmer on the horse, behind a fade.
class HorseRiddingOn : public scene::Component {
 public:
  Ref<scene::Object> Horseplayer, HorsePosition, Farmer, HorseControler, AI_Mate;
  scene::Objects EnableObject, DisableObject;
  Ref<brindlemoor::IconShow> IconShow;  ///< A marker that was started with the farmer's camera.
  Ref<render::Camera> HorseCamera;

 private:
  void onFirstFrame() override;
  void PlayerChanged();
};

/// Hitches the horse to a wagon.
class add_wegan : public scene::Component {
 public:
  void shiftcontrols();

  Ref<scene::Object> camerapoint;  ///< What the camera follows; it moves onto `wagon`.
  Ref<scene::Object> wagon;
  Ref<scene::Object> wg;  ///< The whole team.
  float starttime = 0;
  Ref<scene::Object> Next;
  bool setpos = false;
  Ref<scene::Object> pos;
  Ref<scene::Object> Rider;  ///< Optional.

 private:
  void onFirstFrame() override;
};

}  // namespace brindlemoor
