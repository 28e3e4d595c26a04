#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/Achievement.h"

class AchievementItem;

// AchievementManager's operations by name: declared in the class, registered in its .cpp.
#define FS_ACHIEVEMENTMANAGER_OPS(OP, INT, TEXT) \
    OP(InitaiteAchivement) OP(DestroyAll) OP(Close)

// The achievements panel: one row per goal, rebuilt each time the panel is shown.
class AchievementManager : public eng::Behaviour {
    FS_BEHAVIOUR(AchievementManager)
public:
    std::vector<Achievement> Achievements;
    std::vector<eng::Object*> achievementsRows;
    eng::Object* achivementContainer = nullptr;
    std::vector<eng::Object*> AchivementObjGenrated;
    bool getAllTargetProcess = false;
    AchievementItem* itemInfo = nullptr;
    std::vector<eng::AudioSource*> SoundsArray;
    // The catalogue's keys and targets, filled when the game starts (by the updater).
    static inline std::vector<std::string> achivementKeys;
    static inline std::vector<float> achivementTargetPrograss;
    void remapRefs(const eng::RefMap& m) override {
        m(achievementsRows), m(achivementContainer), m(AchivementObjGenrated), m(itemInfo), m(SoundsArray);
    }

    FS_DECLARE_OPS(FS_ACHIEVEMENTMANAGER_OPS)

protected:
    void onEnable() override;
};

// AchievementItem's operations by name: declared in the class, registered in its .cpp.
#define FS_ACHIEVEMENTITEM_OPS(OP, INT, TEXT) \
    OP(SetProgressBar) OP(ClaimBtn)

// One row of the panel.
class AchievementItem : public eng::Behaviour {
    FS_BEHAVIOUR(AchievementItem)
public:
    eng::Image* image = nullptr;
    eng::Text* name = nullptr;
    eng::Text* Description = nullptr;
    eng::Text* rewardText = nullptr;
    eng::Text* target = nullptr;
    eng::Text* curentProgress = nullptr;
    std::string key;
    std::string achievementName;  // the goal's Name: its claimed flag is "is" + this
    int reward = 0;
    eng::Image* progressSlider = nullptr;
    eng::Object* fill = nullptr;
    eng::Object* background = nullptr;
    eng::Object* rewardImage = nullptr;
    eng::Object* claimBtn = nullptr;
    eng::Object* claimedImage = nullptr;
    eng::Object* achevmenticon = nullptr;
    float currentp = 0;
    float targetP = 1;
    bool chk = false;
    void remapRefs(const eng::RefMap& m) override {
        m(image), m(name), m(Description), m(rewardText), m(target), m(curentProgress), m(progressSlider), m(fill),
            m(background), m(rewardImage), m(claimBtn), m(claimedImage), m(achevmenticon);
    }

    FS_DECLARE_OPS(FS_ACHIEVEMENTITEM_OPS)

    // Where the icon rests once the reward is claimed.
    static constexpr eng::Vec3 kClaimedIconAt{434, -1, 0};

protected:
    void start() override;
    void update() override;
};

// AchivementButton's operations by name: declared in the class, registered in its .cpp.
#define FS_ACHIVEMENTBUTTON_OPS(OP, INT, TEXT) \
    OP(LevelUp)

// The badge on the achievements button: the complete goals whose reward is unclaimed.
// `LevelUp` reports a level reached to the "BronzeFree" goal.
class AchivementButton : public eng::Behaviour {
    FS_BEHAVIOUR(AchivementButton)
public:
    eng::Object* notificationCircle = nullptr;
    eng::Text* notificationCircleText = nullptr;
    void remapRefs(const eng::RefMap& m) override { m(notificationCircle), m(notificationCircleText); }

    FS_DECLARE_OPS(FS_ACHIVEMENTBUTTON_OPS)
    // What LevelUp reports, for code that has no button at hand (the end of a level).
    static void ReportLevelUp();
    // The badge number, from the stored values.
    static int Count();

protected:
    void start() override;
    void update() override;

private:
    void Show();
};

// Slides the panel's content in from above each time the panel is shown.
class PanelOnAchiv : public eng::Behaviour {
    FS_BEHAVIOUR(PanelOnAchiv)
public:
    eng::Object* Content = nullptr;
    void remapRefs(const eng::RefMap& m) override { m(Content); }

    static constexpr eng::Vec3 kFrom{299.4f, 915, 0};
    static constexpr eng::Vec3 kTo{299.4f, 15.90007f, 0};

protected:
    void onEnable() override;
};
