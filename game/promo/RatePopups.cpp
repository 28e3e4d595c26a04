/*
 * Runs the rate, privacy and kit menu panels, whose answers are kept in preferences so that later
 * starts can skip a question. PopupHandler_CB and RateUsCheckObj share the AppRate flag: either
 * one setting it stops the counted popup. PrivacyPanel_CB passes the stored consent to the adverts
 * and then runs its listeners. MainMenuButtons_CB tracks its panels through the single flag
 * ispanel. Outward links go through the platform's opener, and an empty address is only logged.
 */
#include "game/promo/RatePopups.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Tween.h"
#include "game/promo/PromoConfig.h"
#include "game/ads/AdsInitilizer.h"
#include "game/ads/AssignAdIds_CB.h"
#include "game/scenes/PopupQueue.h"
#include "game/state/Keys.h"
#include "platform/App.h"
#include "platform/UrlOpener.h"

namespace promo {

void OpenRatesUs() {
    const std::string& link = AssignAdIds_CB::Current().rates_us;
    if (link.empty()) {
        eng::Log::line("no address set for rates_us");
        return;
    }
    platform::UrlOpener::current().open(link);
}

bool ConsentGiven() { return AdsInitilizer::ConsentStored(); }

namespace {
void OpenLink(const std::string& url, const char* name) {
    if (url.empty()) {
        eng::Log::line(std::string("no address set for ") + name);
        return;
    }
    platform::UrlOpener::current().open(url);
}
// Failures of the kit's operations are reported, never passed on.
template <class F>
void Guarded(F f) {
    // A throw skips the rest of f: if opening the consent panel fails in start(), ispanel keeps
    // its old value.
    try {
        f();
    } catch (const std::exception& e) {
        eng::Log::line(std::string("function not set: ") + e.what());
    }
}
}  // namespace
}  // namespace promo

// Rate handler -------------------------------------------------------------------------------

void PopupHandler_CB::start() {
    showingRatePopup = false;
    // This return comes before the counting, so the stored count stands still once the player has
    // rated.
    if (eng::Prefs::getInt(keys::AppRate) == 1) return;
    // The count begins at 1 and the stored value is the number of the coming start: the first
    // start reads 1 and stores 2, the third reads 3 and opens the popup, the next to do so reads
    // 6.
    ratePopupCount = eng::Prefs::getInt(keys::ratePopupCount, 1);
    if (ratePopupCount % 3 == 0) {
        popups::Open(rateUsPopUp, popups::Rank::Rate);
        showingRatePopup = true;
    }
    eng::Prefs::setInt(keys::ratePopupCount, ratePopupCount + 1);
}

void PopupHandler_CB::RateUs() {
    promo::OpenRatesUs();
    // Records the press, not its outcome, as OpenRatesUs reports nothing back.
    eng::Prefs::setInt(keys::AppRate, 1);
}

// Five-star popup ----------------------------------------------------------------------------

// Each opening starts from the question, also when the popup was answered before in this scene.
void RateUsCheckObj::onEnable() {
    // Tweens are cancelled before the scales are reset; one still waiting from PostClick would
    // otherwise shrink the box again after it was restored. The thank-you starts at scale 0
    // because PostClick grows it to 1.
    if (SuggestionBox) {
        eng::Tweens::cancel(SuggestionBox);
        SuggestionBox->setActive(true);
        SuggestionBox->localScale = {1, 1, 1};
    }
    if (ThankYou_Text) {
        eng::Tweens::cancel(ThankYou_Text);
        ThankYou_Text->setActive(false);
        ThankYou_Text->localScale = {0, 0, 0};
    }
}

// The object to scale is found by its position among the children, so reordering them in the scene
// moves the effect to another one. It starts after 3 seconds and takes 0.3.
void RateUsCheckObj::start() {
    // Real time, like the thank-you: a popup opened while the game clock stands must still
    // show its close button.
    if (eng::Object* grow = obj().child(7))
        eng::Tweens::scale(grow, 0.75f, 0.3f).delay(3.0f).ease(eng::Ease::Linear).realTime();
}

void RateUsCheckObj::StarClick(int i) {
    eng::Prefs::setInt(keys::AppRate, 1);
    // The buttons stay off until ThanksShow turns them on again, so a second tap cannot open the
    // link twice or start another closing routine.
    for (auto* b : All_StarsBtn)
        if (b) b->interactable = false;
    // i counts from zero: 2 lights the stars 0, 1 and 2. An i beyond the list lights them all.
    for (int n = 0; n <= i && n < int(SelectedStars_Img.size()); ++n)
        if (SelectedStars_Img[std::size_t(n)]) SelectedStars_Img[std::size_t(n)]->setActive(true);
    eng::Log::line("RatesUs Link");
    promo::OpenRatesUs();
    startRoutine(ThanksShow());
}

void RateUsCheckObj::PostClick() {
    if (SuggestionBox) {
        SuggestionBox->setActive(false);
        eng::Tweens::scale(SuggestionBox, 0.0f, 0.2f).delay(0.3f).realTime();
    }
    // The text is full size after 0.2 + 0.2 = 0.4 seconds, which leaves about 0.6 to read it
    // before ThanksShow closes the popup at kThanksSeconds. A longer delay here needs a longer
    // wait there.
    if (ThankYou_Text) {
        ThankYou_Text->setActive(true);
        eng::Tweens::scale(ThankYou_Text, 1.0f, 0.2f).delay(0.2f).realTime();
    }
    startRoutine(ThanksShow());
}

// Leaves AppRate untouched, unlike StarClick, so closing with the cross does not stop
// PopupHandler_CB from asking again.
void RateUsCheckObj::CrossRAteUSClick() { PostClick(); }

// Waits in real time: under a pop-up that stops the game clock a game-time wait never ends.
eng::Routine RateUsCheckObj::ThanksShow() {
    co_await eng::WaitRealSeconds{kThanksSeconds};
    // Stars and buttons are put back here because onEnable restores only the two boxes. The
    // routine's own object is switched off last, when no step remains.
    for (auto* b : All_StarsBtn)
        if (b) b->interactable = true;
    for (auto* s : SelectedStars_Img)
        if (s) s->setActive(false);
    if (MainPanel) MainPanel->setActive(false);
    obj().setActive(false);
}

// Privacy panel ------------------------------------------------------------------------------

void PrivacyPanel_CB::awake() { ShowPolicy(); }

// The adverts' consent follows the player's answer, never the panel's waking.
void PrivacyPanel_CB::ShowPolicy() {
    yesFlag = true;
    // Set before Accepted() so that the listeners already find the adverts' flag matching the
    // stored answer.
    AdsInitilizer::PersonlizedAds = promo::ConsentGiven();
    if (promo::ConsentGiven()) {
        Accepted();
        if (PPPanel) PPPanel->setActive(false);
    } else {
        popups::Open(PPPanel, popups::Rank::Privacy);
    }
}

void PrivacyPanel_CB::AcceptOurPrivacyPolicy() {
    eng::Prefs::setInt(keys::PrivacyPolicy, 1);
    // Applies the answer to the current run at once, and ahead of the listeners.
    AdsInitilizer::PersonlizedAds = true;
    Accepted();
    if (PPPanel) PPPanel->setActive(false);
}

// Runs on each ShowPolicy with consent stored as well as on the acceptance itself, so the
// listeners must bear being run repeatedly. Entries without a target are skipped.
void PrivacyPanel_CB::Accepted() {
    for (auto& l : OnAcceptPolicy)
        if (l.target) eng::OpRegistry::invoke(*l.target, l.op, l.arg);
}

void PrivacyPanel_CB::VisitWebsite() { promo::OpenLink(AssignAdIds_CB::Current().privacypolicy, "privacypolicy"); }

// Kit menu -----------------------------------------------------------------------------------

void MainMenuButtons_CB::start() {
    promo::Guarded([this] {
        // This panel has its own key, written by CloseGDPRPanel; PrivacyPanel_CB stores its answer
        // under keys::PrivacyPolicy.
        if (eng::Prefs::getInt(keys::privacy) == 0) {
            popups::Open(GDPRPanel, popups::Rank::Privacy);
            ispanel = true;
        }
    });
}

void MainMenuButtons_CB::update() {
    // The engine reports one event per press of the key, which stands for its release here.
    if (!eng::Engine::get().input.keyDown(eng::Key::Back)) return;
    if (ispanel) {
        ClosePanel();
        return;
    }
    // One flag serves both panels below: the next press goes to ClosePanel, which hides both
    // without asking which was open.
    ispanel = true;
    if (eng::Prefs::getInt(keys::rateus) != 0) {
        if (ExistPanel) ExistPanel->setActive(true);
    } else if (RateUs) {
        RateUs->setActive(true);
    }
}

void MainMenuButtons_CB::ClosePanel() {
    promo::Guarded([this] {
        if (RateUs) RateUs->setActive(false);
        if (ExistPanel) ExistPanel->setActive(false);
        ispanel = false;
    });
}

void MainMenuButtons_CB::CloseGDPRPanel() {
    promo::Guarded([this] {
        eng::Prefs::setInt(keys::privacy, 1);
        if (GDPRPanel) GDPRPanel->setActive(false);
    });
}

void MainMenuButtons_CB::ExitApplication() { platform::App::quit(); }
void MainMenuButtons_CB::MoreGames() { promo::OpenLink(AssignAdIds_CB::Current().moreGames, "moreGames"); }
void MainMenuButtons_CB::RateUsLink() { promo::OpenRatesUs(); }
void MainMenuButtons_CB::PrivacyPolicyLink() { promo::OpenLink(AssignAdIds_CB::Current().privacypolicy, "privacypolicy"); }

FS_OPS_LIST(PopupHandler_CB, FS_POPUPHANDLER_CB_OPS)
FS_OPS_LIST(RateUsCheckObj, FS_RATEUSCHECKOBJ_OPS)
FS_OPS_LIST(PrivacyPanel_CB, FS_PRIVACYPANEL_CB_OPS)
FS_OPS_LIST(MainMenuButtons_CB, FS_MAINMENUBUTTONS_CB_OPS)
