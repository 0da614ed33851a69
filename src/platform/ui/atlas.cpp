#include "platform/ui/atlas.h"

#include "platform/ui/stamps.h"

namespace brindlemoor::ui {
namespace {

/// Enough for any screen of a small window.
constexpr glm::ivec2 firstPageSize{1024, 1792};
constexpr int largestPageSize = 2048;
/// Kept free for the new tiles of one frame.
constexpr int spareRows = 512;
/// Around each tile: one pixel that is drawn with it so that its edge is smooth, and one against its neighbours.
constexpr int border = 2;
constexpr int largestEmoji = 128;
/// Larger ones are stretched: a disc that zooms in would otherwise fill page after page.
constexpr float largestCorner = 128;
/// Line widths are told apart in these parts of a pixel.
constexpr float fineSteps = 4;

int fine(float pixels) { return int(std::lround(pixels * fineSteps)); }

}  // namespace

#ifdef BRINDLEMOOR_HEADLESS
std::unique_ptr<Fonts> openInstalledFonts() { return std::make_unique<Fonts>(); }
#endif

Atlas::Atlas() : fonts(openInstalledFonts()) {}

float Atlas::advance(char32_t code) {
  const auto [entry, isNew] = advances.try_emplace(code);
  if (isNew) entry->second = fonts->advance(code);
  return entry->second;
}

Tile Atlas::glyph(Face face, char32_t code, int size, float outline) {
  return find({face == Face::Text ? Kind::Text : Kind::Icon, int(code), size, fine(outline)}, [&] {
    const Stamp plain = trimmed(fonts->glyph(face, code, size));
    return thickened(plain, float(fine(outline)) / fineSteps);
  });
}

Tile Atlas::emoji(std::string_view text, int height, bool grey) {
  auto number = emojiNumbers.find(text);
  if (number == emojiNumbers.end()) number = emojiNumbers.emplace(text, int(emojiNumbers.size())).first;
  height = std::min(height, largestEmoji);
  return find({Kind::Emoji, number->second, height, grey}, [&] {
    Stamp stamp = shrunk(fonts->emoji(text), height);
    if (grey) turnGrey(stamp.bitmap);
    return stamp;
  });
}

Tile Atlas::corner(float radius, float thickness, float blur) {
  if (radius > largestCorner) {
    const float stretch = radius / largestCorner;
    Tile tile = corner(largestCorner, thickness / stretch, blur / stretch);
    tile.pixels = {tile.pixels.min * stretch, tile.pixels.max * stretch};
    return tile;
  }
  const int wholeRadius = int(radius), wholeBlur = int(std::ceil(blur));
  return find({Kind::Corner, wholeRadius, fine(thickness), wholeBlur},
              [&] { return roundCorner(float(wholeRadius), float(fine(thickness)) / fineSteps, float(wholeBlur)); });
}

void Atlas::onSceneChange() {
  if (cursor.y > pageSize.y / 3) forgetTiles();
}

// A page that is nearly full holds much that no longer shows. Starting it again between frames is far quicker than
// making another in the middle of one.
void Atlas::onPhase(scene::Phase phase) {
  if (phase != scene::Phase::Draw || !page) return;
  const int usedRows = cursor.y + shelfHeight;
  if (!rowsOfFirstFrame) rowsOfFirstFrame = usedRows;
  if (usedRows > pageSize.y - spareRows && usedRows > *rowsOfFirstFrame + spareRows) forgetTiles();
}

void Atlas::forgetTiles() {
  tiles.clear();
  cursor = {};
  shelfHeight = 0;
  rowsOfFirstFrame.reset();
}

Tile Atlas::find(const Key& key, const std::function<Stamp()>& make) {
  if (const auto found = tiles.find(key); found != tiles.end()) return found->second;
  const Tile tile = store(make());
  tiles.emplace(key, tile);
  return tile;
}

Tile Atlas::store(const Stamp& stamp) {
  const glm::ivec2 size(stamp.bitmap.width, stamp.bitmap.height), room = size + 2 * border;
  if (stamp.bitmap.pixels.empty() || room.x > largestPageSize || room.y > largestPageSize) return {};
  if (cursor.x + room.x > pageSize.x) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
  if (!page || room.x > pageSize.x || cursor.y + room.y > pageSize.y) {
    const bool large = page || room.x > firstPageSize.x || room.y > firstPageSize.y;
    pageSize = large ? glm::ivec2(largestPageSize) : firstPageSize;
    page = std::make_shared<render::Texture>(pageSize.x, pageSize.y);
    forgetTiles();
  }

  render::Bitmap bordered(room.x, room.y);
  for (int y = 0; y < room.y; ++y) {
    for (int x = 0; x < room.x; ++x) {
      const glm::ivec2 wanted = glm::ivec2(x, y) - border, nearest = glm::clamp(wanted, {0, 0}, size - 1);
      render::Pixel& pixel = bordered.at(x, y) = stamp.bitmap.at(nearest.x, nearest.y);
      if (nearest != wanted) pixel.a = 0;
    }
  }
  page->paste({cursor, std::move(bordered)});
  const Box place = Box{cursor, cursor + room}.inset(border - 1);
  cursor.x += room.x;
  shelfHeight = std::max(shelfHeight, room.y);
  return {page,
          {place.min / Vec2(pageSize), place.max / Vec2(pageSize)},
          Box{stamp.offset, stamp.offset + Vec2(size)}.inset(-1)};
}

}  // namespace brindlemoor::ui
