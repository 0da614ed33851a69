#pragma once

#include "platform/audio/source.h"
#include "platform/scene/scene.h"
#include "platform/ui/control.h"
#include "platform/ui/text.h"

namespace brindlemoor {

/// Turns a wheel by a fixed series of steps, and reports the sector at which it stops: 1 from 0 degrees on.
class SpinWheel {
 public:
  explicit SpinWheel(int numberOfRewards) : numberOfRewards(numberOfRewards) {}

  /// Each of the three ignores a value that does not fit the others.
  void setMaxTime(float seconds);
  void setMinTime(float seconds);
  void setSlowingTime(float seconds);
  void setWheel(scene::Object& wheel) { go = wheel; }
  void AddCallback(std::function<void(int)> callback) { reward.push_back(std::move(callback)); }
  scene::Routine StartNewRun();

 private:
  int numberOfRewards;
  float maxTime = 4, minTime = 2, timeToSlow = 1;
  float speed = 20;  ///< Degrees in its fastest step.
  Ref<scene::Object> go;
  std::vector<std::function<void(int)>> reward;
};

/// On the wheel of the spin panel: offers a spin each time it is shown, and pays its prize.
class SpiningManager : public scene::Component {
 public:
  static constexpr int sectors = 8, blankSector = 1, extraSpinSector = 4, sprintSector = 7;
  static inline Ref<SpiningManager> instance;

  void spinStart();
  void spinSound();
  void spinstop();
  void congratsOn();

  Ref<scene::Object> congrats;
  Ref<ui::Text> winText;
  std::vector<int> PrizeName;  ///< Coins by sector, from the first.
  Ref<audio::Source> audioSource;
  audio::Clip spin;
  Ref<ui::Button> Spin;
  bool ExtraSpin = false;
  SpinWheel wheel{sectors};

 private:
  void onCreate() override;
  void onEnable() override;
  void onFirstFrame() override;
  void award(int sector);
};

}  // namespace brindlemoor
