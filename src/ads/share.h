#pragma once

#include "ads/store_links.h"
#include "platform/scene/scene.h"

namespace brindlemoor {

/// The share button: offers the game's store link through the device's share sheet.
class Share : public scene::Component {
 public:
  std::string subject = "Check out Our New Game Brindlemoor";
  std::string body = store_links::gameWebPage();

  void andriosTxtsharing();

 private:
  scene::Routine shareText();
};

}  // namespace brindlemoor
