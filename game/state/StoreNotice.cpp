/*
 * Opens and closes the warning about failed saves. Show fills in the reason and opens the pop-up;
 * Retry, started by awake, polls the store and closes it once no problem is reported.
 */
#include "game/state/StoreNotice.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

void StoreNotice::awake() {
    instance = this;
    live_ = this;
    // Real time, so the retries go on while the game clock is stopped.
    invokeRepeating("Retry", 2.0f, 2.0f, eng::ClockKind::Real);
}

void StoreNotice::onDestroy() {
    if (instance == this) instance = nullptr;
}

std::string StoreNotice::message(const std::string& why) {
    return "Your progress cannot be saved: " + why +
           ". You can keep playing, but coins and scores earned now may be lost when the game closes.";
}

void StoreNotice::Show(const std::string& why) {
    if (Reason) Reason->text = message(why);
    if (Popup) Popup->setActive(true);
}

void StoreNotice::Dismiss() {
    if (Popup) Popup->setActive(false);
}

void StoreNotice::Retry() {
    // retry() is asked only while writes wait, and the line is logged only when it succeeds.
    if (eng::Prefs::pendingWrites() > 0 && eng::Prefs::retry()) eng::Log::line("saved the progress that had waited");
    // Saving works again (this retry or any later write): what the notice says is no longer true.
    if (eng::Prefs::problem().empty()) Dismiss();
}

FS_OPS_LIST(StoreNotice, FS_STORENOTICE_OPS)
