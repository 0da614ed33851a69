/*
 * Reads saved outfit choices with a bounds check and updates the price badges and exclusive marks
 * that the store screens share.
 */
#include "economy/store/outfit_keys.h"

#include "platform/store/store.h"
#include "platform/ui/text.h"

namespace brindlemoor {

std::string coatKey(int coat) { return "duck" + std::to_string(coat + 1); }

int OutfitKeys::selected(int listSize) const {
  const int saved = store::get(selection);
  // With 8 entries, a saved 7 is kept, while 8 or -1 gives 0.
  return saved >= 0 && saved < listSize ? saved : 0;
}

void showPriceUnlessOwned(scene::Object& badge, const std::string& ownershipKey, int price) {
  const bool owned = store::get(ownershipKey) == 1;
  badge.setActive(!owned);
  if (!owned) badge.child(0).get<ui::Text>()->setText(std::to_string(price));
}

void showOnly(const scene::Objects& objects, int index) {
  // An index outside the list switches everything off.
  for (int each = 0; each < std::ssize(objects); ++each) objects[each]->setActive(each == index);
}

}  // namespace brindlemoor
