#pragma once
// Build positions of the scenes. The first scene of the build is the splash; position 1 is
// what LoadScene::LoadMe opens.
namespace build {
inline constexpr int kSplash = 0;
inline constexpr int kMainMenu = 1;
inline constexpr int kLoading = 2;
}  // namespace build
