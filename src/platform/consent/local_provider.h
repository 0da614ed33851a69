#pragma once

#include <atomic>
#include <filesystem>

#include "platform/consent/consent.h"
#include "platform/worker/worker.h"

namespace brindlemoor::consent {

enum class Decision { Unanswered, Allowed, Declined };

/// The player's decision, and how the local provider behaves.
struct Simulation {
  std::atomic<Decision> decision = Decision::Unanswered;
  std::optional<std::string> updateError;
  std::optional<std::string> formError;
  float answerSeconds = 0.1f;

  int updates = 0;  ///< Requests so far.
};

/// Asks with a form of its own on the adverts' overlay.
class LocalProvider : public Provider {
 public:
  /// Remembers the decision in "consent.txt" in `saveFolder`; with no folder, only in the simulation.
  LocalProvider(worker::Pacing pacing, const std::filesystem::path& saveFolder, std::shared_ptr<Simulation> simulation);

  void update(const Request& request, Answer answer) override;
  void showFormIfRequired(Answer answer) override;
  bool canRequestAds() const override;
  PrivacyOptions privacyOptions() const override { return requirement; }
  void showPrivacyOptionsForm(Answer answer) override;
  void reset() override;

 private:
  void onPhase(scene::Phase phase) override;
  void showForm(const char* title, Answer answer);
  void decide(Decision decision);
  void readFile();
  void writeFile(Decision decision) const;

  const std::filesystem::path file;
  std::shared_ptr<Simulation> simulation;
  std::atomic<PrivacyOptions> requirement = PrivacyOptions::Unknown;
  worker::Worker worker;
};

/// Puts `text` in `file` by way of a draft beside it, so that whoever reads it, even after the game was killed on the
/// way, finds the old text or the new one whole. False if the new one could not be written.
bool replaceFile(const std::filesystem::path& file, std::string_view text);

}  // namespace brindlemoor::consent
