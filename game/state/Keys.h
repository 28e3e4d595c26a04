#pragma once
// Every key the game keeps in the preference store. Integers double as flags (1 = set),
// counters and sums; booleans are stored as 1/0.
namespace keys {

// Coins and the player's profile.
inline constexpr const char* TotalCoins = "TotalCoins";
inline constexpr const char* MyId = "MyId";
inline constexpr const char* PicTrue = "PicTrue";
inline constexpr const char* PicNo = "PicNo";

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

// Per-event keys, in event order: high-school dress, high-school casual, prom night, college,
// beach, fairy dress, unicorn dress-up, shopping dress-up.
struct EventKeys {
    const char* scene;            // the single-player scene
    const char* bestScore;        // kept style score, 0 to 9
    const char* levelPlayed;      // successful plays
    const char* completion;       // 1 once the event has been passed
    const char* multiScene;       // the multiplayer twin
    const char* multiBestScore;
    const char* multiPlayed;
};
inline constexpr EventKeys kEvents[8] = {
    {"HighSchoolDressEvent", "HighSchoolDressScore", "HighSchoolDressLevelPlayed", "Multi-HighSchoolDressEvent",
     "Multi-HighSchoolDressEvent", "Multi-HighSchoolDressEventScore", "Multi-HighSchoolPlayed"},
    {"HighSchoolCasualEvent", "HighSchoolCasualScore", "HighSchoolCasualLevelPlayed", "Multi-HighSchoolCasualEvent",
     "Multi-HighSchoolCasualEvent", "Multi-HighSchoolCasualEventScore", "Multi-HighSchoolCasualPlayed"},
    {"PromNightEvent", "PromNightEventScore", "PromNightEventLevelPlayed", "Multi-PromEvent", "Multi-PromNightEvent",
     "Multi-PromNightEventScore", "Multi-PromNightPlayed"},
    {"CollegeEvent", "CollegeEventScore", "CollegeLevelPlayed", "Multi-CollegeEvent", "Multi-CollegeEvent",
     "Multi-CollegeEventScore", "Multi-CollegePlayed"},
    {"BeachEvent", "BeachEventScore", "BeachLevelPlayed", "Multi-BeachEvent", "Multi-BeachEvent",
     "Multi-BeachEventScore", "Multi-BeachPlayed"},
    {"FairyDressEvent", "FairyDressEventScore", "FairyLevelPlayed", "Multi-FairyDressEvent", "Multi-FairyDressEvent",
     "Multi-FairyDressEventScore", "Multi-FairyPlayed"},
    {"UnicornDressUpEvent", "UnicornDressUpEventScore", "UnicornDressUpPlayed", "Multi-UnicornDressUpEvent",
     "Multi-UnicornDressUpEvent", "Multi-UnicornDressUpEventScore", "MultiUnicornDressUpPlayed"},
    {"ShoppingDressUpEvent", "ShoppingDressUpEventScore", "ShoppingDressPlayed", "Multi-ShoppingDressUpEvent",
     "Multi-ShoppingDressUpEvent", "Multi-ShoppingDressUpEventScore", "Multi-ShoppingPlayed"},
};

}  // namespace keys
