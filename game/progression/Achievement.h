#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// One goal with a numeric target. `Key` names the goal in progress reports, is the preference
// key of its float total and is what the notices show; "is" + `Name` keys the claimed flag.
struct Achievement {
    std::string Key;
    std::string Name;
    std::string Description;
    std::string IconIncomplete;
    std::string IconComplete;
    int RewardPoints = 0;
    float TargetProgress = 1.0f;
};

namespace achievements {

// Reads the catalogue from its data file's JSON. Entries a player could never complete, or
// that would clobber another part of the game's stored values, are left out with a log line
// naming the cause; a missing icon falls back to the trophy.
std::vector<Achievement> ParseCatalogue(const nlohmann::json& data);

// The stored total of a goal. A value that is not a number (a NaN, or a text someone stored
// under the key) reads as 0 with a log line, so that one bad value cannot block the goal.
float StoredProgress(const std::string& key);
bool IsComplete(const Achievement& a);
bool IsClaimed(const Achievement& a);
std::string ClaimKey(const Achievement& a);

// Complete goals whose reward has not been claimed: the badge. Counted from the stored values,
// so it is right after a restart and never counted twice.
int UnclaimedCount(const std::vector<Achievement>& catalogue);

// Numbers in the notices and rows: up to 7 significant digits, no trailing zeros (7, 2.5).
std::string FormatAmount(float v);

}  // namespace achievements
