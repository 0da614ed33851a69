#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/scene/service.h"
#include "platform/ui/fonts.h"
#include "platform/ui/rect.h"

namespace brindlemoor::ui {

/// A stamp's place in the atlas.
struct Tile {
  render::TexturePtr page;  ///< Null when there is nothing to draw.
  Box uv{};
  Box pixels{};  ///< From the point it is drawn at.
};

/// The one texture that holds every glyph, emoji and round corner, each made at its size on the screen when it is first
/// drawn. When it is full, a new one is begun. Lengths are in pixels.
class Atlas : public scene::Service {
 public:
  Atlas();

  float advance(char32_t code);
  Tile glyph(Face face, char32_t code, int size, float outline);
  /// No higher than the font's own pictures.
  Tile emoji(std::string_view text, int height, bool grey);
  Tile corner(float radius, float thickness, float blur);

  void onPhase(scene::Phase phase) override;
  void onSceneChange() override;

 private:
  enum class Kind { Text, Icon, Corner, Emoji };
  using Key = std::tuple<Kind, int, int, int>;

  Tile find(const Key& key, const std::function<Stamp()>& make);
  Tile store(const Stamp& stamp);
  void forgetTiles();

  std::unique_ptr<Fonts> fonts;
  std::unordered_map<char32_t, float> advances;
  std::map<std::string, int, std::less<>> emojiNumbers;
  std::map<Key, Tile> tiles;
  render::TexturePtr page;
  glm::ivec2 pageSize{};
  std::optional<int> rowsOfFirstFrame;  ///< What one frame needed when the page was last started.
  glm::ivec2 cursor{};
  int shelfHeight = 0;
};

}  // namespace brindlemoor::ui
