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
inline constexpr int kFirstEvent = 8;        // the eight events, 8 … 15, in event order
inline constexpr int kFirstMultiEvent = 16;  // their "Multi-" twins, 16 … 23
inline constexpr int kMainPage = 24;
}  // namespace build
