#pragma once

#include "platform/scene/scene.h"
#include "platform/ui/sprite.h"

namespace brindlemoor {

/// On a level's root: what the player must own before it starts. Fills and runs the level driver's item popup.
class ItemRequirments : public scene::Component {
 public:
  void UpdateUI();
  void Buywithcoins(int index);
  /// Every item for one video.
  void BuyFree();
  void CheckAllReadyBuy();
  void CheckIfAllItemsBought();

  bool IsItemRequired = false;
  int TotalRequired_Items = 0;
  std::vector<ui::Sprite> RequiredIcons;
  std::vector<int> PriceItems;
  std::vector<std::string> KeysItems;

 private:
  void onFirstFrame() override { UpdateUI(); }
  bool ownsEverything() const;
};

}  // namespace brindlemoor
