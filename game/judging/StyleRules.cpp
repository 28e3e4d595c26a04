#include "game/judging/StyleRules.h"

namespace judging {

namespace {

Verdict commonRule(const LookFlags& l) {
    bool lower = l.skirt || l.jeans;
    bool dressed = l.accessory() && l.makeUp();
    if (((l.dress && l.skirt) || l.jeans) && dressed) return {LookClass::High, false};
    if (l.dress && lower) return {LookClass::Medium, false};
    if (l.top && lower && dressed) return {LookClass::High, true};
    if (l.top && lower) return {LookClass::Medium, true};
    return {LookClass::Fail, false};
}

Verdict fairyRule(const LookFlags& l) {
    bool dressed = l.accessory() && l.makeUp();
    if (l.dress && dressed) return {LookClass::High, false};
    if (l.top && (l.skirt || l.jeans) && dressed) return {LookClass::High, true};
    if (l.dress || l.top) return {LookClass::Medium, false};
    return {LookClass::Fail, false};
}

Verdict promRule(const LookFlags& l) {
    bool dressed = l.accessory() && l.makeUp();
    if (l.dress && dressed) return {LookClass::High, false};
    if (l.top && dressed) return {LookClass::High, true};
    if (l.dress || l.top) return {LookClass::Medium, false};
    return {LookClass::Fail, false};
}

const keys::EventKeys& ev(std::string_view scene) {
    for (auto& e : keys::kEvents)
        if (scene == e.scene) return e;
    return keys::kEvents[0];  // unreachable for the names below
}

const JudgedEvent kJudged[] = {
    {"FairyDressEvent", &ev("FairyDressEvent"), ClassRule::Fairy, "Expert"},
    {"PromNightEvent", &ev("PromNightEvent"), ClassRule::Prom, nullptr},
    {"CollegeEvent", &ev("CollegeEvent"), ClassRule::Common, "Adult"},
    {"BeachEvent", &ev("BeachEvent"), ClassRule::Common, "Mature"},
    {"HighSchoolCasualEvent", &ev("HighSchoolCasualEvent"), ClassRule::Common, "Young"},
    {"HighSchoolDressEvent", &ev("HighSchoolDressEvent"), ClassRule::Common, "Immature"},
    {"ShoppingDressUpEvent", &ev("ShoppingDressUpEvent"), ClassRule::Common, "Master"},
    {"UnicornDressUpEvent", &ev("UnicornDressUpEvent"), ClassRule::Common, "Skilled"},
};

}  // namespace

std::string missingFor(ClassRule rule, const LookFlags& l) {
    if (classify(rule, l).cls != LookClass::Fail) return {};
    // Fairy and prom looks need only a dress or a top; the others a lower half as well.
    if (rule != ClassRule::Common) return "a dress or a top";
    if (l.dress || l.top) return "a skirt or jeans";
    if (l.skirt || l.jeans) return "a dress or a top";
    return "a dress or a top, and a skirt or jeans";
}

Verdict classify(ClassRule rule, const LookFlags& look) {
    switch (rule) {
        case ClassRule::Common: return commonRule(look);
        case ClassRule::Fairy: return fairyRule(look);
        case ClassRule::Prom: return promRule(look);
    }
    return {};
}

const JudgedEvent* judgedEventFor(std::string_view sceneName) {
    for (auto& e : kJudged)
        if (sceneName.find(e.name) != std::string_view::npos) return &e;
    return nullptr;
}

const CompletionMarker kCompletionMarkers[kMarkerCount] = {
    {"BeachEvent", "Multi-BeachEvent", "PopUpTrue1"},
    {"CollegeEvent", "Multi-CollegeEvent", "PopUpTrue8"},
    {"FairyDressEvent", "Multi-FairyDressEvent", "PopUpTrue7"},
    {"HighSchoolCasualEvent", "Multi-HighSchoolCasualEvent", "PopUpTrue6"},
    {"HighSchoolDressEvent", "Multi-HighSchoolDressEvent", "PopUpTrue5"},
    {"PromNightEvent", "Multi-PromEvent", "PopUpTrue4"},
    {"ShoppingDressUpEvent", "Multi-ShoppingDressUpEvent", "PopUpTrue3"},
    {"UnicornDressUpEvent", "Multi-UnicornDressUpEvent", "PopUpTrue2"},
};

const CompletionMarker* completionFor(std::string_view sceneName) {
    for (auto& m : kCompletionMarkers)
        if (sceneName.find(m.name) != std::string_view::npos) return &m;
    return nullptr;
}

int eventIndex(std::string_view eventName) {
    for (int i = 0; i < 8; ++i)
        if (eventName == keys::kEvents[i].scene) return i;
    return -1;
}

}  // namespace judging
