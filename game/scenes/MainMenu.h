#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// MainMenu's operations by name: declared in the class, registered in its .cpp.
#define FS_MAINMENU_OPS(OP, INT, TEXT) \
    OP(Play) OP(SoundOnOff) OP(PrivacyClick) OP(AcceptPrivacy) OP(VisitSite) OP(YesRateApp) OP(MoreGm) \
    OP(YesExit) OP(NoExit) OP(SoundsPlay)

// The main menu: Play with its loading bar, the sound toggle, the privacy popup, outward links
// and the exit popup on the back key.
class MainMenu : public eng::Behaviour {
    FS_BEHAVIOUR(MainMenu)
public:
    static inline MainMenu* instance = nullptr;
    // The one others reach, or nullptr (never one that is gone).
    static MainMenu* live() { return live_.get(); }

    std::vector<eng::Object*> PopUps;  // 0: privacy, 1: exit
    std::vector<eng::AudioSource*> SoundsArray;
    eng::Image* Bar = nullptr;
    eng::Button* Playbtn = nullptr;
    eng::Object* sad = nullptr;
    eng::Object* happy = nullptr;
    void remapRefs(const eng::RefMap& m) override { m(PopUps), m(SoundsArray), m(Bar), m(Playbtn), m(sad), m(happy); }

    static constexpr float kPlayBarSeconds = 2.5f;

    FS_DECLARE_OPS(FS_MAINMENU_OPS)

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    eng::Object* PopUp(std::size_t i) const { return i < PopUps.size() ? PopUps[i] : nullptr; }
    bool playing_ = false;
    static inline eng::Handle<MainMenu> live_;
};

// MoodScript's operations by name: declared in the class, registered in its .cpp.
#define FS_MOODSCRIPT_OPS(OP, INT, TEXT) \
    OP(NoExitBtn) OP(PanelOff)

// Entry points on the exit popup.
class MoodScript : public eng::Behaviour {
    FS_BEHAVIOUR(MoodScript)
public:
    FS_DECLARE_OPS(FS_MOODSCRIPT_OPS)
};
