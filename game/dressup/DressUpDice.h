#pragma once
// The dice of a dress-up scene: "Surprise me" and "For the theme" fill the unlocked categories
// through the wardrobe's own change and delete operations (so clash rules, highlights, sounds
// and the undo history see an ordinary change), and a lock on each category tab keeps that
// category as it is. Keys: R rolls "Surprise me", T "For the theme", L locks the open tab.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/dressup/Dice.h"

// DressUpDice's operations by name: declared in the class, registered in its .cpp.
#define FS_DRESSUPDICE_OPS(OP, INT, TEXT) \
    OP(SurpriseMe) OP(ForTheTheme) \
    /* Locks or unlocks the category of tab `tab`. */ \
    INT(ToggleLock) \
    /* The same for the tab whose items show. */ \
    OP(ToggleOpenTabLock)

class DressUpDice : public eng::Behaviour {
    FS_BEHAVIOUR(DressUpDice)
public:
    // One category tab of the event, wired by the scene.
    struct Tab {
        int tab = -1;           // its number in the tab bar
        Item item = Item::Dress;
        int count = 0;          // its items, numbered from 1
        std::vector<int> fits;  // the items whose art fits the event (the wardrobe's tags)
        eng::Object* lock = nullptr;  // its lock toggle on the tab
        bool locked = false;
    };
    std::vector<Tab> Tabs;
    eng::Object* Grid = nullptr;  // the tab bar: the keys act while it shows

    static constexpr const char* kLocked = "ui/LockClosed";
    static constexpr const char* kUnlocked = "ui/LockOpen";

    FS_DECLARE_OPS(FS_DRESSUPDICE_OPS)
    bool isLocked(int tab) const;

    // What "For the theme" rolls when a collaborator dresses for more than the event (the daily
    // challenge's wish): it sets `metExtra` to whether the look meets that too. Empty: the dice's
    // own search.
    std::function<dice::Roll(const std::vector<dice::Slot>&, const dice::Clashes&, const dice::Target&, bool& metExtra)>
        themeRoll;

    void remapRefs(const eng::RefMap& m) override;

protected:
    void update() override;

private:
    void rollDice(dice::Mode mode);
    void showLock(const Tab& t);
};
