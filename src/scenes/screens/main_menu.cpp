/*
 * Builds the main menu scene: the music, the logo, the buttons, and the dialogs for settings,
 * reset, leaving, the store and the daily reward. buildMainMenu creates one MainMenu and fills its
 * fields with the objects that the helpers return, and the buttons are bound to its methods.
 * AdsWatch is shared by the free coins tile and the store, so it is made before both. The main
 * canvas and its panel both start hidden. Popups and messages have canvases of their own, with
 * messages one layer higher, so that an offer's result can lie over the store that led to it.
 */
#include "flow/menus/main_menu.h"

#include "ads/ad_manager.h"
#include "ads/share.h"
#include "art/sound/sounds.h"
#include "economy/offers/daily_reward.h"
#include "flow/menus/guides.h"
#include "flow/names.h"
#include "presentation/animation_sequence.h"
#include "scenes/screens/audio_switches.h"
#include "scenes/screens/coin_bank.h"
#include "scenes/screens/farm_view.h"
#include "scenes/screens/hints.h"
#include "scenes/screens/logo.h"
#include "scenes/screens/offer_panels.h"
#include "scenes/screens/screens.h"
#include "scenes/screens/services.h"

namespace brindlemoor::scenes {
namespace {

using namespace theme;
using ui::Icon;
using ui::Sprite;

/// The middle of the column that holds the logo and the large buttons.
constexpr float column = -440;

MusicOn& addMusicPlayer() {
  scene::Object& holder = scene::create("Music");
  auto& source = holder.add<audio::Source>();
  source.clip = art::sound(art::Sound::CalmTune);
  source.loop = true;
  source.setEnabled(false);  // The player switches it on, unless the music is off.
  auto& player = holder.add<MusicOn>();
  player.newMusic = art::sound(art::Sound::RacingTune);
  return player;
}

/// Pops the children of a row in, one after another.
void revealInTurn(scene::Object& row) {
  // Each pop is set to be played by a controller, so that it waits for the sequence below and does
  // not start by itself.
  for (scene::Object* child : row.children()) popIn(*child).PlayType = UIAnimationBase::AnimationPlayType::Controller;
  auto& sequence = row.add<LinearSequence>();
  sequence.Duration = 0.6f;
  // Gathers the children that the row has now, so revealInTurn must come after the last button is
  // added.
  sequence.AddAllChilds();
}

void addLargeButtons(Node panel, MainMenu& menu, AdsWatch& offers) {
  scene::Object& holder = addGroup(panel, "PlayHolder", at(column, -120));
  // The pop goes on a holder and not on the button, because the button already has its own
  // breathing animation.
  popIn(holder);
  onClick(addPlayButton(holder, at().sized(500, 176)), menu, &MainMenu::PlayLevel);

  scene::Object& row = addGroup(panel, "Tiles", at(column, -355));
  const auto tile = [&row](const char* name, const Sprite& sprite, int index) -> ui::Button& {
    return addSpriteButton(row, name, sprite, at(spread(index, 3, 226), 0).sized(200));
  };
  ui::Button& stable = tile("Stable", tileSprite(tone::amber, "🐴", "Stable"), 0);
  // The inner onClick returns the button, so two listeners can be chained on it: first the click
  // sound, then the panel.
  onClick(onClick(stable, menu, &MainMenu::ButtonClickSound), menu, &MainMenu::f_SkinPanel);
  onClick(tile("Store", tileSprite(tone::purple, "🎁", "Store"), 1), menu, &MainMenu::Open_Store);
  addVideoBadge(
      onClick(tile("Free Coins", tileSprite(tone::blue, "💰", "+1000"), 2), offers, &AdsWatch::MenuGet1000Coins));
  revealInTurn(row);
}

void addSmallButtons(Node panel, MainMenu& menu) {
  onClick(addIconButton(panel, "Exit", Icon::Power, topLeft(80, 76).sized(104), tone::red), menu,
          &MainMenu::ShowExitCanvas);
  onClick(addIconButton(panel, "Settings", Icon::Settings, topLeft(200, 76).sized(104)), menu,
          &MainMenu::ShowSettingCanvas);

  scene::Object& row = addGroup(panel, "Links", bottomRight(300, 106));
  const auto link = [&row](const char* name, Icon icon, int index) -> ui::Button& {
    ui::Button& button = addIconButton(row, name, icon, at(spread(index, 4, 136), 0).sized(100), tone::wood);
    addLabel(button, name, bottom(0, -22).sized(134, 42), 30);
    return button;
  };
  onClick(link("Rate", Icon::Star, 0), menu, &MainMenu::RateUS);
  ui::Button& share = onClick(link("Share", Icon::Share, 1), menu, &MainMenu::ButtonClickSound);
  // Share is a component of its own on the menu's object. The click sound is bound separately
  // above, since this listener belongs to Share and not to MainMenu.
  onClick(share, menu.object().add<Share>(), &Share::andriosTxtsharing);
  onClick(link("More", Icon::Gamepad, 2), menu, &MainMenu::More);
  onClick(link("Privacy", Icon::Shield, 3), menu, &MainMenu::Privacy_Policy);
  revealInTurn(row);
}

// A Dialog with its two answers. The buttons are references into the scene, so a Question can be
// copied or dropped freely while the scene lives, but cannot be kept beyond it.
struct Question : Dialog {
  ui::Button &yes, &no;
};

/// Narrow enough for the medium rectangle. No is the green answer.
Question addQuestion(Node popups, std::string name, std::string title, std::string emoji, std::string question) {
  const Dialog dialog = addDialog(popups, std::move(name), std::move(title), {880, 720});
  addEmoji(dialog.panel, std::move(emoji), top(0, 200).sized(180));
  addText(dialog.panel, std::move(question), at(0, -40).sized(760, 140), 48);
  // The dialog fills the base part, then come yes and no in the order of their declaration;
  // swapping the two calls would swap the answers in every question.
  return {dialog, addButton(dialog.panel, "Yes", bottom(-190, 122).sized(330, 120), tone::red),
          addButton(dialog.panel, "No", bottom(190, 122).sized(330, 120))};
}

void addResetQuestion(Node popups, MainMenu& menu, ui::Button& opener) {
  const Question question = addQuestion(popups, "ResetQuestion", "Start again?", "🧹",
                                        "All your levels, coins and horses\nwill be lost for good.");
  onClick(opener, menu, &MainMenu::ButtonClickSound);
  // The opener only brings up the question. Nothing is lost until "Yes" is pressed, and "No" just
  // closes the backdrop again.
  opens(opener, question.backdrop);
  closes(onClick(question.no, menu, &MainMenu::ButtonClickSound), question.backdrop);
  // Bound before the reload below, so that the saved game is cleared first and the new menu is
  // built from what is left.
  onClick(question.yes, menu, &MainMenu::Reset);
  // The switches, the offers' counts, the hints and the horse all show the old game still.
  question.yes.onClick.add(menu, [] { scene::load(scene_names::mainMenu); });
}

void addSettings(Node popups, MainMenu& menu, MusicOn& music) {
  const Dialog settings = addDialog(popups, "SettingCanvas", "Settings", {800, 720}, tone::blue);
  menu.SettingCanvas = settings.backdrop;
  addAudioSwitches(settings.panel, music);
  // Read from the player only after addAudioSwitches has been given it, as addMusicPlayer sets
  // neither of these two fields.
  menu.music_b = music.Music_b;
  menu.sound_b = music.Sounds_b;
  onClick(addButton(settings.panel, "Done", bottom(0, 116)), menu, &MainMenu::setting_confirm);

  ui::Button& options = addButton(settings.panel, "Privacy options", top(-110, 446).sized(380, 96), tone::blue);
  onClick(options, menu, &MainMenu::ButtonClickSound).onClick.add(menu, [&menu] {
    // NotAvailablePopup is looked up when the action runs, not here: buildMainMenu fills that
    // field only after addSettings has returned.
    const scene::Action apologise = menu.action([&menu] { menu.show(menu.NotAvailablePopup->object()); });
    // The callback takes its own copy of `apologise`, since the form may answer after this
    // listener has ended. Without an error it shows nothing.
    AdManager::Instance->ShowPrivacyOptionsForm([apologise](const auto& error) {
      if (error) apologise();
    });
  });
  // Added to the same canvas after the settings dialog, so the question lies over it.
  addResetQuestion(popups, menu, addButton(settings.panel, "Reset", top(200, 446).sized(200, 96), tone::red));
}

void addExitQuestion(Node popups, MainMenu& menu) {
  const Question question = addQuestion(popups, "ExitCanvas", "Leaving?", "🐴", "Do you really want to quit?");
  menu.ExitCanvas = question.backdrop;
  onClick(question.yes, menu, &MainMenu::YesExit);
  onClick(question.no, menu, &MainMenu::NOExit);
}

}  // namespace

void buildMainMenu() {
  addLoadingCheck();
  addFamilyView();
  MusicOn& music = addMusicPlayer();
  scene::Object& holder = scene::create("MainMenu");
  holder.add<audio::Source>();
  auto& menu = holder.add<MainMenu>();
  menu.ButonClick = art::sound(art::Sound::Click);
  menu.Backgroundmusic = music.object();
  menu.MainCanvas = hidden(addScreen("MainCanvas"));
  holder.add<MenuManager>().MainCanvas = menu.MainCanvas->object();

  // The daily reward brings this panel up, at once or after its ladder.
  ui::Image& panel = hidden(addImage(*menu.MainCanvas, "MainPanel", {}, whole()));
  // Switches off the image and not its object: the panel draws no plain rectangle of its own, but
  // its children still show once the object is active.
  panel.setEnabled(false);
  menu.MainPanel = panel;
  ui::Canvas& popups = addScreen("Popups", layer::popups);
  ui::Canvas& messages = addScreen("Messages", layer::popups + 1);
  // The result popup goes on the messages canvas, and the returned offers are passed on to the
  // tiles and the store below.
  AdsWatch& offers = addOffers(messages);
  flyIn(addLogo(panel, at(column, 190), 0.88f));
  addLargeButtons(panel, menu, offers);
  addSmallButtons(panel, menu);
  // The finger is at x -440 + 215 = -225, just inside the right edge of Play, which is 500 wide
  // and so ends at -440 + 250 = -190. The hand is to the right of it, pointing left.
  holder.add<Onboarding>().OnBoardingItems = {
      addHint(panel, at(column + 215, -105), "Your horse is waiting.\nPress Play!", at(345, -315), Pointing::Left)};

  // Gets the main panel as well as the popups canvas, because closing the ladder has to bring that
  // panel up.
  const DailyReward& daily = addDailyLadder(popups, panel);
  menu.reward_panle = daily.RewardsPanel->object();
  menu.reward_collectpanle = daily.RewardCollectedPanel->object();
  menu.StoreCanvas = addStorePages(popups, menu, offers);
  addSettings(popups, menu, music);
  addExitQuestion(messages, menu);
  const MessagePopup sorry =
      addMessagePopup(messages, "NotAvailable", "🛡️", "Not available right now.\nPlease try again later.");
  menu.NotAvailablePopup = sorry.backdrop;
  onClick(sorry.ok, menu, &MainMenu::Notavailablepopup);
  addCoinBank(addCoinCounter(addScreen("Coins", layer::coins)));
}

}  // namespace brindlemoor::scenes
