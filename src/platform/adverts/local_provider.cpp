/*
 * Plays an advert network inside the game, drawing its adverts through the Overlay. A load is
 * noted, waits in the worker and answers with an Ad; showing that presents a Card, and closing the
 * card queues the reward and the closing news. The shared Simulation supplies the delays and
 * failures and keeps the counts. The worker is stepped by onPhase, before banners that are due get
 * refreshed. Ads, views and queued jobs refer back to the provider, so it has to outlive their
 * use.
 */
#include "platform/adverts/local_provider.h"

#include <fmt/format.h>

#include "platform/adverts/overlay.h"
#include "platform/scene/time.h"

namespace brindlemoor::adverts {
namespace {

constexpr float startSeconds = 0.1f;
constexpr float rewardSeconds = 3;
constexpr float lateRewardSeconds = 1;
constexpr double bannerRefreshSeconds = 120;

struct FormatFacts {
  const char* label;
  const char* testUnitId;
  std::int64_t micros;
};

// The rows must keep the order of Format, whose value is the index.
const FormatFacts& factsOf(Format format) {
  static constexpr FormatFacts facts[] = {{"Banner", "local-test/banner", 100},
                                          {"Medium rectangle", "local-test/medium-rectangle", 300},
                                          {"Interstitial", "local-test/interstitial", 2000},
                                          {"Rewarded video", "local-test/rewarded", 5000},
                                          {"Rewarded interstitial", "local-test/rewarded-interstitial", 4000},
                                          {"App open", "local-test/app-open", 1500}};
  return facts[int(format)];
}

/// "XTS" is the currency code that is reserved for tests.
Value valueOf(Format format) { return {factsOf(format).micros, "XTS"}; }

/// A job that sends a notification, if anyone has asked for it.
template <class Notification, class... Args>
std::function<void()> sending(Notification notification, Args... args) {
  // Copies the notification and its arguments now, so clearing or replacing the original later
  // does not touch a job that is already queued.
  return [=] {
    if (notification) notification(args...);
  };
}

}  // namespace

class LocalProvider::Ad : public FullScreenAd {
 public:
  Ad(LocalProvider& provider, Format format) : provider(provider), simulation(provider.simulation), format(format) {}

  bool canShow() const override { return !used && !destroyed; }

  void show(std::function<void(const Reward&)> onReward) override {
    if (simulation->throws) throw std::runtime_error("the advert provider broke down");
    const std::optional<Error> error = canShow() ? simulation->showError : Error{Error::internal, "Already used."};
    // The ad is spent from here even if the show fails, so a second try reports "Already used." A
    // throw above comes earlier and leaves the ad usable. After destroy onFailed is empty, and a
    // show then passes in silence.
    used = true;
    if (error) return provider.worker.soon(sending(onFailed, *error));

    ++simulation->shows;
    const bool rewards = format == Format::Rewarded || format == Format::RewardedInterstitial;
    const auto shown = std::make_shared<Card>(Card{.message = provider.nextPitch(),
                                                   .label = factsOf(format).label,
                                                   .rewards = rewards,
                                                   .countdown = rewards ? rewardSeconds : 0,
                                                   .onChoice = closeReporter(std::move(onReward)),
                                                   .messenger = &provider.worker});
    // Held weakly, so the ad does not keep a closed card alive; destroy marks the card only if it
    // still exists.
    card = shown;
    scene::service<Overlay>().present(shown);
    provider.worker.soon(sending(onPaid, valueOf(format)));
  }

  void destroy() override {
    // A second call must not lower liveAds again.
    if (std::exchange(destroyed, true)) return;
    --simulation->liveAds;
    if (const auto shown = card.lock()) shown->finished = true;
    onClosed = nullptr;
    onFailed = nullptr;
    onPaid = nullptr;
  }

 private:
  // Captures copies and not the ad itself, so the card can still report after the ad is gone. As
  // onClosed is copied at the time of the show, one that is set later is not called.
  std::function<void(const Card&, Choice)> closeReporter(std::function<void(const Reward&)> onReward) const {
    return
        [&worker = provider.worker, simulation = simulation, onReward, onClosed = onClosed](const Card& card, Choice) {
          for (int times = simulation->repeatsItself ? 2 : 1; times > 0; --times) {
            // Closing with 0.4 seconds left brings only onClosed. An earned reward is queued ahead
            // of it, or with a delay of one second if rewardsLate is set, while onClosed goes out
            // without that delay. With repeatsItself both are sent twice.
            if (card.rewards && card.countdown <= 0) {
              worker.after(simulation->rewardsLate ? lateRewardSeconds : 0, sending(onReward, Reward{"reward", 1}));
            }
            worker.soon(sending(onClosed));
          }
        };
  }

  LocalProvider& provider;
  std::shared_ptr<Simulation> simulation;
  Format format;
  std::weak_ptr<Card> card;
  bool used = false;
  bool destroyed = false;
};

class LocalProvider::View : public BannerView {
 public:
  View(LocalProvider& provider, Format size, std::string unitId, Position position)
      : provider(provider), unitId(std::move(unitId)), banner(std::make_shared<Banner>(Banner{size, position})) {
    // A view counts as live from its creation, before any load, whereas an Ad counts once its load
    // answers.
    ++provider.simulation->liveAds;
    scene::service<Overlay>().add(banner);
  }

  void load() override {
    provider.noteLoad(banner->size, unitId);
    const Simulation& simulation = *provider.simulation;
    // Set before the error check, so a refresh that fails waits another 120 seconds instead of
    // trying again in the next frame. The earlier message stays, because a failure leaves the
    // banner as it was.
    nextRefresh = time::realNow() + bannerRefreshSeconds;
    if (simulation.loadError) {
      return provider.worker.after(simulation.loadSeconds, sending(onLoadFailed, *simulation.loadError));
    }
    banner->message = provider.nextPitch();
    banner->loaded = true;
    provider.worker.after(simulation.loadSeconds, sending(onLoaded));
    provider.worker.after(simulation.loadSeconds, sending(onPaid, valueOf(banner->size)));
  }

  // A destroyed view stays hidden, even if it is shown again.
  void show() override { banner->shown = !destroyed; }
  void hide() override { banner->shown = false; }
  void setPosition(Position position) override { banner->position = position; }

  void destroy() override {
    if (!std::exchange(destroyed, true)) --provider.simulation->liveAds;
    hide();
  }

  void refreshIfDue() {
    // While the simulation throws, load would throw into the frame, so the refresh is put off. A
    // view that has never loaded is not retried here.
    if (banner->shown && banner->loaded && time::realNow() >= nextRefresh && !provider.simulation->throws) load();
  }

 private:
  LocalProvider& provider;
  std::string unitId;
  std::shared_ptr<Banner> banner;
  double nextRefresh = 0;
  bool destroyed = false;
};

LocalProvider::LocalProvider(worker::Pacing pacing, std::shared_ptr<Simulation> simulation)
    : simulation(std::move(simulation)), worker(pacing) {}

std::string LocalProvider::testUnitId(Format format) const { return factsOf(format).testUnitId; }

void LocalProvider::start(const Configuration& given, std::function<void()> onStarted) {
  // Stored at once and not after the 0.1 seconds, and openInspector takes its presence as the sign
  // of a start.
  configuration = given;
  worker.after(startSeconds, std::move(onStarted));
}

void LocalProvider::load(Format format, const std::string& unitId, LoadAnswer answer) {
  noteLoad(format, unitId);
  // Success or failure is settled at the time of the request; changing loadError during the wait
  // does not alter the answer.
  if (simulation->loadError)
    return worker.after(simulation->loadSeconds, sending(answer, nullptr, simulation->loadError));
  worker.after(simulation->loadSeconds, [this, format, answer] {
    ++simulation->liveAds;
    answer(std::make_shared<Ad>(*this, format), {});
  });
}

std::shared_ptr<BannerView> LocalProvider::makeBannerView(Format size, const std::string& unitId, Position position) {
  // The caller owns its view and this list only watches it. Clearing out dropped views here keeps
  // the list from growing with each new one.
  std::erase_if(views, [](const std::weak_ptr<View>& each) { return each.expired(); });
  const auto view = std::make_shared<View>(*this, size, unitId, position);
  views.push_back(view);
  return view;
}

void LocalProvider::openInspector(std::function<void(std::optional<Error>)> answer) {
  if (!configuration)
    return worker.soon(sending(answer, Error{Error::invalidRequest, "The provider has not started."}));
  std::string report = fmt::format("Test devices: {}\n", fmt::join(configuration->testDeviceIds, ", "));
  for (std::size_t format = 0; format < simulation->loads.size(); ++format) {
    // Two formats share a line: an even index ends in a separator and an odd one in a line break,
    // so Banner stands beside Medium rectangle.
    report +=
        fmt::format("{}: {}{}", factsOf(Format(format)).label, simulation->loads[format], format % 2 ? "\n" : "  ·  ");
  }
  report += fmt::format("Shown: {}  ·  Held: {}", simulation->shows, simulation->liveAds.load());
  scene::service<Overlay>().present(std::make_shared<Card>(
      Card{.kind = Card::Kind::Notice,
           .message = {"🔍", "Ad inspector", report},
           .onChoice = [this, answer](const Card&, Choice) { worker.soon(sending(answer, std::nullopt)); },
           .messenger = &worker}));
}

// The listener is copied now, so one that is set later does not hear of this state.
void LocalProvider::reportAppState(AppState state) { worker.soon(sending(appStateListener, state)); }

void LocalProvider::onPhase(scene::Phase phase) {
  if (phase != scene::Phase::Clicks) return;
  worker.step();
  for (const std::weak_ptr<View>& each : views) {
    // The lock keeps the view alive until its refresh is done.
    if (const auto view = each.lock()) view->refreshIfDue();
  }
}

void LocalProvider::noteLoad(Format format, const std::string& unitId) {
  // Counted before the throw, so a load that breaks down shows in the inspector too.
  ++simulation->loads[int(format)];
  simulation->lastUnitId = unitId;
  if (simulation->throws) throw std::runtime_error("the advert provider broke down");
}

const Message& LocalProvider::nextPitch() {
  static const Message pitches[] = {
      {"🐴", "Gallop in Brindlemoor", "Meadows, forests and a winding river are waiting for you and your herd."},
      {"🏇", "Off to the races!", "Outrun the field, clear every jump and bring the trophy home."},
      {"🎁", "A gift every day", "Come back each day of the week for a new reward."},
      {"🌾", "Help on the farm", "Haul the hay, sow the fields and raise a new barn."},
      {"🦄", "Dress up your horse", "Coats, manes, tails and saddles: find your look in the stable."},
      {"🍎", "Apples for everyone", "Shake the old tree and share a picnic with your family."}};
  // Adverts and banners share one counter. With six pitches, a count of 6 gives 6 % 6 = 0 and
  // starts over. The table is static, so the reference stays valid.
  return pitches[pitchesUsed++ % std::size(pitches)];
}

}  // namespace brindlemoor::adverts
