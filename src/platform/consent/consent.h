#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/service.h"

/// Asks the player whether adverts may be shown, and remembers the answer. Calls are made on the main thread and
/// never block; answers may come on any thread.
namespace brindlemoor::consent {

/// Where a developer pretends to be.
enum class DebugGeography { Disabled, ConsentRequired, ConsentNotRequired };
enum class PrivacyOptions { Unknown, NotRequired, Required };

struct DebugSettings {
  DebugGeography geography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceHashedIds;
};

struct Request {
  bool underAgeOfConsent = false;
  std::optional<DebugSettings> debug;
};

/// Gets the error's message, or nothing when all went well.
using Answer = std::function<void(std::optional<std::string>)>;

class Provider : public scene::Service {
 public:
  /// Finds out whether the player has to be asked.
  virtual void update(const Request& request, Answer answer) = 0;
  /// Answers when the form has been dismissed, or soon when none is needed.
  virtual void showFormIfRequired(Answer answer) = 0;
  virtual bool canRequestAds() const = 0;
  virtual PrivacyOptions privacyOptions() const = 0;
  /// Lets the player choose again.
  virtual void showPrivacyOptionsForm(Answer answer) = 0;
  /// Forgets the stored choice.
  virtual void reset() = 0;
};

}  // namespace brindlemoor::consent
