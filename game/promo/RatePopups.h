#pragma once
// The rate and privacy popups: the every-third-start rate handler, the five-star popup, the
// privacy panel whose answer the adverts use, and the kit menu with its consent panel.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"

// PopupHandler_CB's operations by name: declared in the class, registered in its .cpp.
#define FS_POPUPHANDLER_CB_OPS(OP, INT, TEXT) \
    OP(RateUs)

// Opens the rate popup on every third start of its scene until the player has rated.
class PopupHandler_CB : public eng::Behaviour {
    FS_BEHAVIOUR(PopupHandler_CB)
public:
    int ratePopupCount = 0;
    bool showingRatePopup = false;
    eng::Object* rateUsPopUp = nullptr;
    void remapRefs(const eng::RefMap& m) override { m(rateUsPopUp); }

    FS_DECLARE_OPS(FS_POPUPHANDLER_CB_OPS)

protected:
    void start() override;
};

// RateUsCheckObj's operations by name: declared in the class, registered in its .cpp.
#define FS_RATEUSCHECKOBJ_OPS(OP, INT, TEXT) \
    INT(StarClick) OP(PostClick) OP(CrossRAteUSClick)

// Five stars: any rating goes to the store page; then a short thank-you and the popup closes.
class RateUsCheckObj : public eng::Behaviour {
    FS_BEHAVIOUR(RateUsCheckObj)
public:
    std::vector<eng::Object*> SelectedStars_Img;  // the lit stars, in order
    std::vector<eng::Button*> All_StarsBtn;
    eng::Object* SuggestionBox = nullptr;
    eng::Object* ThankYou_Text = nullptr;
    eng::Object* MainPanel = nullptr;
    void remapRefs(const eng::RefMap& m) override {
        m(SelectedStars_Img), m(All_StarsBtn), m(SuggestionBox), m(ThankYou_Text), m(MainPanel);
    }

    static constexpr float kThanksSeconds = 1.0f;

    FS_DECLARE_OPS(FS_RATEUSCHECKOBJ_OPS)

protected:
    void onEnable() override;
    void start() override;

private:
    eng::Routine ThanksShow();
};

// PrivacyPanel_CB's operations by name: declared in the class, registered in its .cpp.
#define FS_PRIVACYPANEL_CB_OPS(OP, INT, TEXT) \
    OP(ShowPolicy) OP(VisitWebsite) OP(AcceptOurPrivacyPolicy)

// The privacy policy, accepted once; from then on each wake only reports the acceptance.
class PrivacyPanel_CB : public eng::Behaviour {
    FS_BEHAVIOUR(PrivacyPanel_CB)
public:
    eng::Object* PPPanel = nullptr;
    bool yesFlag = false;
    std::vector<eng::Button::Listener> OnAcceptPolicy;  // what runs once the policy is accepted
    void remapRefs(const eng::RefMap& m) override {
        m(PPPanel);
        for (auto& l : OnAcceptPolicy) m(l.target);
    }

    FS_DECLARE_OPS(FS_PRIVACYPANEL_CB_OPS)

protected:
    void awake() override;

private:
    void Accepted();
};

// MainMenuButtons_CB's operations by name: declared in the class, registered in its .cpp.
#define FS_MAINMENUBUTTONS_CB_OPS(OP, INT, TEXT) \
    OP(ClosePanel) OP(ExitApplication) OP(CloseGDPRPanel) OP(MoreGames) OP(RateUsLink) OP(PrivacyPolicyLink)

// The kit menu: a consent panel on the first visit, the back key (closes an open panel, else
// opens the rate panel) and three outward links.
class MainMenuButtons_CB : public eng::Behaviour {
    FS_BEHAVIOUR(MainMenuButtons_CB)
public:
    eng::Object* ExistPanel = nullptr;
    eng::Object* RateUs = nullptr;
    eng::Object* GDPRPanel = nullptr;
    bool ispanel = false;
    void remapRefs(const eng::RefMap& m) override { m(ExistPanel), m(RateUs), m(GDPRPanel); }

    FS_DECLARE_OPS(FS_MAINMENUBUTTONS_CB_OPS)

protected:
    void start() override;
    void update() override;
};

namespace promo {
// The store page of the running app (the `rates_us` link).
void OpenRatesUs();
// Whether the player has agreed to personalised adverts: the privacy panel was accepted, now
// or in an earlier run.
bool ConsentGiven();
}  // namespace promo
