// The judges' card and the dice: the tip search over every single change of the largest event
// (the shopping wardrobe: the most categories), the whole card, and one roll of each dice.
// Target: the tip search < 5 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "content/dressup/WardrobeData.h"
#include "engine/core/Random.h"
#include "game/dressup/Dice.h"
#include "game/judging/JudgeCard.h"

namespace {

const char* const kLargest = "ShoppingDressUpEvent";

// The event's categories, every other one worn: a medium look with a tip to find.
std::vector<judging::CategoryLook> largestLook() {
    std::vector<judging::CategoryLook> look;
    for (const dressup::WardrobeTab& t : dressup::wardrobeFor(kLargest).tabs)
        if (const WardrobeRoom::Category* c = WardrobeRoom::categoryOf(t.change))
            look.push_back({t.title, WardrobeRoom::wearOf(c->item), false, false});
    for (judging::CategoryLook& c : look)
        c.worn = c.shown = c.wear == events::Wear::Top || c.wear == events::Wear::Jeans || c.wear == events::Wear::Shoes;
    return look;
}

void BM_TipSearch(benchmark::State& state) {
    const auto look = largestLook();
    const rules::JudgedEvent& e = *rules::judgedEventFor(kLargest);
    for (auto _ : state) benchmark::DoNotOptimize(judging::findTip(e.rule, look));
    state.counters["categories"] = double(look.size());
}
BENCHMARK(BM_TipSearch)->Unit(benchmark::kMicrosecond);

// The whole card: rule line, category lines, class, tip (and the search over two changes when
// no single one lifts the look).
void BM_JudgeCard(benchmark::State& state) {
    auto look = largestLook();
    for (auto& c : look) c.worn = c.shown = c.wear == events::Wear::Top;  // needs two changes
    const rules::JudgedEvent* e = rules::judgedEventFor(kLargest);
    for (auto _ : state) benchmark::DoNotOptimize(judging::explain(e, look));
}
BENCHMARK(BM_JudgeCard)->Unit(benchmark::kMicrosecond);

void BM_DiceRoll(benchmark::State& state) {
    const dressup::Wardrobe& w = dressup::wardrobeFor(kLargest);
    std::vector<dice::Slot> slots;
    for (const dressup::WardrobeTab& t : w.tabs)
        if (const WardrobeRoom::Category* c = WardrobeRoom::categoryOf(t.change))
            slots.push_back({c->item, int(w.pictures(t.array).size()), w.fitting(t)});
    const dice::Clashes clashes = dice::clashesOf(slots, kLargest);
    const dice::Target target = dice::targetOf(kLargest);
    const auto mode = state.range(0) ? dice::Mode::Theme : dice::Mode::Surprise;
    eng::Random::seed(7);
    for (auto _ : state) benchmark::DoNotOptimize(dice::roll(mode, slots, clashes, target));
}
BENCHMARK(BM_DiceRoll)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
