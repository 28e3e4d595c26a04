#include "game/dressup/JudgeCardPanel.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ops.h"
#include "engine/ui/Image.h"
#include "game/dressup/DressUp.h"
#include "game/state/Palettes.h"

FS_OPS_LIST(JudgeCardPanel, FS_JUDGECARDPANEL_OPS)

namespace {

bool shows(const eng::Object* o) { return o && o->activeInHierarchy(); }

// The category was worn and taken off since: its last item stays highlighted (a delete never
// clears the highlights) while its flag is down.
bool lit(const WardrobeRoom::Glows& glows) {
    for (const eng::Image* g : glows)
        if (g && g->enabled()) return true;
    return false;
}

}  // namespace

std::vector<judging::CategoryLook> JudgeCardPanel::lookNow() const {
    std::vector<judging::CategoryLook> look;
    DressUp* d = DressUp::live();
    if (!d) return look;
    for (const Tab& t : Tabs) {
        const WardrobeRoom::Category& c = WardrobeRoom::categories()[std::size_t(t.item)];
        const eng::Object* layer = d->wardrobeRoom().*c.layer;
        const bool shown = c.fit == Fit::Face || c.fit == Fit::Body || (layer && layer->activeSelf());
        const bool worn = c.flag ? d->wardrobeRoom().*c.flag : shown;
        const bool takenOff = !worn && c.glows && lit(d->wardrobeRoom().*c.glows);
        // The colour an item is worn in is part of the look the card names (the judges read the
        // category, whatever its colour).
        std::string label = t.label;
        if (const palettes::Swatch* s = palettes::swatch(d->wardrobeRoom().colour[std::size_t(t.item)]); s && worn)
            label += " in " + s->name;
        look.push_back({label, WardrobeRoom::wearOf(t.item), worn, shown, takenOff});
    }
    return look;
}

std::string JudgeCardPanel::showLines(const std::vector<judging::CardLine>& lines) {
    std::vector<std::pair<std::string, std::string>> shared;  // counts → the categories
    for (const judging::CardLine& l : lines) {
        auto it = std::find_if(shared.begin(), shared.end(), [&](const auto& s) { return s.first == l.counts; });
        if (it == shared.end())
            shared.push_back({l.counts, l.category});
        else
            it->second += ", " + l.category;
    }
    std::string out;
    for (const auto& [counts, cats] : shared) out += (out.empty() ? "" : "\n") + cats + ": " + counts;
    return out;
}

void JudgeCardPanel::OpenWhy() {
    DressUp* d = DressUp::live();
    if (!d || !Panel) return;
    // A match explains itself on its verdict screen.
    if (d->IsMulti()) return;
    if (d->judgingRoom().judging() != JudgingRoom::Judging::Result) {
        eng::Log::line("JudgeCardPanel.OpenWhy: no judged look to explain yet");
        return;
    }
    const judging::Card card = judging::explain(rules::judgedEventFor(stage::sceneName()), lookNow());
    auto set = [](eng::Text* t, const std::string& s) {
        if (t) t->text = s;
    };
    set(Title, card.title);
    set(Rule, card.rule);
    set(Lines, showLines(card.lines));
    set(Verdict, card.verdict);
    set(Tip, card.tip);
    if (Tip) Tip->obj().setActive(!card.tip.empty());
    const std::string extra = wishLine ? wishLine() : std::string();
    set(Extra, extra);
    if (Extra) Extra->obj().setActive(!extra.empty());
    stack();
    d->SoundsPlay();
    Panel->setActive(true);
}

void JudgeCardPanel::stack() {
    eng::Object* card = Lines ? Lines->obj().parent() : nullptr;
    if (!card || !Verdict || !Tip) return;
    // Every opening lays the card out again from the places it was built with.
    if (designY_.empty()) {
        designHeight_ = card->size.y;
        for (const auto& c : card->children()) designY_.push_back({c.get(), c->localPosition.y});
    }
    card->size.y = designHeight_;
    for (auto [o, y] : designY_) o->localPosition.y = y;

    constexpr float kGap = 36, kMargin = 70;
    auto top = [](eng::Text* t) { return t->obj().localPosition.y + t->obj().size.y * 0.5f; };
    auto putTopAt = [](eng::Text* t, float y) {
        t->valign = eng::Text::VAlign::Top;
        t->obj().localPosition.y = y - t->obj().size.y * 0.5f;
    };
    float y = top(Lines) - Lines->layout().size.y - kGap;
    putTopAt(Verdict, y);
    y -= Verdict->layout().size.y;
    for (eng::Text* t : {Tip, Extra})
        if (t && t->obj().activeSelf()) {
            y -= kGap * 0.75f;
            putTopAt(t, y);
            y -= t->layout().size.y;
        }
    // Shrink the card to its words, its top edge (and the close button) kept where it was
    // built relative to the words, the whole card centred on the screen.
    const float height = std::clamp(designHeight_ * 0.5f - y + kMargin, designHeight_ * 0.55f, designHeight_);
    const float shift = (designHeight_ - height) * 0.5f;
    card->size.y = height;
    for (const auto& c : card->children()) c->localPosition.y -= shift;
}

void JudgeCardPanel::CloseWhy() {
    if (!Panel || !Panel->activeSelf()) return;
    if (DressUp* d = DressUp::live()) d->SoundsPlay();
    Panel->setActive(false);
}

void JudgeCardPanel::remapRefs(const eng::RefMap& m) {
    m(Panel), m(Title), m(Rule), m(Lines), m(Verdict), m(Tip), m(Extra);
}

void JudgeCardPanel::update() {
    auto& in = eng::Engine::get().input;
    if (in.textWanted || !in.keyDown(eng::Key::W) || shows(Panel)) return;
    DressUp* d = DressUp::live();
    if (d && (shows(d->judgingRoom().Congo) || shows(d->judgingRoom().FailedPanel))) OpenWhy();
}
