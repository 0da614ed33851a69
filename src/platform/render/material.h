#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/render/sky.h"
#include "platform/render/texture.h"

namespace brindlemoor::render {

enum class Shading {
  Lit,
  Unlit,
  /// Rippling and sparkling. A vertex's alpha is its depth: 0 at the shore, where foam laps, and 1 in open water.
  Water,
};
enum class Blend { Opaque, Alpha, Additive };

/// How a surface looks: vertex colour x `color` x `texture`. Renderers that share a mesh and a material are drawn
/// in one call.
struct Material {
  static constexpr int opaqueQueue = 2000, transparentQueue = 3000;

  std::string name{};
  Color color{};
  TexturePtr texture{};
  Vec2 textureOffset{};
  Vec2 textureScale{1};
  Shading shading = Shading::Lit;
  Blend blend = Blend::Opaque;
  bool doubleSided = false;
  bool hazy = true;    ///< Fades into the haze and the fog with distance.
  float emission = 0;  ///< 0..1: how much of its colour shows whatever the light.
  float gloss = 0;     ///< 0..1: a highlight from the sun, for coats, coins and fruit.
  float sway = 0;      ///< Metres that the wind moves a vertex for each metre it stands above the mesh's origin.
  int renderQueue = opaqueQueue;  ///< Among see-through surfaces, a higher queue is drawn later.
  std::optional<Sky> sky{};       ///< Set on a skybox material.

  /// "_Color" and "_BaseColor" name `color`; any other name reads as white and is ignored when set.
  Color getColor(std::string_view property) const;
  void setColor(std::string_view property, Color value);
  /// "_BaseMap" and "_MainTex" name `texture`; any other name reads as nothing and is ignored when set.
  TexturePtr getTexture(std::string_view property) const;
  void setTexture(std::string_view property, TexturePtr value);
  Vec2 getTextureOffset(std::string_view property) const;
  void setTextureOffset(std::string_view property, Vec2 offset);
  /// "_DstBlend" also chooses `blend`: 0 is opaque, 1 additive and 10 alpha blending.
  void setInt(std::string_view property, int value);
  /// 0 for one that was never set.
  int getInt(std::string_view property) const;
  void enableKeyword(std::string_view keyword) { keywords.emplace(keyword); }
  void disableKeyword(std::string_view keyword) { keywords.erase(std::string(keyword)); }
  bool hasKeyword(std::string_view keyword) const { return keywords.contains(keyword); }

  std::map<std::string, int, std::less<>> ints{};
  std::set<std::string, std::less<>> keywords{};
};

using MaterialPtr = std::shared_ptr<Material>;

/// `share({.color = red, .gloss = 0.5f})` makes a material for renderers to share.
inline MaterialPtr share(Material material) { return std::make_shared<Material>(std::move(material)); }
/// The application's white, lit material, which shows a mesh in its vertex colours.
const MaterialPtr& plainMaterial();

}  // namespace brindlemoor::render
