#pragma once

// The pieces that every screen is put together from:
//
//     const Dialog pause = addDialog(screen, "PauseBox", "Paused", {760, 560});
//     onClick(addButton(pause.panel, "Resume", at(0, 40)), game, &GameManager::Resume);
//     onClick(addIconButton(pause.panel, "Home", ui::Icon::Home, bottom(0, 130)), game, &GameManager::Home);

#include "platform/ui/ui.h"
#include "scenes/theme/motion.h"
#include "scenes/theme/place.h"
#include "scenes/theme/sprites.h"

namespace brindlemoor::scenes::theme {

/// Sort orders of the screen canvases.
namespace layer {
inline constexpr int markers = -10, controls = 0, screen = 10, popups = 20, coins = 30, fade = 40, loading = 500;
/// Panels that stop time lie above the loading overlay, which stands still with it.
inline constexpr int pausing = 600;
}  // namespace layer

/// A new root object with a screen canvas.
ui::Canvas& addScreen(std::string name, int sortOrder = layer::screen);
/// An empty rectangle that holds other pieces. `ownSize` counts when the place has none.
scene::Object& addGroup(Node parent, std::string name, const Place& place = whole(), Vec2 ownSize = {100, 100});
/// Lets clicks through; at the sprite's native size unless the place has one.
ui::Image& addImage(Node parent, std::string name, ui::Sprite sprite, const Place& place);
ui::Image& addEmoji(Node parent, std::string emoji, const Place& place);

/// Ink for panels and cards. Both kinds wrap and shrink to fit their place, which is one line 700 wide unless said.
ui::Text& addText(Node parent, std::string text, const Place& place, float size = 44,
                  Vec2 alignment = ui::anchor::center);
/// White with an outline, for the scene and for coloured ground.
ui::Text& addLabel(Node parent, std::string text, const Place& place, float size = 48,
                   Vec2 alignment = ui::anchor::center);
/// A ribbon, 620 by 124, that by default sits astride the top edge of a panel. Gives its text.
ui::Text& addTitle(Node parent, std::string text, const Place& place = top(0, 6), const Tone& tone = tone::red);

/// Blocks clicks; 900 by 640. Its frame is 26 wide, and a title takes the top 80.
ui::Image& addPanel(Node parent, std::string name, const Place& place = at());
/// Dims the whole screen and blocks its clicks.
ui::Image& addBackdrop(Node parent, std::string name, float darkness = 0.6f);

/// 380 by 124, named after its label, which is its first child and may hold emoji.
ui::Button& addButton(Node parent, std::string label, const Place& place, const Tone& tone = tone::green);
/// The same with a picture before the label, such as `coinSprite()` or `videoSprite()`.
ui::Button& addButton(Node parent, ui::Sprite picture, std::string label, const Place& place,
                      const Tone& tone = tone::green);
/// Round, 124 across, with no children.
ui::Button& addIconButton(Node parent, std::string name, ui::Icon icon, const Place& place,
                          const Tone& tone = tone::amber);
/// A button that is all one sprite, such as a `tileSprite` or a `discSprite`; 200 by 200, with no children.
ui::Button& addSpriteButton(Node parent, std::string name, ui::Sprite sprite, const Place& place);
/// The red cross on the top right corner of a panel, named "Close".
ui::Button& addCloseButton(Node panel);
/// 200 by 92. Its first child is the "on" mark; with that hidden it shows "off".
ui::Button& addSwitch(Node parent, std::string name, const Place& place);

/// 480 by 48. Gives the full fill, which is the first child of the track and takes its colour from the image's.
ui::Image& addBar(Node parent, std::string name, const Place& place, Color color = palette::leaf);
/// A coin and a price, 190 by 64. Its first child holds the text.
scene::Object& addPriceBadge(Node parent, int price, const Place& place);
/// Marks a button as paid for by a video; by default on its top right corner.
ui::Image& addVideoBadge(Node parent, const Place& place = topRight(18, 10));

struct CoinCounter {
  scene::Object& root;
  ui::Rect& coin;  ///< Where earned coins fly to.
  ui::Text& amount;
};
/// 300 by 80.
CoinCounter addCoinCounter(Node parent, const Place& place = topRight(190, 70));

struct Dialog {
  ui::Image& backdrop;  ///< Switched off; switch its object on to show the dialog.
  ui::Image& panel;     ///< Its first child, which pops in.
};
/// An empty title leaves the ribbon out.
Dialog addDialog(Node parent, std::string name, std::string title, Vec2 size = {900, 640},
                 const Tone& ribbon = tone::red);

struct MessagePopup : Dialog {
  ui::Text& text;
  ui::Button& ok;  ///< Closes it.
};
/// A dialog with an emoji, a few lines and "OK". Give its first child another `messageSprite` to change the emoji.
MessagePopup addMessagePopup(Node parent, std::string name, std::string emoji, std::string text);

/// A window on an empty content of that size, which starts at its left or its top.
ui::ScrollView& addScrollView(Node parent, std::string name, const Place& place, Vec2 contentSize,
                              ui::Axis axis = ui::Axis::Horizontal);
/// The bar of a scroll view; 600 long and 26 thick.
ui::ScrollBar& addScrollBar(Node parent, ui::ScrollView& view, const Place& place);

/// Binds a method, with these arguments, to a button's click.
template <class Owner, class Method, class... Args>
ui::Button& onClick(ui::Button& button, Owner& owner, Method method, Args... args) {
  button.onClick.add(owner, [&owner, method, args...] { (owner.*method)(args...); });
  return button;
}
/// Makes a button switch a piece on, or off.
ui::Button& opens(ui::Button& button, Node piece);
ui::Button& closes(ui::Button& button, Node piece);

/// Switches a piece off and hands it back.
template <class Piece>
Piece& hidden(Piece& piece) {
  const Node node = piece;
  node->setActive(false);
  return piece;
}

}  // namespace brindlemoor::scenes::theme
