#include "game/checklist/Checklist.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Ops.h"
#include "engine/core/Tween.h"
#include "engine/ui/Image.h"
#include "game/dressup/DressUp.h"
#include "game/state/Format.h"

FS_OPS_LIST(Checklist, FS_CHECKLIST_OPS)

namespace {

constexpr eng::Color kInk{74, 38, 96, 255};
constexpr eng::Color kMetInk{40, 140, 80, 255};
constexpr eng::Color kHurry{236, 110, 20, 255};
constexpr eng::Color kLast{220, 30, 60, 255};
// When a line not ticked, or ticked long ago, was ticked.
constexpr double kNever = -1e9;

bool shows(const eng::Object* o) { return o && o->activeInHierarchy(); }

// The lines a text of the card takes, at most Checklist::kMaxLines.
float linesOf(eng::Text* t) {
    if (!t) return 1.0f;
    const std::string& shown = t->layout().shown;
    return float(std::min<std::ptrdiff_t>(Checklist::kMaxLines, std::count(shown.begin(), shown.end(), '\n') + 1));
}

void setText(eng::Text* t, const std::string& s) {
    // A text laid out again only when its words change.
    if (t && t->text != s) t->text = s;
}

}  // namespace

void Checklist::remapRefs(const eng::RefMap& m) {
    m(Panel), m(Title), m(Count), m(Note), m(Clock), m(More);
    for (Line& l : Rows) m(l.row), m(l.tick), m(l.words);
    m(Wish.row), m(Wish.tick), m(Wish.words);
}

void Checklist::start() {
    DressUp* d = obj().get<DressUp>();
    if (d) {
        eng::Handle<Checklist> self(this);
        d->wardrobeRoom().history.listen([self] {
            if (Checklist* c = self.get()) c->refresh();
        });
    }
    refresh();
    show(false);
}

void Checklist::update() {
    const bool want = showing();
    if (want != shown_) show(want);
    if (shown_ && wishes_.kind == checklist::Kind::Match) writeClock();
    // A line just ticked in a long list gives its place to one still lacking.
    const double now = eng::Engine::get().clock.realTime;
    for (double& at : metAt_)
        if (at > kNever && now - at >= kTickedStays) {
            at = kNever;
            lay();
        }
}

bool Checklist::showing() const {
    const DressUp* d = obj().get<DressUp>();
    if (!d || !Panel) return false;
    const FlowRoom& f = d->flowRoom();
    return shows(f.MainGrid) && !shows(f.DescriptionPanel);
}

void Checklist::show(bool on) {
    shown_ = on;
    clockShown_ = -1;
    if (!Panel) return;
    Panel->setActive(on);
    if (!on) return;
    // The card pops in as the wardrobe opens.
    eng::Tweens::cancel(Panel);
    Panel->localScale = {kPopFrom, kPopFrom, 1};
    eng::Tweens::scale(Panel, 1.0f, kPopTime).ease(eng::Ease::OutBack);
}

// --- the card's tap ---------------------------------------------------------------------------

void Checklist::OpenTask() {
    DressUp* d = obj().get<DressUp>();
    if (!d || !showing()) return;
    d->SoundsPlay();
    d->DescriptionOpen();
}

// --- the wish line ----------------------------------------------------------------------------

void Checklist::setWish(std::string words, bool met) {
    wishWords_ = std::move(words);
    wishTest_ = nullptr;
    wishMet_ = met;
    lay();
}

void Checklist::setWish(std::string words, std::function<bool()> met) {
    wishWords_ = std::move(words);
    wishTest_ = std::move(met);
    wishMet_ = wishTest_ && wishTest_();
    lay();
}

void Checklist::clearWish() {
    wishWords_.clear();
    wishTest_ = nullptr;
    wishMet_ = false;
    lay();
}

// --- reading the look -------------------------------------------------------------------------

std::uint32_t Checklist::wornNow() const {
    const DressUp* d = obj().get<DressUp>();
    if (!d) return 0;
    const WardrobeRoom& w = d->wardrobeRoom();
    std::uint32_t worn = 0;
    for (const WardrobeRoom::Category& c : WardrobeRoom::categories())
        if (c.flag && c.wear && w.*c.flag) worn |= c.wear;
    return worn;
}

void Checklist::refresh() {
    checklist::Wishes next = checklist::wishesFor(stage::sceneName(), wornNow());
    // When a line is ticked, for the lines that take turns in a long list.
    const bool same = next.step == wishes_.step && next.rows.size() == wishes_.rows.size();
    metAt_.resize(next.rows.size(), kNever);
    const double now = eng::Engine::get().clock.realTime;
    for (std::size_t i = 0; i < next.rows.size(); ++i)
        if (!same || !next.rows[i].met)
            metAt_[i] = kNever;
        else if (!wishes_.rows[i].met)
            metAt_[i] = now;
    // A tick just earned pops in.
    for (std::size_t i = 0; i < next.rows.size() && i < Rows.size(); ++i)
        if (metAt_[i] == now && Rows[i].tick && shown_) {
            eng::Tweens::cancel(Rows[i].tick);
            Rows[i].tick->localScale = {0, 0, 1};
            eng::Tweens::scale(Rows[i].tick, 1.0f, kPopTime).ease(eng::Ease::OutBack);
        }
    wishes_ = std::move(next);
    if (wishTest_) wishMet_ = wishTest_();
    lay();
}

// --- drawing ----------------------------------------------------------------------------------

// The lines of the list that fit `room`, in the list's order: all of them when they fit; else
// those still lacking first (and those ticked a moment ago, which keep their place), then those
// met. `lacking` counts the lacking ones left out.
std::vector<std::size_t> Checklist::linesThatFit(float room, int& lacking) const {
    const std::size_t n = std::min(wishes_.rows.size(), Rows.size());
    const double now = eng::Engine::get().clock.realTime;
    std::vector<std::size_t> first, then;
    for (std::size_t i = 0; i < n; ++i)
        (!wishes_.rows[i].met || (i < metAt_.size() && now - metAt_[i] < kTickedStays) ? first : then).push_back(i);
    first.insert(first.end(), then.begin(), then.end());
    std::vector<std::size_t> out;
    lacking = 0;
    for (std::size_t i : first) {
        const float h = kLineHeight * linesOf(Rows[i].words) + kGap;
        if (h > room) {
            lacking += !wishes_.rows[i].met;
            continue;
        }
        room -= h;
        out.push_back(i);
    }
    std::sort(out.begin(), out.end());
    return out;
}

void Checklist::lay() {
    if (!Panel) return;
    const bool challenge = wishes_.kind == checklist::Kind::Challenge;
    const bool match = wishes_.kind == checklist::Kind::Match;
    setText(Title, wishes_.title);
    if (Count) {
        Count->obj().setActive(!challenge);
        setText(Count, std::to_string(wishes_.metCount()) + "/" + std::to_string(wishes_.rows.size()));
        Count->color = wishes_.allMet() ? kMetInk : kInk;  // everything the judges want is on
    }
    // What the card shows, top to bottom, each with its height.
    std::vector<std::pair<eng::Object*, float>> stack;
    if (Note) {
        Note->obj().setActive(challenge);
        setText(Note, wishes_.note);
        if (challenge) stack.push_back({&Note->obj(), Note->obj().size.y});
    }
    if (Clock) {
        Clock->obj().setActive(match);
        if (match) stack.push_back({&Clock->obj(), kLineHeight});
    }
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        Line& l = Rows[i];
        const bool listed = i < wishes_.rows.size();
        if (l.row) l.row->setActive(listed);
        if (!listed) continue;
        const checklist::Row& r = wishes_.rows[i];
        setText(l.words, r.words);
        if (l.words) l.words->color = r.met ? kMetInk : kInk;
        if (l.tick) l.tick->setActive(r.met);
    }
    setText(Wish.words, wishWords_);
    // Every line when they fit; else what the look still lacks comes first, the lines just ticked
    // keep their place a moment, and a line says how many more are left out.
    const float fixedHeight = kPadTop + kTitleHeight + kGap + kPadBottom;
    float room = maxHeight - fixedHeight;
    for (auto [o, h] : stack) room -= h + kGap;
    if (hasWish() && Wish.row) room -= kLineHeight * linesOf(Wish.words) + kGap;
    int lacking = 0;  // lines still lacking that do not fit
    std::vector<std::size_t> order = linesThatFit(room, lacking);
    if (lacking > 0) order = linesThatFit(room - kLineHeight - kGap, lacking);  // room for the "more" line
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        const bool on = std::find(order.begin(), order.end(), i) != order.end();
        if (Rows[i].row) Rows[i].row->setActive(on);
        if (on) stack.push_back({Rows[i].row, kLineHeight * linesOf(Rows[i].words)});
    }
    if (More) {
        More->obj().setActive(lacking > 0);
        setText(More, "+" + std::to_string(lacking) + " more to wear");
        if (lacking > 0) stack.push_back({&More->obj(), kLineHeight});
    }
    if (Wish.row) {
        Wish.row->setActive(hasWish());
        if (Wish.tick) Wish.tick->setActive(wishMet_);
        if (hasWish()) stack.push_back({Wish.row, kLineHeight * linesOf(Wish.words)});
    }
    // The card grows up from its bottom edge to hold what it says.
    float height = kPadTop + kTitleHeight + kPadBottom;
    for (auto [o, h] : stack) height += h + kGap;
    const float bottom = Panel->localPosition.y - Panel->size.y * 0.5f;
    Panel->size.y = height;
    Panel->localPosition.y = bottom + height * 0.5f;
    float y = height * 0.5f - kPadTop;
    for (eng::Text* t : {Title, Count})
        if (t) t->obj().localPosition.y = y - kTitleHeight * 0.5f;
    y -= kTitleHeight + kGap;
    for (auto [o, h] : stack) {
        if (o) o->localPosition.y = y - h * 0.5f;
        y -= h + kGap;
    }
}

Checklist::Urgency Checklist::urgencyOf(int secondsLeft) {
    return secondsLeft <= kLastAt ? Urgency::Last : secondsLeft <= kHurryAt ? Urgency::Hurry : Urgency::Calm;
}

std::string Checklist::clockWords(int minute, int second) {
    const int left = secondsLeft(minute, second);
    if (left <= 0) return "Time is up!";
    const std::string reading = twoDigits(minute) + ":" + twoDigits(second);
    return (urgencyOf(left) == Urgency::Calm ? "Time left " : "Hurry! ") + reading;
}

void Checklist::writeClock() {
    const DressUp* d = obj().get<DressUp>();
    if (!d || !Clock) return;
    const MatchClock& c = d->matchClock();
    const int left = secondsLeft(c.minute, c.second);
    const Urgency u = urgencyOf(left);
    if (left != clockShown_) {
        clockShown_ = left;
        setText(Clock, clockWords(c.minute, c.second));
        Clock->color = u == Urgency::Calm ? kInk : u == Urgency::Hurry ? kHurry : kLast;
    }
    // The last seconds beat once a second.
    pulse_ = u == Urgency::Last && left > 0 ? pulse_ + eng::Engine::get().clock.realDeltaTime : 0;
    const float s = 1.0f + 0.1f * std::max(0.0f, std::sin(pulse_ * 6.2832f));
    Clock->obj().localScale = {s, s, 1};
}
