#include "game/multiplayer/TimesUpPanel.h"

#include <cstdio>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/dressup/DressUp.h"
#include "game/state/GameManager.h"

FS_OPS(TimesUpPanel, .op("StopAll", &TimesUpPanel::StopAll))

void TimesUpPanel::onEnable() {
    second = kSeconds;
    stopAllRoutines();
    startRoutine(Countdown());
    if (eng::Object* handIn = obj().child(kHandInChild))
        if (auto* b = handIn->get<eng::Button>())
            if (DressUp* d = DressUp::live()) b->interactable = !d->Undressed;
}

void TimesUpPanel::update() {
    if (sec) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02d", second);
        sec->text = buf;
    }
    if (second <= 0) failOnce();
}

void TimesUpPanel::StopAll() { stopAllRoutines(); }

eng::Routine TimesUpPanel::Countdown() {
    while (true) {
        co_await eng::WaitSeconds{1};
        if (second > 0) --second;
        if (second <= 0) {
            failOnce();
            co_return;
        }
    }
}

void TimesUpPanel::failOnce() {
    if (!mb || GameManager::Instance().SubmitIsTrue) return;
    mb = false;
    second = 0;
    StopAll();
    if (FailedPanel) FailedPanel->setActive(true);
    if (WantToModifyPanel) WantToModifyPanel->setActive(false);
    obj().setActive(false);
}
