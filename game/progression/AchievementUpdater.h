#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/progression/Achievement.h"

class AchivementUnlockNotification;

// AchievementUpdater's operations by name: declared in the class, registered in its .cpp.
#define FS_ACHIEVEMENTUPDATER_OPS(OP, INT, TEXT) \
    /* Shows the next queued notice unless one is on screen. */ \
    OP(StartShowNotification)

// The one reporter of achievement progress, on a persistent object created when the game
// starts, so a level reached by any road reports to it. It holds the catalogue from the start
// (a report before the panel was ever opened still counts) and shows the notices one at a
// time: the unlock notice and the progress notices share one queue and never overlap.
class AchievementUpdater : public eng::Behaviour {
    FS_BEHAVIOUR(AchievementUpdater)
public:
    static inline AchievementUpdater* Instance = nullptr;
    // The one others reach, or nullptr (never one that is gone).
    static AchievementUpdater* live() { return live_.get(); }

    struct Queued {
        std::string key;
        float amount = 0;
        float previous = 0;
        bool unlock = false;  // the goal's unlock notice rather than a progress notice
    };

    std::vector<Achievement> Achievements;  // the catalogue, in row order
    AchivementUnlockNotification* achivementUnlockNotification = nullptr;
    AchivementUnlockNotification* achivementUpdateNotification = nullptr;
    std::map<int, Queued> dictionaryToQue;
    int count = 0;
    bool playing = false;
    float data = 0;
    void remapRefs(const eng::RefMap& m) override { m(achivementUnlockNotification), m(achivementUpdateNotification); }

    // Adds `progress` to the total of the goal keyed `name`.
    void Add(const std::string& name, float progress);
    FS_DECLARE_OPS(FS_ACHIEVEMENTUPDATER_OPS)

    const Achievement* Find(const std::string& key) const;
    int UnclaimedCount() const { return achievements::UnclaimedCount(Achievements); }

protected:
    void awake() override;
    void onDestroy() override;

private:
    eng::Routine ShowNext();
    static inline eng::Handle<AchievementUpdater> live_;
};

// One notice panel (unlock or progress). Each time it is shown it stays 2 seconds, then hands
// the queue on and hides itself. It shows where (and at the scale) the scene's active object
// named `kPlace` stands, if the scene has one (a screen whose top bar is full of buttons puts
// it elsewhere), else at its own place, at the top of the screen over the title.
class AchivementUnlockNotification : public eng::Behaviour {
    FS_BEHAVIOUR(AchivementUnlockNotification)
public:
    static constexpr const char* kPlace = "NoticePlace";
    eng::Text* descriptionText = nullptr;
    eng::Text* alreadyPoints = nullptr;
    eng::Text* addingPoints = nullptr;
    void remapRefs(const eng::RefMap& m) override { m(descriptionText), m(alreadyPoints), m(addingPoints); }

protected:
    void onEnable() override;

private:
    eng::Routine Stay();
    void place();
    bool placed_ = false;
    eng::Vec3 home_, homeScale_, shownScale_;
    std::uint64_t placedIn_ = 0;  // the scene load it was placed after
};
