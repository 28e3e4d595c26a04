// The look tools' speed: one undo (and its redo), one lookbook save (a transaction on the
// store's file; and the save as the player makes it, with the look's small picture drawn and
// kept beside it), and the lookbook panel opened on 200 saved looks, the pictures of its first
// page read back from the store. Targets: undo < 1 ms, save < 5 ms, panel < 50 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "bench/SceneBench.h"
#include "engine/core/Prefs.h"
#include "game/dressup/DressUp.h"
#include "game/lookbook/LookTools.h"
#include "game/lookbook/LookbookPanel.h"
#include "game/lookbook/LookbookStore.h"

namespace {

namespace fs = std::filesystem;
const char* const kScene = "ShoppingDressUpEvent";  // the fullest wardrobe

fs::path freshFolder(const char* name) {
    fs::path dir = fs::temp_directory_path() / (std::string("fs-bench-") + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void dressUp(DressUp& d) {
    d.DressChange(2), d.TopChange(3), d.ShoesChange(1), d.HairChange(4), d.NecklaceChange(2), d.BagsChange(5);
    d.SkinToneChange(3), d.LipsStickChange(2), d.SticksChange(1), d.JacketChange(2);
}

void BM_UndoStep(benchmark::State& state) {
    bench::HeadlessGame g;
    if (!g.backend) return state.SkipWithError("no headless backend");
    g.open(kScene);
    g.frames(200);
    DressUp* d = DressUp::live();
    dressUp(*d);
    for (auto _ : state) {
        d->wardrobeRoom().history.undo();
        d->wardrobeRoom().history.redo();
    }
    state.counters["per_undo_us"] =
        benchmark::Counter(double(state.iterations() * 2), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UndoStep)->Unit(benchmark::kMicrosecond);

void BM_LookbookSave(benchmark::State& state) {
    fs::path dir = freshFolder("save");
    lookbook::LookbookStore store(dir / "prefs.sqlite3");
    const std::string look = "look1;bg=3;DressChange=Shopping/Dresses/2;TopChange=Shopping/Tops/3!;ShoesChange=Shopping/Shoes/1";
    int n = 0;
    for (auto _ : state) {
        auto r = store.save(kScene, "Look", look);
        state.PauseTiming();
        if (!r.ok) state.SkipWithError(r.message.c_str());
        if (++n % 150 == 0)
            for (auto& l : store.list(kScene)) store.remove(l.id);
        state.ResumeTiming();
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_LookbookSave)->Unit(benchmark::kMillisecond);

// The event open with its store in `dir` and a look on; its lookbook.
LookbookPanel* dressedWithStoreIn(bench::HeadlessGame& g, const fs::path& dir) {
    eng::Prefs::open(dir / "prefs.sqlite3");
    g.open(kScene);
    g.frames(200);
    DressUp* d = DressUp::live();
    dressUp(*d);
    return d->collaborator<LookbookPanel>();
}

// "Save look" as the player taps it: the transaction, and the look drawn small and kept.
void BM_LookbookSaveWithPicture(benchmark::State& state) {
    fs::path dir = freshFolder("save-picture");
    bench::HeadlessGame g;
    if (!g.backend) return state.SkipWithError("no headless backend");
    auto* book = dressedWithStoreIn(g, dir);
    auto& store = LookbookPanel::store();
    int n = 0;
    for (auto _ : state) {
        book->SaveLookNamed("Look");
        state.PauseTiming();
        if (++n % 150 == 0)
            for (auto& l : store.list(kScene)) store.remove(l.id);
        state.ResumeTiming();
    }
    eng::Prefs::openInMemory();
    fs::remove_all(dir);
}
BENCHMARK(BM_LookbookSaveWithPicture)->Unit(benchmark::kMillisecond);

// From the tap to the panel with its first page shown: the list read and the page's six
// pictures read back from the store (a new scene each time, so none is in memory yet), with
// the frame that draws it or without.
enum class Until { Opened, Drawn, Pictured };
void panelOpen(benchmark::State& state, Until until) {
    fs::path dir = freshFolder("panel");
    bench::HeadlessGame g;
    if (!g.backend) return state.SkipWithError("no headless backend");
    {
        auto* book = dressedWithStoreIn(g, dir);
        for (int i = 0; i < lookbook::LookbookStore::kMaxLooks; ++i) book->SaveLookNamed("Look " + std::to_string(i));
    }
    for (auto _ : state) {
        state.PauseTiming();
        g.open(kScene);
        g.frames(2);
        auto* book = DressUp::live()->collaborator<LookbookPanel>();
        state.ResumeTiming();
        book->OpenLookbook();
        if (until == Until::Drawn) g.frames(1);
        // To the frame that shows all six pictures, decoded on the worker.
        auto pictured = [book] {
            for (auto& r : book->Rows)
                if (r.picture->sprite.empty()) return false;
            return true;
        };
        for (int i = 0; until == Until::Pictured && i < 600 && !pictured(); ++i) g.frames(1);
        if (until == Until::Pictured && !pictured()) state.SkipWithError("the pictures did not show");
    }
    eng::Prefs::openInMemory();
    fs::remove_all(dir);
}
void BM_LookbookPanelOpen200(benchmark::State& state) { panelOpen(state, Until::Drawn); }
BENCHMARK(BM_LookbookPanelOpen200)->Unit(benchmark::kMillisecond)->Iterations(20);
void BM_LookbookPanelOpen200GameCpu(benchmark::State& state) { panelOpen(state, Until::Opened); }
BENCHMARK(BM_LookbookPanelOpen200GameCpu)->Unit(benchmark::kMillisecond)->Iterations(20);
void BM_LookbookPanelOpen200Pictured(benchmark::State& state) { panelOpen(state, Until::Pictured); }
BENCHMARK(BM_LookbookPanelOpen200Pictured)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
