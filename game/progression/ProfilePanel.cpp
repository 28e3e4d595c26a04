/*
 * Fills the profile's texts and images from the saved preferences and event records each time the
 * panel is enabled. Refresh runs straight through picture, counters, averages, medals and tag; the
 * tag step comes last because it can leave the function early. Text fields that are not bound are
 * skipped, and nothing is written back to the store.
 */
#include "game/progression/ProfilePanel.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/state/EventRecord.h"
#include "game/state/Keys.h"

using eng::Prefs;

namespace {
void Set(eng::Text* t, const std::string& s) {
    if (t) t->text = s;
}
void SetInt(eng::Text* t, int v) { Set(t, std::to_string(v)); }
}  // namespace

void ProfilePanel::onEnable() { Refresh(); }

void ProfilePanel::Refresh() {
    // 1. The picture; a stored number that is no picture shows the default.
    if (MyPic && !Photos.empty()) {
        // PicNo counts from 1 and the vector from 0, so a stored 3 picks Photos[2]. Entry 0 serves
        // when PicTrue is not 1 or the number is outside 1 to Photos.size().
        std::size_t pick = 0;
        if (Prefs::getInt(keys::PicTrue) == 1) {
            int n = Prefs::getInt(keys::PicNo);
            if (n >= 1 && n <= int(Photos.size()))
                pick = std::size_t(n - 1);
            else
                eng::Log::line("profile: stored picture " + std::to_string(n) + " is not one of the pictures");
        }
        MyPic->sprite = Photos[pick];
        MyPic->setEnabled(true);
        if (MyPic->obj().childCount() > 0) MyPic->obj().child(0)->setActive(false);
    }

    // 2. Counters.
    SetInt(TotalEarnedCoins, Prefs::getInt(keys::EarnedCoins));
    SetInt(TotalWins, Prefs::getInt(keys::TotalWins));
    SetInt(TotalMultiLevelPlayed, Prefs::getInt(keys::MultiLevelPlayed));
    SetInt(TotalLevel, Prefs::getInt(keys::LevelPlayed));
    SetInt(TotalMultiOutOf, Prefs::getInt(keys::MultiLevelPlayed));
    SetInt(Totalcoins, Prefs::getInt(keys::TotalCoins));
    SetInt(Totalcoins2, Prefs::getInt(keys::TotalCoins));
    SetInt(TotalCoinsMulti, Prefs::getInt(keys::EarnedCoinsMulti));

    // 3. Averages per level completed; with none, the texts keep what they showed.
    int levels = Prefs::getInt(keys::LevelPlayed);
    if (levels > 0) {
        // Integer division drops the fraction: 250 points over 4 levels show as 62. The check
        // above also keeps a zero count from dividing.
        SetInt(TotalScore, Prefs::getInt(keys::TotalScoring) / levels);
        SetInt(TotalRating, Prefs::getInt(keys::TotalFreeModeRatings) / levels);
    }

    // 4. The events' medals; an event without one shows its empty slot.
    for (std::size_t i = 0; i < Medals.size() && i < std::size_t(events::kEventCount); ++i)
        if (Medals[i]) {
            const events::Medal m = events::freeRecord(keys::kEvents[i]).medal;
            Medals[i]->sprite = std::string("medals/") + (m == events::Medal::None ? "Slot" : events::medalName(m));
        }

    // 5. The tag.
    if (levels <= 0) {
        TagName = "Immature";
        Set(Tagtxt, TagName);
        TagLevel = "0";
    } else {
        TagName = Prefs::getString(keys::Tagname);
        Set(Tagtxt, TagName);
        int found = -1;
        for (int i = 0; i < 7; ++i)
            if (TagName == kTags[i]) found = i;
        // The unknown name is already in Tagtxt here; only TagImage, TagLevel and Levelcount stay
        // unchanged.
        if (found < 0) return;  // picture and level keep what they showed
        if (TagImage && found < int(TagsImages.size())) TagImage->sprite = TagsImages[std::size_t(found)];
        // A stored level of "8" wins over the table; otherwise Adult, at index 3, gives "4".
        TagLevel = Prefs::getString(keys::TagLevelUpdate) == "8" ? "8" : std::to_string(found + 1);
    }
    Set(Levelcount, TagLevel);
}

FS_OPS_LIST(ProfilePanel, FS_PROFILEPANEL_OPS)
