#pragma once

#include "platform/scene/scene.h"

namespace brindlemoor {

/// Counts the enemies that are left, and wins the level when there are none. It sits beside the level driver.
class QuestGame : public scene::Component {
 public:
  struct QuestID {
    scene::Objects Enemies;  ///< Only its length counts.
  };
  using QuestID_mode2 = QuestID;

  /// One more is beaten.
  void RemaningEnemies();

  int LevelID = 0;
  std::vector<QuestID> QID;           ///< By level of Family mode.
  std::vector<QuestID_mode2> QID_m2;  ///< By level of Farm mode.
  int value = 0;
  /// Switched on when one is left in Family 9, Family 13 and Farm 13.
  Ref<scene::Object> gotomate, eatgrass, gotofarmer;
  int currentmode = 0;

 private:
  void onFirstFrame() override;
  Ref<scene::Object> hint() const;
};

}  // namespace brindlemoor
