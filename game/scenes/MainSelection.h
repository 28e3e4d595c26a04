#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// MainSelection's operations by name: declared in the class, registered in its .cpp.
#define FS_MAINSELECTION_OPS(OP, INT, TEXT) \
    INT(SceneSelection) OP(Home) OP(YesRateApp) OP(VisitSite) OP(VistSite) OP(soundsclick) OP(MoreGames) \
    OP(SoundsPlay)

// The mode selection: free mode or multiplayer events, coins, the profile picture, the
// settings panel and outward links.
class MainSelection : public eng::Behaviour {
    FS_BEHAVIOUR(MainSelection)
public:
    static inline MainSelection* Instance = nullptr;
    // The one others reach, or nullptr (never one that is gone).
    static MainSelection* live() { return live_.get(); }

    std::vector<eng::AudioSource*> SoundsArray;
    eng::Text* CoinsAre = nullptr;
    eng::Object* Multibtn = nullptr;
    std::vector<std::string> Photos;  // picture number n is Photos[n - 1]; 0 is the default
    eng::Image* MyPic = nullptr;
    void remapRefs(const eng::RefMap& m) override { m(SoundsArray), m(CoinsAre), m(Multibtn), m(MyPic); }

    // The chosen profile picture, or the default one when the stored choice is unusable.
    std::string ChosenPhoto() const;

    FS_DECLARE_OPS(FS_MAINSELECTION_OPS)

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    static inline eng::Handle<MainSelection> live_;
};

// Keeps the sound icon of the settings panel in step with a toggle made elsewhere.
class SettingPanel : public eng::Behaviour {
    FS_BEHAVIOUR(SettingPanel)
protected:
    void onEnable() override;
};
