/*
 * Queues cards over the game, shows loaded banners, and decides which input still reaches the
 * game. With a card up, runFrame gives the queued input to the front card, counts it down, and
 * drops it once it is finished and its messenger is no longer behind. With none, it withholds
 * presses on banners and sends the rest on.
 */
#include "platform/adverts/overlay.h"

#include "platform/render/draw_list.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/painter.h"
#include "platform/worker/worker.h"

namespace brindlemoor::adverts {
namespace {

using Kind = input::Event::Kind;

Vec2 screenInUnits() { return render::screenSize() / ui::pixelsPerUnit(); }

// Layout is in units but events are in pixels: at 3 pixels per unit, a box from (10, 20) to (110,
// 60) becomes (30, 60) to (330, 180).
ui::Box inPixels(const ui::Box& box) { return {box.min * ui::pixelsPerUnit(), box.max * ui::pixelsPerUnit()}; }

}  // namespace

Overlay::Overlay() {
  scene::service<render::Overlays>().painters.push_back([this](render::DrawList& list) { paint(list); });
}

void Overlay::present(std::shared_ptr<Card> card) { cards.push_back(std::move(card)); }

void Overlay::add(const std::shared_ptr<Banner>& banner) {
  // Banners are held weakly, so the list would otherwise keep growing with ones that are gone.
  std::erase_if(banners, [](const std::weak_ptr<Banner>& each) { return each.expired(); });
  banners.push_back(banner);
}

bool Overlay::runFrame(float realSeconds) {
  if (cards.empty()) {
    keepPressesOffBanners();
    return false;
  }
  Card& top = *cards.front();
  for (const input::Event& event : input::takeQueued()) handle(event, top);
  // Runs after the input, so a card finished in this frame keeps the countdown it was closed with.
  // With 0.01 s left, a 0.016 s frame gives 0.
  if (!top.finished) top.countdown = std::max(top.countdown - realSeconds, 0.0f);
  dropFinishedCards();
  // The card took all input while it was up, releases included, so the game must let go of
  // whatever it held before.
  if (cards.empty()) input::send(input::Event::releaseAll());
  return !cards.empty();
}

void Overlay::handle(const input::Event& event, Card& card) {
  if (card.finished) return;
  if (event.kind == Kind::PointerDown) {
    if (const auto choice = choiceAt(event.position)) press = {event.pointer, *choice};
  } else if (event.kind == Kind::ReleaseAll) {
    press.reset();
  } else if (event.kind == Kind::PointerUp && press && press->finger == event.pointer) {
    // Clearing the press first means that lifting the finger off the button cancels it.
    const Choice pressed = std::exchange(press, {})->choice;
    if (choiceAt(event.position) != pressed) return;
    // Later events of the same batch are now ignored, so a second tap cannot choose again.
    card.finished = true;
    card.onChoice(card, pressed);
  }
}

void Overlay::dropFinishedCards() {
  while (card() && card()->finished && !card()->messenger->isBehind()) {
    cards.pop_front();
    press.reset();
  }
}

void Overlay::keepPressesOffBanners() const {
  for (const input::Event& event : input::takeQueued()) {
    // Only the press is withheld: a finger that went down elsewhere can still be lifted over a
    // banner.
    if (event.kind != Kind::PointerDown || !isUnderBanner(event.position)) input::send(event);
  }
}

std::optional<Choice> Overlay::choiceAt(Vec2 point) const {
  for (const CardButton& button : buttonsOf(*card(), screenInUnits())) {
    if (inPixels(button.box).contains(point)) return button.choice;
  }
  return {};
}

std::optional<Vec2> Overlay::pointOf(Choice choice) const {
  if (!card() || card()->finished) return {};
  for (const CardButton& button : buttonsOf(*card(), screenInUnits())) {
    if (button.choice == choice) return inPixels(button.box).center();
  }
  return {};
}

std::vector<std::shared_ptr<const Banner>> Overlay::visibleBanners() const {
  std::vector<std::shared_ptr<const Banner>> visible;
  for (const std::weak_ptr<Banner>& each : banners) {
    if (auto banner = each.lock(); banner && banner->loaded && banner->shown) visible.push_back(std::move(banner));
  }
  return visible;
}

std::vector<ui::Box> Overlay::bannerBoxes() const {
  std::vector<ui::Box> boxes;
  for (const auto& banner : visibleBanners()) boxes.push_back(inPixels(boxOf(*banner, screenInUnits())));
  return boxes;
}

bool Overlay::isUnderBanner(Vec2 point) const {
  return std::ranges::any_of(bannerBoxes(), [point](const ui::Box& box) { return box.contains(point); });
}

void Overlay::paint(render::DrawList& list) const {
  ui::Painter painter(list, ui::pixelsPerUnit());
  for (const auto& banner : visibleBanners()) adverts::paint(painter, *banner, screenInUnits());
  if (!card()) return;
  if (card()->kind == Card::Kind::Advert) list.hidesScene = true;
  adverts::paint(painter, *card(), screenInUnits(), press ? std::optional(press->choice) : std::nullopt);
}

}  // namespace brindlemoor::adverts
