#pragma once
// Build positions of the scenes. The first scene of the build is the splash; position 1 is
// what LoadScene::LoadMe opens.
namespace build {
inline constexpr int kSplash = 0;
inline constexpr int kMainMenu = 1;
inline constexpr int kLoading = 2;
inline constexpr int kMainSelection = 3;
inline constexpr int kSelectionFreeMode = 4;
inline constexpr int kSelectionScene = 5;
inline constexpr int kSelectionMultiEvents = 6;
inline constexpr int kDressUpChallengeMode = 7;
// The eight events and their "Multi-" twins take the positions their table gives
// (game/state/Events.h): 8 … 15 and 16 … 23.
}  // namespace build
