#pragma once

#include <string>
#include <string_view>

/// The links that leave the game, made from the settings. Open one with the device.
namespace brindlemoor::store_links {

/// This game in the store application.
std::string gamePage();
/// This game in the store on the web, for sharing.
std::string gameWebPage();
/// Our other games in the store application.
std::string publisherSearch();
std::string privacyPage();
/// Another game in the store application, with this one as the referrer.
std::string promotion(std::string_view applicationId);

}  // namespace brindlemoor::store_links
