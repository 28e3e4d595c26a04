#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// SelectionScene's operations by name: declared in the class, registered in its .cpp.
#define FS_SELECTIONSCENE_OPS(OP, INT, TEXT) \
    INT(EventSelection) TEXT(EventName) OP(LeftClick) OP(RightClick) OP(MultiSelection) OP(Home) OP(CrossRate) \
    OP(YesRateApp) OP(SoundsPlay)

// The three event selections: a list that slides in before it can be scrolled, two strips
// paged in opposite directions, the coin display and the rate popup.
class SelectionScene : public eng::Behaviour {
    FS_BEHAVIOUR(SelectionScene)
public:
    eng::Object* Content = nullptr;
    std::vector<eng::Object*> PopUps;  // 2: the rate popup
    std::vector<eng::AudioSource*> SoundsArray;
    eng::Text* CoinsAre = nullptr;
    std::vector<eng::Button*> FreeModeEvents_ButtonArray;
    std::vector<eng::Button*> ChallengeModeEvents_ButtonArray;
    eng::Object* congoUnlockPanel = nullptr;
    // The page arrows: dimmed at their end of the list, where a press only clicks.
    eng::Image* LeftArrow = nullptr;
    eng::Image* RightArrow = nullptr;
    void remapRefs(const eng::RefMap& m) override {
        m(Content), m(PopUps), m(SoundsArray), m(CoinsAre), m(FreeModeEvents_ButtonArray),
            m(ChallengeModeEvents_ButtonArray), m(congoUnlockPanel), m(LeftArrow), m(RightArrow);
    }
    static constexpr eng::Color kArrowLive{255, 255, 255, 255};
    static constexpr eng::Color kArrowAtEnd{255, 255, 255, 90};

    static constexpr float kPage = 550.0f;
    static constexpr float kPageSeconds = 0.1f;
    static constexpr eng::Vec3 kContentRest{3.5022f, -1690.276f, 0};

    FS_DECLARE_OPS(FS_SELECTIONSCENE_OPS)

protected:
    void start() override;
    void update() override;

private:
    void SlideContentIn();
    void MoveStrips(const char* secondLabel);
    void ShowArrows();
    float stripHome_[2] = {0, 0};  // local x of Content1 and Content2 on the first page
};

// PictureSelection's operations by name: declared in the class, registered in its .cpp.
#define FS_PICTURESELECTION_OPS(OP, INT, TEXT) \
    INT(SelectPic) OP(OtherTicksFalse)

// The profile-picture chooser inside the mode selection.
class PictureSelection : public eng::Behaviour {
    FS_BEHAVIOUR(PictureSelection)
public:
    std::vector<eng::Object*> Ticks;
    eng::Image* MyPic = nullptr;  // its first child is the "no picture yet" placeholder
    void remapRefs(const eng::RefMap& m) override { m(Ticks), m(MyPic); }

    FS_DECLARE_OPS(FS_PICTURESELECTION_OPS)

protected:
    void onEnable() override;
};

// PanelToggle's operations by name: declared in the class, registered in its .cpp.
#define FS_PANELTOGGLE_OPS(OP, INT, TEXT) \
    OP(Open) OP(Close)

// Opens or closes a panel from a button (settings, picture chooser, pop-ups).
class PanelToggle : public eng::Behaviour {
    FS_BEHAVIOUR(PanelToggle)
public:
    eng::Object* Panel = nullptr;
    std::vector<eng::AudioSource*> SoundsArray;
    void remapRefs(const eng::RefMap& m) override { m(Panel), m(SoundsArray); }
    FS_DECLARE_OPS(FS_PANELTOGGLE_OPS)
};
