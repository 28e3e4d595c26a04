/*
 * Reads the goals from JSON and answers questions about them from the stored preferences.
 * ParseCatalogue filters the entries one by one, so a bad entry costs only itself and not the
 * whole list. Progress and claimed flags are not cached: each query reads the preferences again,
 * so a change there shows at the next call. Nothing here writes to the preferences; the reserved
 * keys are refused because progress is stored under a goal's own key.
 */
#include "game/progression/Achievement.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/state/Keys.h"

namespace achievements {
namespace {

const char* kFallbackIcon = "ui/Trophy";

// Keys that other parts of the game store: a goal under one of them would overwrite it with a
// float. Event keys are added from the key catalogue.
bool IsReservedKey(const std::string& key) {
    // Built once, at the first call, and kept for later ones. A new preference key elsewhere in
    // the game must be added here, unless it is one of the event fields looped over below.
    static const std::set<std::string> reserved = [] {
        std::set<std::string> s = {keys::TotalCoins,   keys::MyId,          keys::PicTrue,
                                   keys::PicNo,        keys::Tagname,       keys::TagLevelUpdate,
                                   keys::LevelPlayed,  keys::EarnedCoins,   keys::EarnedCoinsMulti,
                                   keys::TotalFreeModeRatings, keys::TotalWins, keys::TotalRatings,
                                   keys::TotalScoring, keys::PopUpTrue,     keys::MultiLevelPlayed,
                                   keys::LastRewardTime, keys::LastReward,  keys::DebugTime,
                                   keys::daycount,     keys::LovinID,       keys::updateCounter,
                                   keys::Score,        keys::StartDate,     keys::NotificationSent,
                                   keys::AppRate,      keys::ratePopupCount, keys::PrivacyPolicy,
                                   keys::privacy,      keys::rateus,        keys::OldHighSchoolCasualValue};
        for (const auto& e : keys::kEvents)
            for (const char* k : {e.scene, e.bestScore, e.levelPlayed, e.completion, e.multiScene, e.multiBestScore,
                                  e.multiPlayed, e.multiWon})
                s.insert(k);
        // The pop-up flags are also stored per number, as the PopUpTrue key followed by 1 to 8.
        for (int n = 1; n <= 8; ++n) s.insert(std::string(keys::PopUpTrue) + std::to_string(n));
        return s;
    }();
    return reserved.count(key) > 0;
}

// A missing field and one of another type both read as empty. The type is tested first because the
// JSON library throws when a number, say, is read as a string.
std::string Str(const nlohmann::json& e, const char* field) {
    auto it = e.find(field);
    return it != e.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// The order of the checks matters: key and name come first, since the later log lines name the
// goal by its key. Without a list the result is empty, and the game simply has no goals.
std::vector<Achievement> ParseCatalogue(const nlohmann::json& data) {
    std::vector<Achievement> out;
    const nlohmann::json* list = nullptr;
    if (data.is_object() && data.contains("achievements") && data["achievements"].is_array())
        list = &data["achievements"];
    if (!list) {
        eng::Log::line("achievements: the catalogue has no \"achievements\" list");
        return out;
    }
    std::set<std::string> seen;
    for (const auto& e : *list) {
        if (!e.is_object()) {
            eng::Log::line("achievements: an entry of the catalogue is not an object; left out");
            continue;
        }
        Achievement a;
        a.Key = Str(e, "Key");
        a.Name = Str(e, "Name");
        a.Description = Str(e, "Description");
        a.IconIncomplete = Str(e, "IconIncomplete");
        a.IconComplete = Str(e, "IconComplete");
        // The name is as necessary as the key, because the claimed flag is stored under it. The
        // description may be empty.
        if (a.Key.empty() || a.Name.empty()) {
            eng::Log::line("achievements: an entry without a key or a name; left out");
            continue;
        }
        if (IsReservedKey(a.Key)) {
            eng::Log::line("achievements: \"" + a.Key + "\" is a key the game stores for something else; left out");
            continue;
        }
        // The key is taken here, before the target and the reward are checked, so an entry refused
        // further down still makes a later one with the same key a duplicate.
        if (!seen.insert(a.Key).second) {
            eng::Log::line("achievements: \"" + a.Key + "\" is in the catalogue twice; the second is left out");
            continue;
        }
        auto target = e.find("TargetProgress");
        // Written as "not above 0" so that a NaN is refused as well. A target of 0 would make the
        // goal complete from the start, as progress begins at 0.
        if (target == e.end() || !target->is_number() || !(target->get<double>() > 0) ||
            !std::isfinite(target->get<double>())) {
            eng::Log::line("achievements: \"" + a.Key + "\" has a target of 0 or less (or none); left out");
            continue;
        }
        a.TargetProgress = target->get<float>();
        auto reward = e.find("RewardPoints");
        // Only whole numbers from 0 to 1000000 pass; 50.0 is refused, since the library treats it
        // as a float. The type test must stay first, because reading a text as a number would
        // throw.
        if (reward == e.end() || !reward->is_number_integer() || reward->get<long long>() < 0 ||
            reward->get<long long>() > 1000000) {
            eng::Log::line("achievements: \"" + a.Key + "\" has no usable reward; left out");
            continue;
        }
        a.RewardPoints = reward->get<int>();
        // Each icon is checked for itself, so a goal can keep its own complete icon and show the
        // trophy only while incomplete.
        for (std::string* icon : {&a.IconIncomplete, &a.IconComplete})
            if (icon->empty()) {
                eng::Log::line("achievements: \"" + a.Key + "\" has a missing icon; showing the trophy");
                *icon = kFallbackIcon;
            }
        out.push_back(std::move(a));
    }
    // A goal's total must not share its key with another goal's claimed flag.
    std::vector<Achievement> kept;
    for (auto& a : out) {
        bool clash = false;
        for (const auto& b : out) clash = clash || a.Key == ClaimKey(b) || a.Key == b.Key + "unlock";
        if (clash)
            eng::Log::line("achievements: \"" + a.Key + "\" is also the key of another goal's flag; left out");
        else
            kept.push_back(std::move(a));
    }
    return kept;
}

float StoredProgress(const std::string& key) {
    // A goal not yet started is the normal case, so it gives 0 without a log line.
    if (!eng::Prefs::hasKey(key)) return 0.0f;
    float v = eng::Prefs::getFloat(key, NAN);  // NaN too when the key holds no float
    // An integer total is still a number; anything else starts again from 0.
    if (!std::isfinite(v)) {
        // INT_MIN stands for "no integer either". A total stored as the integer 7 fails as a
        // float, is read here as 7 and comes back as 7.0.
        int asInt = eng::Prefs::getInt(key, INT_MIN);
        if (asInt == INT_MIN) {
            eng::Log::line("achievements: the stored progress of \"" + key + "\" is not a number; counting it as 0");
            return 0.0f;
        }
        v = float(asInt);
    }
    // Progress only ever grows from 0: a total below it is no count the game wrote.
    if (v < 0) {
        eng::Log::line("achievements: the stored progress of \"" + key + "\" is below zero; counting it as 0");
        return 0.0f;
    }
    return v;
}

// Reaching the target is enough, and a total beyond it stays complete: 10 of 10 and 12 of 10 both
// count.
bool IsComplete(const Achievement& a) { return StoredProgress(a.Key) >= a.TargetProgress; }

// Built from the name and not the key, so renaming a goal in the catalogue points it at a new flag
// and its reward counts as unclaimed again.
std::string ClaimKey(const Achievement& a) { return "is" + a.Name; }

bool IsClaimed(const Achievement& a) { return eng::Prefs::getBool(ClaimKey(a)); }

// Reads the stored values of each goal on every call, so a bad stored total is also logged again
// each time.
int UnclaimedCount(const std::vector<Achievement>& catalogue) {
    int n = 0;
    for (const auto& a : catalogue)
        if (IsComplete(a) && !IsClaimed(a)) ++n;
    return n;
}

// Beyond seven digits the format turns to an exponent: 1234567 stays as it is, while 12345678
// becomes 1.234568e+07. The rounding also hides float noise, so 0.1f shows as 0.1.
std::string FormatAmount(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", double(v));
    return buf;
}

}  // namespace achievements
