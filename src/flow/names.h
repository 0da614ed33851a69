#pragma once

// The names that more than one component agrees on.

namespace brindlemoor {

namespace scene_names {
inline constexpr const char* splash = "splash";
inline constexpr const char* mainMenu = "MainMenu";
inline constexpr const char* playerStore = "inapp";
inline constexpr const char* skinStore = "InAppPurchase";
inline constexpr const char* levelSelection = "LevelSelector";
inline constexpr const char* secondLevelSelection = "LevelSlector";
inline constexpr const char* loading = "Loading";
inline constexpr const char* gameplay = "Mainscene";
}  // namespace scene_names

namespace tags {
inline constexpr const char* farmer = "Player";
inline constexpr const char* animal = "Animal";
inline constexpr const char* guide = "AI_Bot";
inline constexpr const char* family = "Family";
inline constexpr const char* enemy = "Enemy";
inline constexpr const char* ally = "Ally";
inline constexpr const char* cage = "cage";
inline constexpr const char* coin = "Coin";
inline constexpr const char* opponent = "op";
inline constexpr const char* secondOpponent = "op2";
inline constexpr const char* leftFence = "LeftFence";
inline constexpr const char* rightFence = "RightFence";
inline constexpr const char* wall = "Wall";
}  // namespace tags

/// Keys of the saved game. A missing one reads 0.
namespace keys {
inline constexpr const char* selectedMode = "SelectedMode";
inline constexpr const char* selectedLevel = "SelectedLevels";
inline constexpr const char* coins = "TotalMoney";
/// Coins gained but not yet landed in the balance, kept so that a game that dies meanwhile still pays them.
inline constexpr const char* coinsInFlight = "CoinsInFlight";
inline constexpr const char* rated = "Rated";
inline constexpr const char* firstPlay = "FirstAmount";
inline constexpr const char* sound = "sound";  ///< 0 is on.
inline constexpr const char* music = "music";  ///< 0 is on.
}  // namespace keys

/// The numbers of the modes, as they are saved and as every table is indexed.
struct ModeIndex {
  static constexpr int Family = 0, Farm = 1, Race = 2, Free = 3;
  static constexpr int count = 4;
};

}  // namespace brindlemoor
