/*
 * Builds specimens of the theme's interface pieces and saves them in three pictures. The first
 * shows panels and loose pieces on one screen, and the second lays a message over it. The third
 * replaces that screen with labels standing in the world, moving pieces and a sheet of icons.
 */
#include "scenes/theme/theme.h"

#include "playtest/pictures/studio.h"

namespace brindlemoor::playtest {
namespace {

using namespace scenes::theme;

void addSettings(Node screen) {
  ui::Image& panel = addPanel(screen, "Settings", at(-480, 100).sized(800, 600));
  addTitle(panel, "Settings", top(0, 6).sized(480, 124));
  addCloseButton(panel);
  addText(panel, "🎵 Music", at(-130, 140).sized(340, 70), 54, ui::anchor::left);
  addSwitch(panel, "Music", at(200, 140));
  addText(panel, "🔔 Sound", at(-130, 30).sized(340, 70), 54, ui::anchor::left);
  // Hides the switch's first child, so the two rows show a switch both with and without it.
  hidden(addSwitch(panel, "Sound", at(200, 30)).object().child(0));
  addText(panel, "Shake the <b>apples</b> down from the old tree, then <color=#D03020>eat your fill</color>.",
          at(0, -80).sized(660, 100), 36);
  addButton(panel, "Confirm", bottom(-170, 105).sized(320, 110));
  addButton(panel, "Locked", bottom(170, 105).sized(320, 110), tone::amber).setInteractable(false);
}

void addLevels(Node screen) {
  ui::Image& panel = addPanel(screen, "Levels", at(450, 130).sized(900, 460));
  addTitle(panel, "Family", top(0, 6).sized(480, 110), tone::blue);
  // The content is 1400 wide in a view of 844, so there is something to scroll and the bar below
  // has a range to show.
  ui::ScrollView& list = addScrollView(panel, "List", at(0, 10).sized(844, 280), {1400, 280});
  const std::pair<Tone, const char*> levels[] = {
      {tone::green, "🍎"}, {tone::amber, "🐺"}, {tone::cream, "🧑‍🌾"}, {tone::stone, "🐴"}};
  for (int i = 0; const auto& [color, emoji] : levels) {
    const Place place = left(140 + 230.0f * float(i), 0);
    // `place` is worked out before `++i`, so positions count from 0 and labels from 1: the first
    // tile sits at 140 with "1", the fourth at 830 with "4".
    addSpriteButton(*list.content, "Level", tileSprite(color, emoji, std::to_string(++i)), place);
  }
  // Children 0 to 2 are the first three tiles, in the order the loop added them. Anything put into
  // the list ahead of them would shift these marks to the wrong tiles.
  addImage(list.content->object().child(0), "Tick", tickSprite(), topRight(14, 14));
  addVideoBadge(list.content->object().child(1));
  addImage(list.content->object().child(2), "Lock", lockSprite(), topRight(14, 14));
  addScrollBar(panel, list, bottom(0, 70));
}

void addLoosePieces(Node screen) {
  addCoinCounter(screen).amount.setText("12,450");
  addLabel(screen, "Reach the meadow!", top(0, 44), 54);
  addButton(screen, videoSprite(), "Free", at(200, -180), tone::blue);
  addButton(screen, coinSprite(), "500", at(620, -180), tone::amber);
  addButton(screen, "Exit", at(-720, -300).sized(300, 110), tone::red);
  addBar(screen, "Health", at(-280, -270)).setFillAmount(0.7f);
  addBar(screen, "Thirst", at(-280, -335).sized(480, 36), palette::sky).setFillAmount(0.35f);
  addPriceBadge(screen, 1500, at(120, -310));
  // `addImage` returns the new image, which serves here as the parent of the text. The card below
  // holds its well in the same way.
  addLabel(addImage(screen, "Clock", pillSprite(), at(380, -310).sized(260, 72)), "⏱ 01:05", whole(), 42);
  addImage(addImage(screen, "Card", cardSprite(), at(660, -320).sized(220, 120)), "Well", wellSprite(18),
           whole(20, 20));
  using enum ui::Icon;
  const ui::Icon icons[] = {Play, Pause, Home, Replay, Settings, Back, Share, Cart, Star, Sprint, Jump, Sword};
  const Tone tones[] = {tone::green, tone::amber, tone::blue, tone::red, tone::wood, tone::purple};
  // There are six tones for twelve icons, so the colours start over at the seventh: Share is green
  // like Play.
  for (int i = 0; i < 12; ++i) addIconButton(screen, "Icon", icons[i], bottom(spread(i, 12, 150), 80), tones[i % 6]);
}

void addLabelsInTheWorld() {
  // The distances grow, 5, 10 and 25 along z, to show how the same label reads near and far.
  for (const Vec3& position : {Vec3(-2, 0, 5), Vec3(1, 1, 10), Vec3(9, 3, 25)}) {
    ui::Canvas& label = ui::Canvas::inWorld(scene::create("Label"), {200, 120});
    label.object().setPosition(position);
    addLabel(label, "🐺 Wolf", at(0, 30), 44);
    addBar(label, "Health", at(0, -20).sized(200, 30), palette::berry).setFillAmount(0.6f);
  }
}

void addEveryIcon(Node screen) {
  using enum ui::Icon;
  const ui::Icon icons[] = {
      Alert,  Apps,        ArrowDown,   ArrowLeft,   ArrowRight,   ArrowUp,   Back,      Calendar, Camera,
      Cart,   Check,       ChevronDown, ChevronLeft, ChevronRight, ChevronUp, Close,     Crown,    Delete,
      Exit,   Eye,         FastForward, FinishFlag,  Flash,        Gamepad,   Gift,      Heart,    Help,
      Home,   Information, Jump,        Lock,        LockOpen,     Magnet,    MapMarker, Minus,    Movie,
      Music,  MusicOff,    Navigation,  Pause,       Paw,          Play,      Plus,      Power,    Replay,
      Rotate, Run,         Settings,    Share,       Shield,       Skip,      Sound,     SoundOff, Sprint,
      Star,   StarOutline, Store,       Sword,       Timer,        Trophy,    Video,     Water};
  for (int i = 0; const ui::Icon icon : icons) {
    // Sixteen go to a row, and `i / 16` is an integer division made before the cast. Icon 20 gets
    // column 4 and the height 70 + 110 = 180. The shorter last row is still spread as if it had
    // 16, so its columns line up with the others.
    addImage(screen, "Icon", discSprite(tone::blue, icon), bottom(spread(i % 16, 16, 115), 70 + 110 * float(i / 16)));
    ++i;
  }
}

void photographTheme(Studio& studio) {
  ui::Canvas& screen = addScreen("Screen");
  addImage(screen, "Ground", ui::Sprite::shape({.color = palette::sky, .bottomColor = palette::leaf}), whole());
  addSettings(screen);
  addLevels(screen);
  addLoosePieces(screen);
  studio.step();
  studio.save("pieces");

  const MessagePopup popup = addMessagePopup(
      screen, "Message", "📺", "<b><color=#FF0000>Video not available!</color></b>\nPlease try again later.");
  // The message is brought up through its backdrop's object and then gets 60 frames before the
  // picture.
  popup.backdrop.object().setActive(true);
  studio.run(1);
  studio.save("message");

  // The full-screen ground would cover the labels in the world, so the first screen goes before
  // they are made.
  screen.object().destroy();
  addLabelsInTheWorld();
  ui::Canvas& prizes = addScreen("Prizes");
  ui::Image& rays = addImage(prizes, "Rays", raysSprite(), topRight(260, 260).sized(500));
  rays.setColor(palette::gold);
  spin(rays);
  pulse(addEmoji(prizes, "🎁", topRight(260, 260).sized(220)));
  ui::Image& timer = addImage(prizes, "Timer", ui::Sprite::ring(18, palette::gold), topLeft(160, 160).sized(160));
  timer.fill = ui::Fill::Radial;
  // With the radial fill, 0.7 leaves 30% of the ring open.
  timer.setFillAmount(0.7f);
  addEveryIcon(prizes);
  // Looks along z from one unit below the origin, towards where the labels were placed. The half
  // second that follows also gets the spin and the pulse under way.
  studio.aim({0, -1, 0}, {0, -0.5f, 5}, 60);
  studio.run(0.5f);
  studio.save("world");
}

const PictureTopic topic("theme", photographTheme);

}  // namespace
}  // namespace brindlemoor::playtest
