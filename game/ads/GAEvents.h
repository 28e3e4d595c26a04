#pragma once
#include <string>

#include "engine/core/Component.h"

// GAEvents's operations by name: declared in the class, registered in its .cpp.
#define FS_GAEVENTS_OPS(OP, INT, TEXT) \
    OP(ButtonEvent)

// Design events for the analytics SDK, put on panels and buttons. A panel reports
// "UI: <scene>: <panel>: Opens" when it is shown and "...: close" when hidden; a button
// "UI: <scene>: <panel>: <button>_ButtonClick" when pressed, its panel being that of the
// nearest parent with a GAEvents. Nothing is sent before the SDK has been started.
class GAEvents : public eng::Behaviour {
    FS_BEHAVIOUR(GAEvents)
public:
    std::string EventString;
    bool customSceen = false;
    bool customPanel = false;
    bool customButton = false;
    std::string CustomSceenName, customPanelName, customButtonName;
    std::string TempPanelname;
    std::string OpenString = "Opens";
    std::string closeString = "close";
    std::string clickString = "ButtonClick";

    FS_DECLARE_OPS(FS_GAEVENTS_OPS)
    std::string GetEventString();
    static eng::Object* getParent(eng::Object* t);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool hasButton() const;
    // The click listener is added on the first enable only: one event per press however often
    // the button was shown. It is a wired listener, so a copy of the button carries its own.
    bool listening_ = false;
};
