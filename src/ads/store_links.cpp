/*
 * Builds each link afresh from the store settings, percent-encoding the ids and names that go into
 * it, while the configured web addresses are used as they stand.
 */
#include "ads/store_links.h"

#include <fmt/format.h>

#include "ads/settings.h"

namespace brindlemoor::store_links {
namespace {

const StoreSettings& store() { return scene::service<Settings>().store; }

std::string percentEncoded(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       std::string_view("-._~").find(c) != std::string_view::npos;
    // A space becomes %20 and an ampersand %26. Without the unsigned cast, a byte above 127 could
    // be negative where char is signed and would not format as two digits.
    encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return encoded;
}

std::string pageOf(std::string_view applicationId) { return "market://details?id=" + percentEncoded(applicationId); }

}  // namespace

std::string gamePage() { return pageOf(store().applicationId); }

// Nothing is put between the two parts, so webPage must end exactly where the id belongs.
std::string gameWebPage() { return store().webPage + percentEncoded(store().applicationId); }

std::string publisherSearch() { return "market://search?q=pub:" + percentEncoded(store().publisher); }

std::string privacyPage() { return store().privacyPolicy; }

std::string promotion(std::string_view applicationId) {
  return pageOf(applicationId) + "&referrer=utm_source=" + percentEncoded(store().referrerSource);
}

}  // namespace brindlemoor::store_links
