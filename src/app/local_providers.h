#pragma once

#include <memory>

namespace brindlemoor::adverts {
struct Simulation;
}
namespace brindlemoor::consent {
struct Simulation;
}

namespace brindlemoor::app {

/// How the providers of adverts, consent and analytics run. As it comes: stepped, so that a run can be repeated
/// exactly, with ads already allowed. To play without ads, set the consent's decision to `Declined`.
struct LocalProviders {
  LocalProviders();
  /// For a player: on threads of their own, with the consent as the save folder remembers it.
  static LocalProviders live();

  /// Makes them the running application's.
  void provide() const;

  bool threaded = false;
  std::shared_ptr<adverts::Simulation> adverts;
  std::shared_ptr<consent::Simulation> consent;
};

}  // namespace brindlemoor::app
