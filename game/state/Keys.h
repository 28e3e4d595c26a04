#pragma once
// Every key the game keeps in the preference store. Integers double as flags (1 = set),
// counters and sums; booleans are stored as 1/0.
#include "game/state/Events.h"

namespace keys {

// Coins and the player's profile.
inline constexpr const char* TotalCoins = "TotalCoins";
inline constexpr const char* MyId = "MyId";
inline constexpr const char* PicTrue = "PicTrue";
inline constexpr const char* PicNo = "PicNo";

// The boutique: what the player bought ("id1,id2", in the order bought, the ids of
// assets/data/boutique.json) and which of those have been worn (a bought item is new until then).
inline constexpr const char* BoutiqueOwned = "BoutiqueOwned";
inline constexpr const char* BoutiqueWorn = "BoutiqueWorn";

// Progress and statistics.
inline constexpr const char* Tagname = "Tagname";
inline constexpr const char* TagLevelUpdate = "TagLevelUpdate";
inline constexpr const char* OldHighSchoolCasualValue = "OldHighSchoolCasualValue";
inline constexpr const char* LevelPlayed = "LevelPlayed";
inline constexpr const char* EarnedCoins = "EarnedCoins";
inline constexpr const char* EarnedCoinsMulti = "EarnedCoinsMulti";
inline constexpr const char* TotalFreeModeRatings = "TotalFreeModeRatings";
inline constexpr const char* TotalWins = "TotalWins";
inline constexpr const char* TotalRatings = "TotalRatings";
inline constexpr const char* TotalScoring = "TotalScoring";
inline constexpr const char* PopUpTrue = "PopUpTrue";  // "PopUpTrue1" … "PopUpTrue8" append the event number
inline constexpr const char* MultiLevelPlayed = "MultiLevelPlayed";

// Daily prize.
inline constexpr const char* LastRewardTime = "LastRewardTime";
inline constexpr const char* LastReward = "LastReward";
inline constexpr const char* DebugTime = "DebugTime";
inline constexpr const char* daycount = "daycount";

// Daily challenge: the last date whose challenge was paid (20270105), the days in a row up to it,
// and the longest such run.
inline constexpr const char* DailyChallengePaid = "DailyChallengePaid";
inline constexpr const char* DailyChallengeStreak = "DailyChallengeStreak";
inline constexpr const char* DailyChallengeBest = "DailyChallengeBest";

// Adverts, reminders, rating and privacy.
inline constexpr const char* LovinID = "LovinID";
inline constexpr const char* updateCounter = "updateCounter";
inline constexpr const char* Score = "Score";
inline constexpr const char* StartDate = "StartDate";
inline constexpr const char* NotificationSent = "NotificationSent";
inline constexpr const char* AppRate = "AppRate";
inline constexpr const char* ratePopupCount = "ratePopupCount";
inline constexpr const char* PrivacyPolicy = "PrivacyPolicy";
inline constexpr const char* privacy = "privacy";
inline constexpr const char* rateus = "rateus";
inline constexpr const char* StarHintSeen = "StarHintSeen";  // 1 once the star hint has done its job

// Per-event keys, in event order, from the one table of the events: best score, plays and
// completion alone; best score, plays and wins (`multiWon`, "Multi-…EventWon") in matches.
using EventKeys = events::Event;
inline constexpr const EventKeys (&kEvents)[events::kEventCount] = events::kEvents;

}  // namespace keys
