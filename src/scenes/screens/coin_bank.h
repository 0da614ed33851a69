#pragma once

#include "economy/coins/score_manager.h"
#include "scenes/theme/theme.h"

namespace brindlemoor::scenes {

/// The scene's coin bank, whose coins spring up at `spring` and fly to a counter. Further counters can be added to
/// its `TotalcoinsText`.
ScoreManager& addCoinBank(const theme::CoinCounter& counter, const theme::Place& spring = theme::at());

}  // namespace brindlemoor::scenes
