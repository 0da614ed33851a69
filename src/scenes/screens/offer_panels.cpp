/*
 * Builds the offers that are paid for by watching videos, and the store that lists them. addOffers
 * makes the AdsWatch with its result popup, sounds and video totals, and has to run first.
 * addStorePages then lays out cards bound to that AdsWatch and writes each card's progress label
 * back into one of its fields. A screen without the store can use AdsWatch by itself and fill in
 * only the labels that it shows.
 */
#include "scenes/screens/offer_panels.h"

#include "art/sound/sounds.h"
#include "economy/store/store_panel_switcher.h"
#include "flow/menus/main_menu.h"
#include "platform/audio/source.h"
#include "presentation/confetti.h"
#include "scenes/economy.h"

namespace brindlemoor::scenes {
namespace {

using namespace theme;
using ui::Sprite;

// One card's worth of data. `watch` is the AdsWatch method that the button calls, and `progress`
// refers to the field of that same AdsWatch which is to hold the card's label.
struct Offer {
  const char* name;
  const char* blurb;
  Sprite picture;
  Tone tone;
  void (AdsWatch::*watch)();
  Ref<ui::Text>& progress;
};

void addOfferCard(Node page, const Offer& offer, AdsWatch& offers, float x) {
  ui::Image& card = addImage(page, "Offer", cardSprite(), at(x, 0).sized(400, 600));
  const Sprite ground = Sprite::shape({.color = offer.tone.light, .bottomColor = offer.tone.dark, .radius = 20});
  ui::Image& window = addImage(card, "Window", ground, top(0, 148).sized(364, 260));
  ui::Image& rays = addImage(window, "Rays", raysSprite(), at().sized(270));
  rays.setAlpha(0.6f);
  spin(rays);
  addImage(window, "Picture", offer.picture, at().sized(176));
  addText(card, offer.name, top(0, 320).sized(360, 64), 50);
  addText(card, offer.blurb, top(0, 372).sized(360, 44), 30).setColor(palette::softInk);
  // Assigns through the reference, so this sets the field in AdsWatch even though the offer is
  // const. The label starts empty.
  offer.progress =
      addText(addImage(card, "Progress", wellSprite(), bottom(0, 168).sized(340, 52)), "", whole(12, 4), 30);
  ui::Button& button = addButton(card, videoSprite(), "Watch", bottom(0, 76).sized(340, 104));
  // The button is renamed after its offer, since otherwise all the cards would hold one with the
  // same "Watch" name.
  onClick(button, offers, offer.watch).object().setName(offer.name);
}

}  // namespace

// A pyramid of coins in the unit square, with size + 1 coins in the bottom row: size 1 gives 2 + 1
// = 3 coins, and size 3 gives 4 + 3 + 2 + 1 = 10.
Sprite coinHeapSprite(int size) {
  const int rows = size + 1;
  // Neighbours are 0.7 of a coin apart, so the bottom row is 1 + 0.7 * size coins wide, and this
  // makes it fill the width exactly. For size 1 a coin is 1 / 1.7 = 0.59.
  const float coin = 1 / (1 + 0.7f * float(size));
  Sprite heap;
  // Runs from the top row down, so that each lower row lies over the one above it.
  for (int row = rows - 1; row >= 0; --row) {
    for (int each = 0; each < rows - row; ++each) {
      // Each row up moves half a step, 0.35, to the right, which centres it on the row below. For
      // size 1 the top coin starts at (0.35, 0.63) * 0.59, about (0.21, 0.37).
      const Vec2 corner =
          Vec2(0.7f * float(each) + 0.35f * float(row), 0.56f * float(row) + 0.07f * float(size)) * coin;
      const Sprite placed = coinSprite().within(corner, corner + coin);
      // An empty sprite tests as false, so the first coin starts the heap.
      heap = heap ? heap.with(placed) : placed;
    }
  }
  return heap;
}

MessagePopup addNoVideoPopup(Node popups) {
  return addMessagePopup(popups, "VideoNotAvailable", "📺", "Video not available.\nPlease try again later.");
}

AdsWatch& addOffers(Node popups) {
  const MessagePopup result = addMessagePopup(popups, "OfferResult", "🎉", "");
  result.panel.rect().setSize({1100, 520});
  result.text.rect().setSize({1000, 150});
  auto& confetti = result.panel.object().add<ConfettiBurstUI>();
  // Over the whole screen, but under the words and the button on the panel.
  scene::Object& rain = addGroup(result.panel, "Confetti", at().sized(2600, 1500));
  rain.setSiblingIndex(0);
  confetti.spawnArea = ui::rectOf(rain);
  // Not an object but a recipe: a name and a function that builds one piece. The pieces are white
  // here.
  confetti.confettiUIPrefab = {"Confetti", [](scene::Object& piece) {
                                 piece.add<ui::Image>(Sprite::rounded(colors::white, 5)).rect().setSize({22, 36});
                               }};

  // The offers live on an object of their own and not on the popup, so hiding the popup does not
  // switch them off.
  scene::Object& holder = scene::create("Offers");
  holder.add<audio::Source>();
  auto& offers = holder.add<AdsWatch>();
  offers.videoWatchedPopup = result.backdrop;
  offers.videoWatchedText = result.text;
  offers.videoWatched = messageSprite("🎉");
  offers.videoNotAvailble = messageSprite("📺");
  offers.SuccessClip = art::sound(art::Sound::Reward);
  offers.WrongSound = art::sound(art::Sound::Error);
  const Economy::Offers& videos = economy().offers;
  offers.TotalVideo500Coins = videos.coins500;
  offers.TotalVideo1000Coins = videos.coins1000;
  offers.TotalVideoLevels = videos.allLevels;
  offers.TotalVideoAllModes = videos.allModes;
  offers.TotalVideoAllPlayers = videos.allHorses;
  offers.TotalVideoEverything = videos.everything;
  return offers;
}

ui::Image& addStorePages(Node popups, MainMenu& menu, AdsWatch& offers) {
  constexpr int perPage = 3, pages = 2;
  // Page by page, three to a page: page 1, card 2 is entry 1 * 3 + 2 = 5, "Everything". Offer
  // holds a reference, so an entry left out does not compile.
  const std::array<Offer, perPage * pages> all{{
      {"500 Coins", "A handful of coins", coinHeapSprite(1), tone::blue, &AdsWatch::Get500Coins, offers.For500Coins},
      {"1000 Coins", "A whole heap of them", coinHeapSprite(3), tone::green, &AdsWatch::Get1000Coins,
       offers.For1000Coins},
      {"All Horses", "Every coat and outfit", Sprite::emoji("🐎"), tone::purple, &AdsWatch::UnlockAllPlayersFunc,
       offers.UnlockAllPlayersText},
      {"All Modes", "Farm, Race and Free", Sprite::emoji("🏆"), tone::red, &AdsWatch::UnlockAllModes,
       offers.ModeVideoText},
      {"All Levels", "Play them in any order", Sprite::emoji("🗺️"), tone::blue, &AdsWatch::UnlockAllLevels,
       offers.UnlockLevels},
      {"Everything", "Levels, modes and horses", Sprite::emoji("👑"), tone::purple, &AdsWatch::UnlockEverythingFunc,
       offers.UnlockEverything},
  }};

  const Dialog store = addDialog(popups, "StoreCanvas", "Store", {1420, 800}, tone::purple);
  store.panel.rect().setAnchoredPosition({0, -50});
  onClick(addCloseButton(store.panel), menu, &MainMenu::Close_Store);
  auto& pager = store.panel.object().add<StorePanelSwitcher>();
  for (int page = 0; page < pages; ++page) {
    scene::Object& sheet = hidden(addGroup(store.panel, "Page", at(0, 4)));
    for (int card = 0; card < perPage; ++card)
      addOfferCard(sheet, all[page * perPage + card], offers, spread(card, perPage, 424));
    // Each sheet has its own full set of dots with its own page's dot darker, so turning the page
    // needs no recolouring.
    for (int dot = 0; dot < pages; ++dot) {
      const Color color = dot == page ? palette::wood : palette::sand;
      addImage(sheet, "Dot", Sprite::circle(color), at(spread(dot, pages, 44), -340).sized(26));
    }
    // The sheets go in by page number and are all hidden at this point; which one shows is up to
    // the switcher.
    pager.panels.push_back(sheet);
  }
  pager.leftArrow = addIconButton(store.panel, "Previous", ui::Icon::ChevronLeft, left(0, 0));
  pager.rightArrow = addIconButton(store.panel, "Next", ui::Icon::ChevronRight, right(0, 0));
  // The caller keeps the backdrop as the menu's StoreCanvas, so the store is shown and hidden
  // together with what lies behind its panel.
  return store.backdrop;
}

}  // namespace brindlemoor::scenes
