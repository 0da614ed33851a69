/*
 * Keeps the answer about ads in a shared simulation and, given a folder, in a one-word text file.
 * An update settles whether asking is required, and only after that can showFormIfRequired put up
 * a card; the card's choice goes through `decide`, which changes the decision in memory at once
 * and leaves the file to the worker. Answers to callers go through the same worker, never straight
 * from the call. The requirement and the decision are atomic because worker jobs and callers share
 * them.
 */
#include "platform/consent/local_provider.h"

#include <fstream>

#include <fcntl.h>
#include <unistd.h>

#include "platform/adverts/overlay.h"
#include "platform/log/log.h"

namespace brindlemoor::consent {
namespace {

constexpr const char* allowedWord = "allowed";
constexpr const char* declinedWord = "declined";
constexpr const char* question =
    "Ads earn you rewards; you can play without.\n"
    "Nothing about you leaves this device.";

}  // namespace

// The worker is the last member, so it is destroyed first, while the path and the simulation that
// its jobs reach through `this` still exist.
LocalProvider::LocalProvider(worker::Pacing pacing, const std::filesystem::path& saveFolder,
                             std::shared_ptr<Simulation> simulation)
    : file(saveFolder.empty() ? saveFolder : saveFolder / "consent.txt"),
      simulation(std::move(simulation)),
      worker(pacing) {
  readFile();
}

void LocalProvider::update(const Request& request, Answer answer) {
  ++simulation->updates;
  const bool exempt = request.debug && request.debug->geography == DebugGeography::ConsentNotRequired;
  // The error is copied now, so changing the simulation later does not alter an answer under way.
  // An update that fails leaves the requirement as it was.
  worker.after(simulation->answerSeconds, [this, exempt, answer, error = simulation->updateError] {
    if (!error) requirement = exempt ? PrivacyOptions::NotRequired : PrivacyOptions::Required;
    answer(error);
  });
}

void LocalProvider::showFormIfRequired(Answer answer) {
  if (requirement == PrivacyOptions::Required && simulation->decision == Decision::Unanswered) {
    return showForm("May we show you ads?", std::move(answer));
  }
  worker.soon([answer] { answer({}); });
}

bool LocalProvider::canRequestAds() const {
  // A stored yes counts even before the first update has answered, while the requirement is still
  // Unknown.
  return requirement == PrivacyOptions::NotRequired || simulation->decision == Decision::Allowed;
}

void LocalProvider::showPrivacyOptionsForm(Answer answer) { showForm("Your choice about ads", std::move(answer)); }

void LocalProvider::reset() {
  // With the requirement Unknown, showFormIfRequired answers without a form until another update
  // has succeeded.
  requirement = PrivacyOptions::Unknown;
  decide(Decision::Unanswered);
}

void LocalProvider::onPhase(scene::Phase phase) {
  if (phase == scene::Phase::Clicks) worker.step();
}

void LocalProvider::showForm(const char* title, Answer answer) {
  // A simulated failure reports its error without presenting a card, so the decision stays as it
  // was.
  if (simulation->formError) {
    return worker.after(simulation->answerSeconds, [answer, error = simulation->formError] { answer(error); });
  }
  const auto onChoice = [this, answer](const adverts::Card&, adverts::Choice choice) {
    decide(choice == adverts::Choice::Allow ? Decision::Allowed : Decision::Declined);
    worker.soon([answer] { answer({}); });
  };
  scene::service<adverts::Overlay>().present(
      std::make_shared<adverts::Card>(adverts::Card{.kind = adverts::Card::Kind::Question,
                                                    .message = {"🐴", title, question},
                                                    .onChoice = onChoice,
                                                    .messenger = &worker}));
}

void LocalProvider::decide(Decision decision) {
  simulation->decision = decision;
  if (!file.empty()) worker.soon([this, decision] { writeFile(decision); });
}

// Anything but the two words, such as a file cut short, leaves the question open.
void LocalProvider::readFile() {
  std::string word;
  if (!file.empty()) std::ifstream(file) >> word;
  if (word == allowedWord) simulation->decision = Decision::Allowed;
  if (word == declinedWord) simulation->decision = Decision::Declined;
}

void LocalProvider::writeFile(Decision decision) const {
  // A folder that cannot be made needs no report here: opening the draft in it then fails, and
  // that is logged below.
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  // An open question is saved as an empty file, which readFile takes for neither word.
  const std::string text = decision == Decision::Unanswered
                               ? ""
                               : std::string(decision == Decision::Allowed ? allowedWord : declinedWord) + '\n';
  if (!replaceFile(file, text)) log::warning("The choice about ads could not be saved in {}.", file.string());
}

bool replaceFile(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::path draft = file;
  draft += ".new";
  const int out = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (out < 0) return false;
  bool written = true;
  // A write may take only part of the text: if 3 of the 8 bytes of "allowed" and its newline go
  // out, the next round starts at byte 3. An interrupted call is tried again; any other failure,
  // or a count of zero, ends the loop.
  for (std::size_t done = 0; written && done < text.size();) {
    const ssize_t count = ::write(out, text.data() + done, text.size() - done);
    written = count > 0 || (count < 0 && errno == EINTR);
    if (count > 0) done += std::size_t(count);
  }
  // On the disk before it takes the old one's place, or a crash of the machine could leave an empty file.
  written = fsync(out) == 0 && written;
  // The call stands before the `&&`, so the descriptor is closed even when writing has failed.
  written = close(out) == 0 && written;
  std::error_code failed;
  // The rename swaps the files in one step. Until then the old file is untouched, so a failure
  // costs only the draft, which is removed below.
  if (written) std::filesystem::rename(draft, file, failed);
  if (written && !failed) return true;
  std::filesystem::remove(draft, failed);
  return false;
}

}  // namespace brindlemoor::consent
