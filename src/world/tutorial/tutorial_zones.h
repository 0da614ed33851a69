#pragma once

#include "platform/scene/scene.h"

// Zones that teach a control when the player's animal runs into them. Each fires once.

namespace brindlemoor {

/// Hands over one or two buttons with an explanation, lifted above a dimmed screen.
class button_onboarding : public scene::Component {
 public:
  /// Puts the buttons back and lets the game run.
  void End();

  Ref<scene::Object> button, button2, info, info2;  ///< The second of each is optional.
  bool stop_ = false;                               ///< Stops the game until `End`.
  Ref<scene::Object> parent;                        ///< Optional: where the buttons are while it shows.
  Ref<scene::Object> Fader;                         ///< Optional.
  Ref<scene::Object> curruntparent;                 ///< Where the buttons belong.

 private:
  void onTriggerEnter(scene::Object& other) override;
  void moveButtonsTo(const Ref<scene::Object>& holder);
};

/// Stops the game to show an attack button.
class spattack_tut : public scene::Component {
 public:
  void off() { scene::setActive(offitems, false); }

  Ref<scene::Object> tutorial_btn;
  Ref<scene::Object> AnimatedImage;  ///< Optional pointer.
  std::string descrition;
  Ref<scene::Object> lookat_;  ///< Optional: the animal is turned to it.
  bool check = true;
  scene::Objects offitems;

 private:
  void onTriggerEnter(scene::Object& other) override;
};

/// Shows the sprint button and a line about it while the game runs on.
class sprintTut : public scene::Component {
 public:
  Ref<scene::Object> SprintBTn, SprintMain, ArrowIMage;  ///< `SprintMain` is optional.
  std::string description;

 private:
  void onTriggerEnter(scene::Object& other) override;
};

/// Stops the game behind a panel, which must start it again.
class tutorial_enable : public scene::Component {
 public:
  Ref<scene::Object> tutorial;
  bool check = true;

 private:
  void onTriggerEnter(scene::Object& other) override;
};

}  // namespace brindlemoor
