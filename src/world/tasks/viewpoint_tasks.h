#pragma once

#include "platform/audio/source.h"
#include "platform/scene/scene.h"
#include "platform/ui/control.h"
#include "platform/ui/text.h"

namespace brindlemoor {

class GameManager;

/// A task that the farmer walks into, and for which the orbit camera glides to a viewpoint.
class ViewpointTask : public scene::Component {
 public:
  Ref<scene::Object> Player;
  scene::Objects OnItems, OffItems;
  bool ChangeAngle = false;  ///< The camera glides, or is held at the viewpoint.
  Vec3 Start_p;
  Quat start_r;
  Ref<scene::Object> End_p;
  float TotalTime = 0;
  float timepassed = 0;

 protected:
  /// Takes the camera on that object from its orbit.
  void startGlide(scene::Object& camera);
  /// Gives the camera and the buttons back, switches the next link on, and removes the point.
  void finish(const Ref<scene::Object>& next);
  void switchItems();

 private:
  virtual void begin() = 0;
  void onTriggerEnter(scene::Object& other) override;
  void onFrame() override;

  Ref<scene::Object> glider;
};

/// A conversation, one sentence for each press of Next.
class DialougueSystem : public ViewpointTask {
 public:
  struct Dialogues {
    std::string Statement;
    Ref<scene::Object> Model;  ///< Plays `Anim` meanwhile.
    std::string Anim;
    Ref<scene::Object> On, Off;  ///< Optional.
  };

  void Next();
  /// Shows the sentence at `currunt`, whatever it is given.
  void LoadSentence(int);

  Ref<scene::Object> DialogueCanvas;
  Ref<ui::Button> NextBtn;
  Ref<scene::Object> NextCheckpoint;
  std::vector<Dialogues> AllTalks;
  int currunt = 0;
  Ref<ui::Text> Statement_text;
  Ref<scene::Object> RpgCamera;

 private:
  void begin() override;
};

/// The farmer treats an animal: one press to go to it, and one to heal it. Its first two children go at the first.
class LerpAngle : public ViewpointTask {
 public:
  void Task();
  void Heal();

  Ref<ui::Button> Actionbtn;
  Ref<scene::Object> CM_camera;
  Ref<scene::Object> Booti;  ///< The herb, which is gone afterwards.
  Ref<scene::Object> Horse;
  std::string horse_anim, Human_anim;
  Ref<scene::Object> spawnpos, Next;
  Ref<scene::Object> lerpcam;  ///< This and `TaskTime` have no effect.
  float TaskTime = 0;

 private:
  void begin() override { offer(&LerpAngle::Task); }
  void MiddleTask() { offer(&LerpAngle::Heal); }
  void offer(void (LerpAngle::*step)());
  void end();
};

/// Adds the level driver's info string to a label.
class T_Text : public scene::Component {
 public:
  void ButtonClick();

  std::string Statement;
  Ref<ui::Text> MyText;
  audio::Clip clip;
  Ref<GameManager> Gm;

 private:
  void onFirstFrame() override;
};

}  // namespace brindlemoor
