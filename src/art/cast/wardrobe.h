#pragma once

#include <string>
#include <vector>

#include "platform/render/material.h"
#include "platform/scene/service.h"

namespace brindlemoor::art {

/// One coat, mane, tail or saddle of the store.
struct Outfit {
  std::string name;
  render::TexturePtr texture;
  render::TexturePtr swatch;  ///< A small round sample of it, for a button.
  Color color;                ///< Its main colour.
};

/// What horses can wear, and the materials of the player's horse, which last across scenes and start with the first
/// outfit of each list: `scene::service<art::Wardrobe>()`.
struct Wardrobe : scene::Service {
  Wardrobe();

  std::vector<Outfit> coats;                  ///< Nine.
  std::vector<Outfit> manes, tails, saddles;  ///< Eight each.
  render::MaterialPtr coat, mane, tail, saddle;
};

}  // namespace brindlemoor::art
