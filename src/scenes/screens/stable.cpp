/*
 * Builds the stable, where the player tries on, buys and selects coats, manes, tails and saddles
 * for the horse. `InAppPurchase` runs the coats and `Customization` the other three, and they
 * share the camera, the action bar and a popup. `addRoom` sets the horse and the view points,
 * `addCoats` and `addCategories` fill swatch grids through `addSwatches`, and `addTabs` switches
 * between them. Every list a shop gets from a grid is ordered by swatch index, which is also what
 * a click passes on.
 */
#include "art/stable.h"

#include "art/cast/animals.h"
#include "art/cast/wardrobe.h"
#include "art/sound/sounds.h"
#include "economy/store/customization.h"
#include "economy/store/player_store.h"
#include "platform/animation/animator.h"
#include "platform/audio/source.h"
#include "platform/render/environment.h"
#include "platform/render/renderer.h"
#include "presentation/ui_animation.h"
#include "scenes/economy.h"
#include "scenes/screens/coin_bank.h"
#include "scenes/screens/farm_view.h"
#include "scenes/screens/hints.h"
#include "scenes/screens/offer_panels.h"
#include "scenes/screens/screens.h"
#include "scenes/screens/services.h"
#include "scenes/wiring.h"

namespace brindlemoor::scenes {
namespace {

using namespace theme;
using art::Sound;
using ui::Sprite;

// Turns the horse almost side-on to the cameras, which stand at negative z: it faces about (0.93,
// 0, -0.37), with the head to positive x and the tail to negative x.
constexpr float horseYaw = 112;
/// The panel takes the right of the screen, so every view turns this far past what it shows.
constexpr float aimAside = 11.5f;
/// The middle of the panel and of the buttons under it, from the right edge.
constexpr float panelInset = 400;

scene::Object& addViewPoint(scene::Object& stand, Vec3 eye, Vec3 subject) {
  // The extra turn is multiplied on the left, so it goes round the world's vertical axis and the
  // view does not tilt. The subject ends up left of the centre, clear of the panel.
  const Quat towards = math::euler(0, aimAside, 0) * math::lookRotation(subject - eye);
  return stand.addChild("View point", eye, towards);
}

void addRoom(InAppPurchase& store, Customization& dresser) {
  render::environment().skybox = art::stableSky();
  art::addStableInterior(scene::create("Stable"));
  scene::Object &mare = scene::create("Mare"), &foal = scene::create("Foal");
  mare.setPose(art::stable::stall(0));
  art::dressAnimal(mare, art::Species::Mare);
  foal.setPose({{-3.9f, 0, 4.6f}, math::euler(0, 200, 0)});
  art::dressAnimal(foal, art::Species::Foal);

  // Stands at the origin, so the eye and subject positions below are also relative to the horse.
  scene::Object& horse = scene::create("Horse");
  horse.setLocalEuler({0, horseYaw, 0});
  art::dressPlayerHorse(horse, art::Species::Stallion);
  // The store dims the coat and the saddle; under this light they look as they will out of doors.
  horse.get<render::MeshRenderer>()->spotlight = {1 / 0.6f, 1, 1, 1 / 0.5f};
  store.MainPlayer = horse;

  scene::Object& stand = scene::create("Stand");
  // The store expects a stand for each coat, and here all entries are the same one.
  store.ps.assign(coatCount, stand);
  dresser.Customization_angle = addViewPoint(stand, {0.7f, 1.6f, -5.3f}, {0.15f, 1.15f, 0});
  // The `Hat` view looks at the neck and the `Glasses` view at the tail end, on the other side of
  // the origin.
  dresser.Hat_Camera_position = addViewPoint(stand, {0.7f, 2.0f, -3.2f}, {0.8f, 1.7f, -0.3f});
  dresser.Glasses_Camera_position = addViewPoint(stand, {-3.7f, 1.5f, -2.0f}, {-0.6f, 1.05f, 0.25f});
  dresser.Seat_Camera_position = addViewPoint(stand, {-0.1f, 2.3f, -4.3f}, {0.35f, 1.4f, 0});

  render::Camera& camera = addScreenCamera(38);
  camera.shadowDistance = 14;
  // The opening view is a copy of a view point's pose, so it gets the same turn aside as the
  // others.
  camera.object().setPose(addViewPoint(stand, {2, 1.9f, -6.3f}, {0, 1.2f, 0}).pose());
  store.MainCamera = camera;
  dresser.Camera = camera.object();
}

/// The lists that a grid of swatches fills.
struct Swatches {
  // These refer to the shop's own vectors, which `addSwatches` appends to. A `Swatches` is meant
  // to live only for that call.
  std::vector<render::TexturePtr>& textures;
  scene::Objects &badges, &ticks;
  render::MaterialPtr worn;
};

/// Buttons named "Coat 1", "Coat 2" and so on, three to a row.
scene::Object& addSwatches(Node parent, const std::string& kind, const std::vector<art::Outfit>& outfits,
                           const Swatches& lists, const std::function<void(ui::Button&, int index)>& bind) {
  scene::Object& grid = addGroup(parent, kind + " swatches", whole());
  for (int index = 0; index < std::ssize(outfits); ++index) {
    // Laid out for three rows of three: index 4 falls in column 1, row 1. A tenth swatch would
    // land in a fourth row, outside the three that `spread` is told of.
    const Place place = at(spread(index % 3, 3, 204), -14 - spread(index / 3, 3, 192)).sized(192, 174);
    ui::Button& button = addSpriteButton(grid, fmt::format("{} {}", kind, index + 1), cardSprite(), place);
    ui::Image& highlight = addImage(button, "Highlight", cardSprite(palette::leaf), whole(-5, -5));
    highlight.setColor(Color::hex(0xE4FFC8));
    // The material and the texture are copied into the hook because `lists` is gone by the time it
    // runs. The highlight can be held by reference since it is a child of the button that carries
    // the hook.
    everyFrame(button.object(), [&highlight, worn = lists.worn, texture = outfits[index].texture] {
      // Compares with what the material shows at this moment, so a preview is highlighted too. The
      // tick is a separate image, left to the shop.
      highlight.setEnabled(worn->texture == texture);
    });
    const Sprite sample = Sprite::picture(outfits[index].swatch).inset(3).with(Sprite::ring(5, palette::darkWood));
    addImage(button, "Sample", sample, at(0, -14).sized(116));
    addText(button, outfits[index].name, top(0, 26).sized(168, 36), 27);
    // The three lists grow together, so one index finds the texture, the badge and the tick of the
    // same swatch.
    lists.textures.push_back(outfits[index].texture);
    lists.badges.push_back(addPriceBadge(button, 0, bottom(0, 14).sized(144, 44)));
    lists.ticks.push_back(hidden(addImage(button, "Tick", tickSprite(), bottomRight(38, 38).sized(62))).object());
    bind(button, index);
  }
  return grid;
}

void addCoats(Node panel, InAppPurchase& store, Customization& dresser) {
  const auto& wardrobe = scene::service<art::Wardrobe>();
  store.PlayerMaterials = {wardrobe.coat};
  store.TexturePrice = economy().outfits.coats;
  // Keys, prices, textures, badges and ticks line up by coat index. The wardrobe and the price
  // list therefore need `coatCount` entries each, in the same order.
  for (int coat = 0; coat < coatCount; ++coat) store.PlayerKey.push_back(coatKey(coat));
  dresser.PLayerSelection_panle = addGroup(panel, "Coats", whole());
  dresser.Player_colors =
      addSwatches(*dresser.PLayerSelection_panle, "Coat", wardrobe.coats,
                  {store.Playertextures, store.TexturePriceBar, store.PlayerTick_images, wardrobe.coat},
                  [&store](ui::Button& button, int index) {
                    // Coats get a click sound besides their handler; the swatches of the other
                    // categories are bound only to their preview.
                    onClick(button, store, &InAppPurchase::ButtonClickSound);
                    onClick(button, store, &InAppPurchase::NextButton, index);
                  });
}

void addCategories(Node panel, Customization& dresser) {
  const auto& wardrobe = scene::service<art::Wardrobe>();
  // Hidden as a whole, and each grid in it is hidden as well, so a category appears only once both
  // are shown. The coats group is visible from the start.
  dresser.Customization_panle = hidden(addGroup(panel, "Outfits", whole()));
  const auto add = [&](const Customization::Category& category, const char* kind,
                       const std::vector<art::Outfit>& outfits, const render::MaterialPtr& material,
                       const std::vector<int>& prices, void (Customization::*preview)(int)) {
    // `category` is taken as const and still assigned to, because its members act as references to
    // lists kept elsewhere.
    category.material = material;
    category.prices = prices;
    category.swatches = hidden(addSwatches(
        *dresser.Customization_panle, kind, outfits, {category.textures, category.badges, category.ticks, material},
        [&](ui::Button& button, int index) { onClick(button, dresser, preview, index); }));
  };
  const Economy::Outfits& prices = economy().outfits;
  // The handlers' names do not match the labels: `hat` serves the mane and `glasses` the tail. The
  // tabs below follow the same pairing.
  add(dresser.hair(), "Mane", wardrobe.manes, wardrobe.mane, prices.manes, &Customization::Set_texture_hat);
  add(dresser.tail(), "Tail", wardrobe.tails, wardrobe.tail, prices.tails, &Customization::Set_texture_glasses);
  add(dresser.seat(), "Saddle", wardrobe.saddles, wardrobe.saddle, prices.saddles, &Customization::Set_texture_Seat);
}

void addTabs(Node panel, Customization& dresser) {
  int index = 0;
  const auto addTab = [&](const char* name, ui::Sprite& open, ui::Sprite& shut,
                          void (Customization::*select)()) -> ui::Button& {
    const auto face = [name](const Tone& tone) {
      return buttonSprite(tone, 26).with(Sprite::text(name, outlinedStyle(38, tone.edge)).inset(10, 12, 10, 2));
    };
    // Both faces are stored with the dresser through the references, so that it can swap them when
    // another tab is chosen.
    open = face(tone::green);
    shut = face(tone::wood);
    // Read before `index++` in the placement below; afterwards the first tab would no longer count
    // as the coat.
    const bool isCoat = index == 0;
    ui::Button& tab =
        addSpriteButton(panel, name, isCoat ? open : shut, top(spread(index++, 4, 166), 14).sized(158, 100));
    // Each tab has two handlers, one for the group (`Back` for coats, `customization` for the
    // rest) and one for its own category.
    onClick(tab, dresser, isCoat ? &Customization::Back : &Customization::customization);
    return onClick(tab, dresser, select);
  };
  // Two fields hold the same button, and likewise for the other three tabs.
  dresser.Select_Players = dresser.PlayerTextureBtn =
      addTab("Coat", dresser.PlayerSlectedTextureSprite, dresser.PlayerUnSlectedTextureSprite,
             &Customization::Player_Texture_Selection);
  dresser.Select_hair = dresser.PlayerHairBtn =
      addTab("Mane", dresser.PlayerSelectedHireSprite, dresser.PlayerUnSelectedHireSprite, &Customization::Select_Hat);
  dresser.Select_Tail = dresser.PlayerTailBtn = addTab(
      "Tail", dresser.PlayerSelectedTailSprite, dresser.PlayerUnSelectedTailSprite, &Customization::Select_Glasses);
  dresser.Select_Seat = dresser.PlayerSeatBtn = addTab(
      "Saddle", dresser.PlayerSelectedSeatSprite, dresser.PlayerUnSelectedSeatSprite, &Customization::Select_Seats);
}

/// Play, Select, or the two ways to buy: only one of these shows at a time.
void addActions(Node bar, InAppPurchase& store, Customization& dresser) {
  // Each call makes a new hidden button, so both shops get their own Select, Buy and Free in the
  // same places. Buy covers -341 to -11 and Free 11 to 341, so these two fit side by side, while
  // Select and Play take the middle and would overlap them.
  const auto select = [&]() -> ui::Button& {
    return hidden(addButton(bar, "Select", at().sized(460, 140), tone::blue));
  };
  const auto buy = [&]() -> ui::Button& {
    return hidden(addButton(bar, coinSprite(), "Buy", at(-176, 0).sized(330, 132), tone::amber));
  };
  const auto watch = [&]() -> ui::Button& {
    return hidden(addButton(bar, videoSprite(), "Free", at(176, 0).sized(330, 132)));
  };

  store.PlayButton = onClick(addPlayButton(bar, at().sized(440, 150)), store, &InAppPurchase::ButtonClickSound);
  onClick(*store.PlayButton, store, &InAppPurchase::f_PlayButton);
  store.Selectbtn = opens(onClick(select(), store, &InAppPurchase::Select_player), *store.PlayButton);
  store.UnlockButton = onClick(buy(), store, &InAppPurchase::f_UnlockButton);
  store.Unlock_with_watch_video = watch();

  // The dresser gets the store's own buttons here, not copies, so hiding one from either shop
  // hides it for both. They must exist before these lines run.
  dresser.PlayBtn_playerselection = store.PlayButton->object();
  dresser.SelectTexture_btn = store.Selectbtn->object();
  dresser.Buy_btn_Texture = store.UnlockButton->object();
  dresser.WatchVideo_Buy2_btn = store.Unlock_with_watch_video->object();
  ui::Button& selectOutfit = onClick(select(), store, &InAppPurchase::ButtonClickSound);
  dresser.Select_btn = onClick(selectOutfit, dresser, &Customization::selection).object();
  dresser.Buy_btn = buy().object();
  dresser.WatchVideo_Buy_btn = watch().object();
}

void addPopups(InAppPurchase& store, Customization& dresser) {
  ui::Canvas& popups = addScreen("Popups", layer::popups);
  // Wires the OK button to hide the backdrop and returns that same object, which is what the shops
  // keep.
  const auto closedByStore = [&store](const MessagePopup& popup) -> scene::Object& {
    onClick(popup.ok, store, &InAppPurchase::HideTarget, Ref(popup.backdrop.object()));
    return popup.backdrop.object();
  };
  store.not_coin_canvas =
      closedByStore(addMessagePopup(popups, "NotEnoughCoins", "👛", "Not enough coins.\nWin levels to earn more!"));
  store.CollectCoins = closedByStore(addMessagePopup(popups, "CollectCoins", "💰", "You got 500 coins!"));
  // One popup serves both shops, and the store closes it even when the dresser has opened it.
  store.VideoNotAvailpopup = dresser.VideoNotAvailpopup = closedByStore(addNoVideoPopup(popups));

  ui::Image& veil = hidden(addBackdrop(addScreen("Fade", layer::fade), "Veil"));
  // Lets clicks through to the screen while the veil is still fading.
  veil.blocksClicks = false;
  auto& lift = veil.object().add<LerpAlphaAnimation>();
  lift.initialAlpha = 1;
  lift.finalAlpha = 0;
  lift.Duration = 0.5f;
  // Goes from opaque to clear in half a second and then hides itself, which leaves it ready to be
  // shown again.
  lift.OnAnimationEnd.add(veil, [&veil] { hidden(veil); });
  store.imagefade = veil.object();
}

// Works for a component that has both `Purchaseclip` and `incorrectClip`. The object also gets its
// own audio source.
template <class Shop>
Shop& addShop(std::string name) {
  scene::Object& holder = scene::create(std::move(name));
  holder.add<audio::Source>();
  Shop& shop = holder.add<Shop>();
  shop.Purchaseclip = art::sound(Sound::Purchase);
  shop.incorrectClip = art::sound(Sound::Error);
  return shop;
}

}  // namespace

void buildStable() {
  addLoadingCheck();
  auto& store = addShop<InAppPurchase>("InAppPurchase");
  store.ButtonSound = art::sound(Sound::Click);
  store.Duck_sound = art::sound(Sound::Neigh);
  auto& dresser = addShop<Customization>("Customization");
  // Both shops have to exist before the calls below, which fill their fields.
  dresser.PlayerSelection = store;
  addRoom(store, dresser);

  ui::Canvas& screen = addScreen("Stable screen");
  // Reaches from 45 to 755 units off the right edge. The action bar uses the same inset and so
  // stays centred under it.
  ui::Image& panel = addPanel(screen, "Wardrobe", right(panelInset, 24).sized(710, 690));
  flyIn(panel, Side::Right);
  dresser.SelectionPanel = panel.object();
  addCoats(panel, store, dresser);
  addCategories(panel, dresser);
  addTabs(panel, dresser);
  addActions(addGroup(screen, "Actions", right(panelInset, -425)), store, dresser);
  onClick(addIconButton(screen, "Back", ui::Icon::Back, topLeft(86, 80)), store, &InAppPurchase::backtomenu);
  ui::Button& coins = addButton(screen, videoSprite(), "+500", topRight(510, 72).sized(250, 88), tone::amber);
  onClick(coins, store, &InAppPurchase::Get1000).object().setName("Free Coins");
  addGuide(screen, "StableGuide",
           addHint(screen, right(panelInset - 185, -385), "Dress up your horse,\nthen press Play!", at(-645, -40)));
  addPopups(store, dresser);
  addCoinBank(addCoinCounter(addScreen("Coins", layer::coins)));
}

}  // namespace brindlemoor::scenes
