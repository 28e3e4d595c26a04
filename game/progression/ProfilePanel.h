#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// ProfilePanel's operations by name: declared in the class, registered in its .cpp.
#define FS_PROFILEPANEL_OPS(OP, INT, TEXT) \
    OP(Refresh)

// The player's record: picture, coins, levels and matches, two averages, the title tag and a
// medal for each event.
// Read from the store each time the panel is shown; it writes nothing.
class ProfilePanel : public eng::Behaviour {
    FS_BEHAVIOUR(ProfilePanel)
public:
    eng::Text* TotalEarnedCoins = nullptr;
    eng::Text* TotalWins = nullptr;
    eng::Text* TotalScore = nullptr;
    eng::Text* TotalLevel = nullptr;
    eng::Text* TotalRating = nullptr;
    eng::Text* TotalMultiLevelPlayed = nullptr;
    eng::Text* TotalMultiOutOf = nullptr;
    eng::Text* Tagtxt = nullptr;
    eng::Text* Totalcoins = nullptr;
    eng::Text* Totalcoins2 = nullptr;
    eng::Text* Levelcount = nullptr;
    eng::Text* TotalCoinsMulti = nullptr;
    std::vector<std::string> Photos;
    std::vector<std::string> TagsImages;
    eng::Image* MyPic = nullptr;
    eng::Image* TagImage = nullptr;
    // One per event, in event order: the medal of its best free-mode score, or an empty slot.
    std::vector<eng::Image*> Medals;
    std::string TagName;
    std::string TagLevel;
    void remapRefs(const eng::RefMap& m) override {
        m(TotalEarnedCoins), m(TotalWins), m(TotalScore), m(TotalLevel), m(TotalRating), m(TotalMultiLevelPlayed),
            m(TotalMultiOutOf), m(Tagtxt), m(Totalcoins), m(Totalcoins2), m(Levelcount), m(TotalCoinsMulti), m(MyPic),
            m(TagImage), m(Medals);
    }

    // The tag table: names in order; the level number of tag i is i + 1.
    static constexpr const char* kTags[7] = {"Immature", "Young", "Mature", "Adult", "Skilled", "Expert", "Master"};

    FS_DECLARE_OPS(FS_PROFILEPANEL_OPS)

protected:
    void onEnable() override;
};
