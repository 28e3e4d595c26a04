/*
 * Builds event names from an object's place in the scene and sends them when it is enabled,
 * disabled or clicked. Having a Button decides the mode: a panel reports from onEnable and
 * onDisable, a button only from its click listener. A button takes its panel name from the nearest
 * ancestor with a GAEvents, through that ancestor's TempPanelname.
 */
#include "game/ads/GAEvents.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "platform/AnalyticsServices.h"

bool GAEvents::hasButton() const { return obj().get<eng::Button>() != nullptr; }

void GAEvents::onEnable() {
    if (auto* b = obj().get<eng::Button>()) {
        if (!listening_) {
            b->addListener(this, "ButtonEvent");
            listening_ = true;
        }
        return;
    }
    if (platform::AnalyticsSdk::IsInitialized()) platform::AnalyticsSdk::NewDesignEvent(GetEventString() + OpenString, 0);
}

void GAEvents::onDisable() {
    if (hasButton() || !platform::AnalyticsSdk::IsInitialized()) return;
    platform::AnalyticsSdk::NewDesignEvent(GetEventString() + closeString, 0);
}

void GAEvents::ButtonEvent() {
    if (platform::AnalyticsSdk::IsInitialized()) platform::AnalyticsSdk::NewDesignEvent(GetEventString() + clickString, 0);
}

std::string GAEvents::GetEventString() {
    std::string scene = customSceen ? CustomSceenName : eng::Engine::get().scenes.activeName();
    std::string button = customButton ? customButtonName : obj().name;
    std::string panel;
    if (hasButton()) {
        eng::Object* parent = getParent(&obj());
        if (customPanel)
            panel = customPanelName;
        else if (parent) {
            // A panel shown before the SDK started has not named itself yet.
            auto* p = parent->get<GAEvents>();
            // Called for its side effect: it stores the name in TempPanelname, and the returned
            // string is dropped.
            if (p->TempPanelname.empty()) p->GetEventString();
            panel = p->TempPanelname;
        }
        else
            panel = "Main Scene";
        TempPanelname = panel;
        EventString = "UI: " + scene + ": " + panel + ": " + button + "_";
    } else {
        // A custom name wins. Otherwise an object called "ShopCanvas" reports as "Main Scene", and
        // one called "Shop" as "Shop".
        if (customPanel)
            panel = customPanelName;
        else if (obj().name.find("Canvas") != std::string::npos)
            panel = "Main Scene";
        else
            panel = obj().name;
        TempPanelname = panel;
        EventString = "UI: " + scene + ": " + panel + ": ";
    }
    return EventString;
}

eng::Object* GAEvents::getParent(eng::Object* t) {
    // The search starts at the parent, so an object never finds itself; a null t or no match gives
    // nullptr.
    for (eng::Object* p = t ? t->parent() : nullptr; p; p = p->parent())
        if (p->get<GAEvents>()) return p;
    return nullptr;
}

FS_OPS_LIST(GAEvents, FS_GAEVENTS_OPS)
