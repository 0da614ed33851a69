/*
 * Renders glyphs and emoji through SDL_ttf, from font files looked up by name in the system's data
 * folders. The fonts are opened when `InstalledFonts` is made and kept until it goes. One that
 * cannot be opened stays null, and the methods then answer with a zero width or an empty picture.
 * Whatever SDL renders passes through `takeBitmap`, which frees it and turns it bottom row first.
 */
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

#include <SDL_ttf.h>

#include "platform/log/log.h"
#include "platform/ui/fonts.h"

namespace brindlemoor::ui {
namespace {

namespace fs = std::filesystem;

/// Widths are read at this size, where rounding to pixels no longer matters.
constexpr int measuringSize = 500;
constexpr int emojiSize = 109;
constexpr SDL_Color white{255, 255, 255, 255};

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Listed folders come before the two standard ones, so a font found there wins. The variable may
// be unset, and a string must not be built from null.
std::vector<fs::path> fontFolders() {
  const char* listed = std::getenv("XDG_DATA_DIRS");
  std::istringstream roots(std::string(listed ? listed : "") + ":/usr/local/share:/usr/share");
  std::vector<fs::path> folders;
  for (std::string root; std::getline(roots, root, ':');) {
    if (!root.empty()) folders.push_back(fs::path(root) / "fonts");
  }
  return folders;
}

fs::path findFont(std::string_view fileName) {
  for (const fs::path& folder : fontFolders()) {
    std::error_code failure;
    // A folder that is missing or cannot be read sets `failure`, which ends the search of that
    // folder only.
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, failure);
    for (; !failure && entry != fs::end(entry); entry.increment(failure)) {
      if (entry->path().filename() == fileName) return entry->path();
    }
  }
  return {};
}

Font openFont(std::string_view fileName, int size) {
  const fs::path file = findFont(fileName);
  Font font(file.empty() ? nullptr : TTF_OpenFont(file.c_str(), size), TTF_CloseFont);
  if (font) {
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  } else {
    log::error("The font {} cannot be opened: {}", fileName, file.empty() ? "it is not installed" : TTF_GetError());
  }
  return font;
}

// Takes ownership of `rendered`. Null, a failed conversion or a picture without width gives an
// empty bitmap.
render::Bitmap takeBitmap(SDL_Surface* rendered) {
  const Surface original(rendered, SDL_FreeSurface);
  const Surface surface(rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                        SDL_FreeSurface);
  if (!surface || surface->w == 0) return {};
  render::Bitmap bitmap(surface->w, surface->h);
  for (int y = 0; y < bitmap.height; ++y) {
    // Rows in a surface may be padded, hence the step by `pitch`. In a picture three rows high,
    // row 0 is copied to row 2.
    const auto* row = static_cast<const std::byte*>(surface->pixels) + y * surface->pitch;
    std::memcpy(&bitmap.at(0, bitmap.height - 1 - y), row, bitmap.width * sizeof(render::Pixel));
  }
  return bitmap;
}

class InstalledFonts final : public Fonts {
 public:
  float advance(char32_t code) override {
    int width = 0;
    if (ruler) TTF_GlyphMetrics32(ruler.get(), code, nullptr, nullptr, nullptr, nullptr, &width);
    return float(width) / measuringSize;
  }

  Stamp glyph(Face face, char32_t code, int pixelsPerEm) override {
    TTF_Font* font = face == Face::Text ? letters.get() : icons.get();
    int left = 0, top = 0;
    if (!font || TTF_SetFontSize(font, pixelsPerEm) != 0) return {};
    TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);
    Stamp stamp{takeBitmap(TTF_RenderGlyph32_Blended(font, code, white))};
    // The picture is a line high, and grows where the glyph reaches out of that line.
    stamp.offset = Vec2(std::min(left, 0), std::max(top, TTF_FontAscent(font)) - stamp.bitmap.height);
    return stamp;
  }

  render::Bitmap emoji(std::string_view text) override {
    if (!emojis) return {};
    return takeBitmap(TTF_RenderUTF8_Blended(emojis.get(), std::string(text).c_str(), white));
  }

 private:
  struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
  };

  // Must stay above the fonts: members are made in this order and destroyed in reverse, so the
  // library starts before they open and quits after they close.
  Library library;
  // Kept apart from `letters`, whose size changes with every glyph, so that widths are always read
  // at `measuringSize`.
  Font ruler = openFont("Quicksand-Bold.ttf", measuringSize);
  Font letters = openFont("Quicksand-Bold.ttf", measuringSize);
  Font icons = openFont("materialdesignicons-webfont.ttf", measuringSize);
  Font emojis = openFont("NotoColorEmoji.ttf", emojiSize);
};

}  // namespace

std::unique_ptr<Fonts> openInstalledFonts() { return std::make_unique<InstalledFonts>(); }

}  // namespace brindlemoor::ui
