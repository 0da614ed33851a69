#include "scenes/screens/coin_bank.h"

namespace brindlemoor::scenes {

using namespace theme;

ScoreManager& addCoinBank(const CoinCounter& counter, const Place& spring) {
  ui::Canvas& canvas = addScreen("CoinBank", layer::coins);
  auto& bank = canvas.object().add<ScoreManager>();
  // The last change is kept in a label like the balance, but a running total beside it would only puzzle a child.
  bank.CoinText = hidden(addLabel(canvas, "", at()));
  bank.TotalcoinsText = {counter.amount};
  bank.canvasRect = ui::rectOf(addGroup(canvas, "CoinSpring", spring));
  bank.targetUIPosition = counter.coin;
  bank.coinPrefab = {"FlyingCoin", [](scene::Object& coin) {
                       coin.add<ui::Image>(coinSprite()).rect().setSize({76, 76});
                       coin.setLocalScale(Vec3(0));
                       coin.add<CoinAnimator>().jumpHeight = 90 * ui::pixelsPerUnit();
                     }};
  return bank;
}

}  // namespace brindlemoor::scenes
