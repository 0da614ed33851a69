#include "scenes/economy.h"

#include "platform/data/data.h"

namespace brindlemoor::scenes {
namespace {

int coins(const data::Node& amount) { return amount.within(0, 1'000'000).integer(); }

}  // namespace

Economy::Economy() : Economy(data::load("economy.yaml")) {}

Economy::Economy(const data::Node& file) {
  for (const data::Node& item : file["items"].entries())
    items[item.key()] = {item["icon"].text(), coins(item["price"])};

  file.refuseUnknownKeys();
}

}  // namespace brindlemoor::scenes
