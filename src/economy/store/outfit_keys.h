#pragma once

#include <string>

#include "platform/scene/object.h"

// How the saved game records what the horse owns and wears, and how the store shows it.

namespace brindlemoor {

inline constexpr int coatCount = 9;
inline constexpr const char* selectedCoatKey = "goto_player";
/// "duck1" for coat 0.
std::string coatKey(int coat);

/// The manes, the tails or the saddles.
struct OutfitKeys {
  static constexpr int count = 8;

  /// "0hair" for the first mane.
  std::string ownership(int index) const { return std::to_string(index) + word; }
  /// A saved index outside the list reads as 0.
  int selected(int listSize = count) const;

  const char* word;
  const char* selection;
};
inline constexpr OutfitKeys hairKeys{"hair", "DefaultTexture_hat"};
inline constexpr OutfitKeys tailKeys{"tail", "DefaultTexture_Glass"};
inline constexpr OutfitKeys seatKeys{"seat", "DefaultTexture_Seat"};

/// Hides the badge of something owned, and otherwise shows it with the price in its first child.
void showPriceUnlessOwned(scene::Object& badge, const std::string& ownershipKey, int price);
/// Switches the object at `index` on and the others off.
void showOnly(const scene::Objects& objects, int index);

}  // namespace brindlemoor
