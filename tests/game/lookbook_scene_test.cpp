// The look tools in a dress-up scene: undo by key and button, the autosave that survives a
// killed process, share codes entered in the scene.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainQueue.h"
#include "engine/core/Ops.h"
#include "engine/core/Prefs.h"
#include "engine/media/Resources.h"
#include "game/lookbook/LookTools.h"
#include "game/scenes/BackKey.h"
#include "game/lookbook/LookbookPanel.h"
#include "game/lookbook/TextField.h"
#include "game/lookbook/ShareCode.h"
#include "platform/Clipboard.h"
#include "platform/Toast.h"
#include "tests/game/dressup_fixture.h"

namespace {

namespace fs = std::filesystem;

class LookToolsTest : public DressUpTest {
protected:
    explicit LookToolsTest(eng::test::HeadlessOptions options = {}) : DressUpTest(options) {
        auto t = std::make_unique<platform::RecordingToast>();
        toasts = t.get();
        platform::Toast::set(std::move(t));
    }
    ~LookToolsTest() override { platform::Toast::set(nullptr); }
    static LookTools& tools(DressUp& d) {
        auto* t = d.collaborator<LookTools>();
        EXPECT_NE(t, nullptr);
        return *t;
    }
    static void op(DressUp& d, const char* name, int n) { ASSERT_TRUE(eng::OpRegistry::invoke(d, name, n)) << name; }
    bool toasted(const std::string& part) const {
        for (auto& s : toasts->shown)
            if (s.message.find(part) != std::string::npos) return true;
        return false;
    }
    platform::RecordingToast* toasts = nullptr;
};

TEST_F(LookToolsTest, KeysAndButtonsUndoAndRedoOnlyWhileDressing) {
    DressUp& d = openDressing("CollegeEvent");
    LookTools& t = tools(d);
    EXPECT_FALSE(t.UndoButton->interactable);
    op(d, "DressChange", 2);
    op(d, "TopChange", 3);
    EXPECT_TRUE(t.UndoButton->interactable);
    EXPECT_FALSE(t.RedoButton->interactable);
    game.key(eng::Key::Undo);
    EXPECT_TRUE(visible(d.wardrobeRoom().Dress));
    EXPECT_FALSE(visible(d.wardrobeRoom().Top));
    EXPECT_TRUE(t.RedoButton->interactable);
    game.key(eng::Key::Redo);
    EXPECT_FALSE(visible(d.wardrobeRoom().Dress));
    ASSERT_TRUE(tap("Undo"));
    EXPECT_TRUE(visible(d.wardrobeRoom().Dress));

    // Over a pop-up the key does nothing to the look under it.
    t.EnterCode();
    game.frames(1);
    game.key(eng::Key::Undo);
    EXPECT_EQ(d.wardrobeRoom().worn[std::size_t(Item::Dress)], 2);
}

TEST_F(LookToolsTest, TheAutosaveComesBackWithANoticeAnUndoDropsItAndAHandInClearsIt) {
    DressUp& d = openDressing("CollegeEvent");
    op(d, "DressChange", 2);
    op(d, "TopChange", 3);
    op(d, "DressChange", 4);  // the top now hides under the dress
    const lookbook::Outfit built = tools(d).outfit();
    EXPECT_TRUE(eng::Prefs::hasKey(LookTools::autosaveKey("CollegeEvent")));

    DressUp& again = openDressing("CollegeEvent");
    EXPECT_EQ(tools(again).outfit(), built);
    EXPECT_FALSE(visible(again.wardrobeRoom().Top)) << "what was covered stays covered";
    EXPECT_TRUE(toasted(LookTools::kRestored));
    ASSERT_TRUE(again.wardrobeRoom().history.undo());
    EXPECT_TRUE(tools(again).outfit().empty());
    EXPECT_FALSE(eng::Prefs::hasKey(LookTools::autosaveKey("CollegeEvent"))) << "dropped for good";

    ASSERT_TRUE(again.wardrobeRoom().history.redo());
    ASSERT_TRUE(tap("OkBtnClickCameraOn"));
    game.wait(0.5);
    ASSERT_TRUE(tap("DoneBtn"));
    game.wait(1.5);
    EXPECT_FALSE(eng::Prefs::hasKey(LookTools::autosaveKey("CollegeEvent"))) << "a look handed in is done";
    EXPECT_TRUE(tools(openDressing("CollegeEvent")).outfit().empty());
}

TEST_F(LookToolsTest, TheNoticeOfTheLookThatCameBackWaitsForTheTaskCardToClose) {
    op(openDressing("CollegeEvent"), "DressChange", 2);
    ASSERT_TRUE(game.load("CollegeEvent"));
    game.wait(0.5);
    ASSERT_TRUE(visible(game.anyObject("DescriptionPanel")));
    EXPECT_FALSE(toasted(LookTools::kRestored)) << "the task card hides the look the notice speaks of";
    game.wait(2.5);
    ASSERT_FALSE(visible(game.anyObject("DescriptionPanel")));
    EXPECT_TRUE(toasted(LookTools::kRestored));
}

TEST_F(LookToolsTest, ACorruptAutosaveOrOneNamingRemovedItemsStillOpensTheEvent) {
    eng::Prefs::setString(LookTools::autosaveKey("CollegeEvent"), "\x01garbage;;=");
    DressUp& d = openDressing("CollegeEvent");
    EXPECT_TRUE(tools(d).outfit().empty());
    EXPECT_FALSE(eng::Prefs::hasKey(LookTools::autosaveKey("CollegeEvent")));

    eng::Prefs::setString(LookTools::autosaveKey("CollegeEvent"),
                          "look1;DressChange=College/Dresses/gone;ShoesChange=" + d.wardrobeRoom().ShoesAssign[1]);
    DressUp& e = openDressing("CollegeEvent");
    EXPECT_EQ(e.wardrobeRoom().worn[std::size_t(Item::Shoes)], 2);
    EXPECT_EQ(e.wardrobeRoom().worn[std::size_t(Item::Dress)], 0);
    EXPECT_TRUE(toasted("no longer in the wardrobe"));

    // A kept look with nothing in it brings nothing back and says nothing.
    toasts->shown.clear();
    eng::Prefs::setString(LookTools::autosaveKey("CollegeEvent"), "look1");
    DressUp& f = openDressing("CollegeEvent");
    EXPECT_TRUE(tools(f).outfit().empty());
    EXPECT_TRUE(toasts->shown.empty()) << toasts->shown.front().message;
    EXPECT_FALSE(f.wardrobeRoom().history.canUndo());
}

// The steps the killed process plays, and the environment that tells this test binary it is
// that process (a fresh one: a process forked from a test run holds copies of locks its other
// threads had taken, and can wait on one for ever).
const char* const kAutosaveSteps[][2] = {{"DressChange", "2"}, {"TopChange", "3"}, {"HairChange", "1"},
                                         {"ShoesChange", "4"}, {"DeleteTop", ""},   {"BagsChange", "2"},
                                         {"DressChange", "5"}};
constexpr const char* kAutosaveStore = "FS_AUTOSAVE_CHILD_STORE";
constexpr const char* kAutosavePipe = "FS_AUTOSAVE_CHILD_PIPE";

// Run by the test below in a process of its own: plays the steps round and round on the store
// it is given and says after each one that it is kept, until it is killed.
TEST_F(LookToolsTest, AutosaveChildPlaysChangesUntilKilled) {
    const char* store = std::getenv(kAutosaveStore);
    const char* pipe = std::getenv(kAutosavePipe);
    if (!store || !pipe) GTEST_SKIP() << "run by TheAutosaveSurvivesAKillBetweenTwoChanges";
    const int out = std::atoi(pipe);
    eng::Prefs::open(store);
    eng::Prefs::deleteAll();
    DressUp& d = openDressing("CollegeEvent");
    for (int i = 0;; i = (i + 1) % 7) {
        bool ok = kAutosaveSteps[i][1][0] ? eng::OpRegistry::invoke(d, kAutosaveSteps[i][0], std::atoi(kAutosaveSteps[i][1]))
                                          : eng::OpRegistry::invoke(d, kAutosaveSteps[i][0]);
        if (!ok) ::_exit(3);
        int done = i + 1;
        if (::write(out, &done, sizeof done) != sizeof done) ::_exit(2);
        if (done == 7) ::pause();
    }
}

// The look as it stood after each acknowledged change comes back after a SIGKILL.
TEST_F(LookToolsTest, TheAutosaveSurvivesAKillBetweenTwoChanges) {
    fs::path dir = fs::temp_directory_path() / ("fs-autosave-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "prefs.sqlite3";
    const auto& steps = kAutosaveSteps;
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    for (int killAfter : {1, 3, 6}) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        // The child gets this process's environment and the two settings, made before the fork.
        std::vector<std::string> env{std::string(kAutosaveStore) + "=" + file.string(),
                                     std::string(kAutosavePipe) + "=" + std::to_string(fds[1])};
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        pid_t child = ::fork();
        if (child == 0) {
            // Only async-signal-safe calls between fork and exec.
            ::close(fds[0]);
            char* const argv[] = {const_cast<char*>(self.c_str()),
                                  const_cast<char*>("--gtest_filter=LookToolsTest.AutosaveChildPlaysChangesUntilKilled"),
                                  nullptr};
            ::execve(self.c_str(), argv, envp.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        int acked = 0, v = 0;
        while (acked < killAfter && ::read(fds[0], &v, sizeof v) == sizeof v) acked = v;
        EXPECT_GE(acked, killAfter) << "the child process stopped before it was killed";
        ::kill(child, SIGKILL);
        while (::read(fds[0], &v, sizeof v) == sizeof v) acked = v;
        ::close(fds[0]);
        ::waitpid(child, nullptr, 0);

        // What the steps build, played here without a store: the kill may also have come
        // after the next change was kept but before it was acknowledged.
        eng::Prefs::openInMemory();
        DressUp& ref = openDressing("CollegeEvent");
        std::vector<lookbook::Outfit> after{tools(ref).outfit()};
        for (int i = 0; i < 7; ++i) {
            steps[i][1][0] ? op(ref, steps[i][0], std::atoi(steps[i][1]))
                           : (void)eng::OpRegistry::invoke(ref, steps[i][0]);
            after.push_back(tools(ref).outfit());
        }

        ASSERT_TRUE(eng::Prefs::open(file));
        DressUp& back = openDressing("CollegeEvent");
        const lookbook::Outfit got = tools(back).outfit();
        EXPECT_TRUE(got == after[std::size_t(acked)] || (acked < 7 && got == after[std::size_t(acked + 1)]))
            << "killed after " << acked << " acknowledged changes";
        eng::Prefs::openInMemory();
    }
    fs::remove_all(dir);
}

TEST_F(LookToolsTest, ACodeWearsItsLookInItsEventAndARefusedOneChangesNothing) {
    DressUp& d = openDressing("CollegeEvent");
    op(d, "DressChange", 2);
    op(d, "ShoesChange", 1);
    tools(d).CopyCode();
    const std::string code = platform::Clipboard::get();
    const lookbook::Outfit built = tools(d).outfit();
    EXPECT_TRUE(toasted(code));

    DressUp& beach = openDressing("BeachEvent");
    op(beach, "HairChange", 2);
    LookTools& t = tools(beach);
    game.key(eng::Key::Paste);  // from the wardrobe: the field opens with the code in it, once
    ASSERT_TRUE(visible(t.CodePanel));
    EXPECT_EQ(t.CodeField->value, code);
    game.frames(1);
    const lookbook::Outfit mine = t.outfit();
    for (std::string bad : {code.substr(0, code.size() - 5), std::string("22222-22222")}) {
        t.EnterCodeText(bad);
        EXPECT_EQ(t.outfit(), mine) << bad;
        EXPECT_FALSE(t.CodeMessage->text.empty());
    }
    // Another event's look over an unsaved one: asked first; "Keep mine" keeps it.
    t.EnterCodeText(code);
    ASSERT_TRUE(visible(t.ReplacePanel));
    ASSERT_TRUE(tap("CancelReplace"));
    EXPECT_EQ(t.outfit(), mine);
    t.EnterCodeText(code);
    ASSERT_TRUE(tap("ConfirmReplace"));
    game.frames(3);
    DressUp* college = DressUp::live();
    ASSERT_NE(college, nullptr);
    EXPECT_EQ(stage::sceneName(), "CollegeEvent");
    EXPECT_EQ(tools(*college).outfit(), built);

    // In a match a code of another event is not worn: the match is not left for it.
    DressUp& match = openDressing("Multi-BeachEvent");
    if (visible(match.flowRoom().DescriptionPanel)) {
        game.wait(1);
        ASSERT_TRUE(tap("Startbtn"));
        game.wait(1);
    }
    tools(match).EnterCode();
    tools(match).EnterCodeText(code);
    game.frames(3);
    EXPECT_EQ(stage::sceneName(), "Multi-BeachEvent");
    EXPECT_NE(tools(match).CodeMessage->text.find(": open that event to wear it."), std::string::npos)
        << tools(match).CodeMessage->text;
    college = &openDressing("CollegeEvent");
    tools(*college).EnterCodeText(code);
    if (visible(tools(*college).ReplacePanel)) {
        ASSERT_TRUE(tap("ConfirmReplace"));
    }
    ASSERT_EQ(tools(*college).outfit(), built);

    // With nothing on there is nothing to lose: a code goes on without a question.
    while (college->wardrobeRoom().history.undo()) {
    }
    ASSERT_TRUE(tools(*college).outfit().empty());
    tools(*college).EnterCodeText(code);
    EXPECT_FALSE(visible(tools(*college).ReplacePanel));
    EXPECT_EQ(tools(*college).outfit(), built);
}

// Save by name, the panel with its pictures, wear, rename, delete after asking; in a match too.
TEST_F(LookToolsTest, TheLookbookSavesWearsRenamesAndDeletesLooksOfItsEvent) {
    fs::path dir = fs::temp_directory_path() / ("fs-lookbook-scene-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    ASSERT_TRUE(eng::Prefs::open(dir / "prefs.sqlite3"));
    for (const char* scene : {"CollegeEvent", "Multi-CollegeEvent"}) {
        SCOPED_TRACE(scene);
        DressUp& d = openDressing(scene);
        if (visible(d.flowRoom().DescriptionPanel)) {  // a match: its start button closes the task card
            game.wait(1);
            ASSERT_TRUE(tap("Startbtn"));
            game.wait(1);
        }
        auto* book = d.collaborator<LookbookPanel>();
        ASSERT_NE(book, nullptr);
        op(d, "DressChange", 2);
        op(d, "TopChange", 1);  // the dress goes under the top
        const lookbook::Outfit first = tools(d).outfit();
        ASSERT_TRUE(tap("SaveLook"));
        ASSERT_TRUE(visible(book->NamePanel));
        book->NameField->set("   ");
        ASSERT_TRUE(tap("ConfirmName"));
        EXPECT_TRUE(visible(book->NamePanel)) << "a blank name is not saved";
        EXPECT_FALSE(book->NameMessage->text.empty());
        // A paste with broken bytes keeps only its whole characters.
        book->NameField->set("Ga\xC3\xED\xA0\x80la");
        EXPECT_EQ(book->NameField->value, "Gala");
        book->NameField->set("  Gala  ");
        ASSERT_TRUE(tap("ConfirmName"));
        EXPECT_FALSE(visible(book->NamePanel));
        op(d, "ShoesChange", 3);
        book->SaveLookNamed("Gala");

        book->OpenLookbook();
        game.frames(1);
        ASSERT_EQ(book->looks().size(), 2u);
        EXPECT_EQ(book->Rows[0].name->text, "Gala (2)") << "newest first";
        EXPECT_EQ(book->Rows[1].name->text, "Gala");
        EXPECT_FALSE(visible(book->Rows[2].root));

        // Wearing the older look over one that is saved asks nothing and puts it on exactly.
        book->LoadLook(1);
        game.frames(1);
        EXPECT_EQ(tools(d).outfit(), first);
        EXPECT_FALSE(visible(d.wardrobeRoom().Dress)) << "covered as it was saved";
        EXPECT_FALSE(visible(book->Panel));
        ASSERT_TRUE(d.wardrobeRoom().history.undo()) << "wearing a saved look is one step";
        EXPECT_EQ(d.wardrobeRoom().worn[std::size_t(Item::Shoes)], 3);

        // Over a look that is not saved, wearing one asks first, on top of the lookbook.
        op(d, "ShoesChange", 2);
        book->OpenLookbook();
        book->LoadLook(0);
        ASSERT_TRUE(visible(tools(d).ReplacePanel));
        ASSERT_NE(back::TopPanel(), nullptr);
        EXPECT_EQ(&back::TopPanel()->obj(), tools(d).ReplacePanel) << "the question is the top-most panel";
        EXPECT_TRUE(tap("CancelReplace"));
        EXPECT_EQ(d.wardrobeRoom().worn[std::size_t(Item::Shoes)], 2) << "kept";
        book->CloseLookbook();

        book->OpenLookbook();
        book->RenameLook(0);
        ASSERT_TRUE(visible(book->NamePanel));
        book->SaveLookNamed("Evening");
        EXPECT_EQ(book->Rows[0].name->text, "Evening");
        book->RenameLook(0);
        EXPECT_EQ(book->NameField->value, "Evening") << "the field starts from the name it has";
        ASSERT_TRUE(tap("ConfirmName"));
        EXPECT_EQ(book->Rows[0].name->text, "Evening") << "its own name is no clash";
        book->DeleteLook(0);
        ASSERT_TRUE(visible(book->DeletePanel));
        ASSERT_TRUE(tap("CancelDelete"));
        EXPECT_EQ(book->looks().size(), 2u);
        book->DeleteLook(0);
        ASSERT_TRUE(tap("ConfirmDelete"));
        ASSERT_EQ(book->looks().size(), 1u);
        EXPECT_EQ(book->Rows[0].name->text, "Gala");
        book->CloseLookbook();
        for (auto& l : LookbookPanel::store().list(tools(d).shape.scene)) LookbookPanel::store().remove(l.id);
    }
    eng::Prefs::openInMemory();
    fs::remove_all(dir);
}

TEST_F(LookToolsTest, TheLookbookPagesSixLooksAtATimeAndADeleteOnTheLastPageGoesBackAPage) {
    DressUp& d = openDressing("CollegeEvent");
    auto* book = d.collaborator<LookbookPanel>();
    ASSERT_NE(book, nullptr);
    op(d, "DressChange", 2);
    for (int i = 1; i <= 7; ++i) book->SaveLookNamed("Look " + std::to_string(i));
    // What the panel shows: the page line, the rows shown, and which arrows are there.
    auto page = [&] {
        std::string rows;
        for (const auto& r : book->Rows) rows += visible(r.root) ? r.name->text.substr(5) : "";
        return book->PageText->text + " [" + rows + "]" + (visible(&book->PrevButton->obj()) ? " <" : "") +
               (visible(&book->NextButton->obj()) ? " >" : "");
    };
    book->OpenLookbook();
    EXPECT_EQ(page(), "1 / 2 [765432] >") << "newest first, six to a page";
    book->DeleteLook(6);  // rows count from 0 on the page shown: there is no seventh
    EXPECT_FALSE(visible(book->DeletePanel));
    book->NextPage();
    EXPECT_EQ(page(), "2 / 2 [1] <");
    book->CloseLookbook();
    book->OpenLookbook();
    EXPECT_EQ(page(), "1 / 2 [765432] >") << "it opens on the first page";
    book->NextPage();
    book->DeleteLook(0);
    ASSERT_TRUE(tap("ConfirmDelete"));
    EXPECT_EQ(page(), "1 / 1 [765432]") << "the last page went with its look";
    book->DeleteLook(5);
    ASSERT_TRUE(tap("ConfirmDelete"));
    EXPECT_EQ(page(), "1 / 1 [76543]");
    book->CloseLookbook();
    for (auto& l : LookbookPanel::store().list("CollegeEvent")) LookbookPanel::store().remove(l.id);
}

TEST_F(LookToolsTest, TheNameFieldTakesFortyCharactersAndBackspaceTakesOffOneWholeCharacter) {
    DressUp& d = openDressing("CollegeEvent");
    auto* book = d.collaborator<LookbookPanel>();
    ASSERT_TRUE(tap("SaveLook"));
    game.frames(1);
    auto& in = eng::Engine::get().input;
    auto type = [&](const std::string& text) {
        in.pushText(text);
        game.frames(1);
    };
    auto backspace = [&] {
        in.pushKey(eng::Key::Backspace);
        game.frames(1);
    };
    type(std::string(45, 'a'));
    EXPECT_EQ(book->NameField->value, std::string(40, 'a'));
    backspace();
    EXPECT_EQ(book->NameField->value, std::string(39, 'a'));
    type("\xF0\x9F\x91\x97\xF0\x9F\x91\x97");  // two emoji: the fortieth fits, the next does not
    EXPECT_EQ(book->NameField->value, std::string(39, 'a') + "\xF0\x9F\x91\x97");
    backspace();
    EXPECT_EQ(book->NameField->value, std::string(39, 'a')) << "the emoji goes whole";
    book->NameField->set("\xC3\xA9t\xC3\xA9");  // "été"
    backspace();
    EXPECT_EQ(book->NameField->value, "\xC3\xA9t");
    backspace();
    backspace();
    EXPECT_EQ(book->NameField->value, "");
    backspace();
    EXPECT_EQ(book->NameField->value, "");
}

// Drawn: the rows' pictures of the looks.
class LookPicturesTest : public LookToolsTest {
protected:
    LookPicturesTest() : LookToolsTest({.drawing = true}) {}
    // The picture a row shows, as pixels (empty when it shows none).
    static std::vector<std::uint8_t> pixelsOf(const eng::Image* pic) {
        std::vector<std::uint8_t> out;
        if (!pic || pic->sprite.empty()) return out;
        SDL_Texture* t = eng::Resources::texture(eng::Resources::picture(pic->sprite));
        int w = 0, h = 0;
        if (!t || SDL_QueryTexture(t, nullptr, nullptr, &w, &h) != 0) return out;
        SDL_Renderer* r = eng::Resources::renderer();
        SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        SDL_Texture* before = SDL_GetRenderTarget(r);
        SDL_SetRenderTarget(r, target);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(r, t, nullptr, nullptr);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        out.resize(std::size_t(w) * std::size_t(h) * 4);
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), w * 4);
        SDL_SetRenderTarget(r, before);
        SDL_DestroyTexture(target);
        return out;
    }
    static int opaqueShare(const std::vector<std::uint8_t>& px) {  // per cent of the pixels
        if (px.empty()) return 0;
        std::size_t n = 0;
        for (std::size_t i = 3; i < px.size(); i += 4) n += px[i] > 200;
        return int(n * 400 / px.size());
    }
};

TEST_F(LookPicturesTest, ASavedLookIsDrawnOnceKeptBesideItAndTheOthersAreDrawnInTurn) {
    fs::path dir = fs::temp_directory_path() / ("fs-lookbook-pictures-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    ASSERT_TRUE(eng::Prefs::open(dir / "prefs.sqlite3"));
    DressUp& first = openDressing("CollegeEvent");
    auto* book = first.collaborator<LookbookPanel>();
    auto& store = LookbookPanel::store();
    ASSERT_NE(book, nullptr);
    op(first, "DressChange", 2);
    book->SaveLookNamed("Gala");
    ASSERT_EQ(store.list("CollegeEvent").size(), 1u);
    const std::int64_t gala = store.list("CollegeEvent")[0].id;
    EXPECT_FALSE(store.picture(gala).empty()) << "drawn as it is saved";

    // A look saved without its picture (by a game before pictures were kept) and a kept picture
    // that is damaged are drawn again, one a frame, while the player's own look stays on.
    op(first, "DressChange", 4);
    op(first, "ShoesChange", 1);
    const std::string jeans = lookbook::toText(tools(first).shape, tools(first).outfit());
    ASSERT_TRUE(store.save("CollegeEvent", "Old", jeans).ok);
    ASSERT_TRUE(store.save("CollegeEvent", "Damaged", jeans).ok);
    const std::int64_t damaged = store.list("CollegeEvent")[0].id;
    // A header that claims 8000x8000: measured, never decoded.
    const std::string huge = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x1f\x40\0\0\x1f\x40\x08\x06\0\0\0", 29) + "rest";
    ASSERT_TRUE(store.setPicture(damaged, huge));
    // Another visit of the event: nothing of the lookbook is in memory.
    DressUp& again = openDressing("CollegeEvent");
    DressUp& d = again;
    book = d.collaborator<LookbookPanel>();
    op(d, "DressChange", 1);
    const lookbook::Outfit mine = tools(d).outfit();
    const std::size_t steps = d.wardrobeRoom().history.undoSteps();

    book->OpenLookbook();
    ASSERT_EQ(book->looks().size(), 3u);
    for (int r = 0; r < 3; ++r) EXPECT_TRUE(book->Rows[std::size_t(r)].picture->sprite.empty()) << "the panel opens at once";
    // Without a frame nothing is drawn: what shows came back from the store through the worker.
    for (int i = 0; i < 400 && book->Rows[2].picture->sprite.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        eng::MainQueue::drain();
    }
    const auto galaPixels = pixelsOf(book->Rows[2].picture);
    EXPECT_GT(opaqueShare(galaPixels), 10) << "Gala, read back from the store";
    ASSERT_FALSE(galaPixels.empty());
    EXPECT_EQ(galaPixels[3], 0) << "a see-through corner";
    EXPECT_TRUE(book->Rows[1].picture->sprite.empty()) << "Old waits its turn to be drawn";
    game.frames(1);
    EXPECT_FALSE(book->Rows[1].picture->sprite.empty()) << "drawn in the next frame";
    for (int i = 0; i < 100 && book->Rows[0].picture->sprite.empty(); ++i) game.frames(1);
    const auto oldPixels = pixelsOf(book->Rows[1].picture);
    EXPECT_GT(opaqueShare(oldPixels), 10);
    EXPECT_NE(oldPixels, galaPixels) << "each row shows its own look";
    EXPECT_EQ(pixelsOf(book->Rows[0].picture), oldPixels) << "Damaged: drawn again, the same look as Old";
    EXPECT_TRUE(eng::Log::contains("a kept picture cannot be read (picture size 8000x8000 out of bounds"));
    EXPECT_NE(store.picture(damaged), huge) << "replaced";
    EXPECT_FALSE(store.picture(book->looks()[1].id).empty()) << "kept for the next time";
    EXPECT_EQ(tools(d).outfit(), mine);
    EXPECT_EQ(d.wardrobeRoom().history.undoSteps(), steps) << "drawing a look is no step";

    // Deleting a look takes its picture along.
    book->DeleteLook(2);
    ASSERT_TRUE(tap("ConfirmDelete"));
    EXPECT_TRUE(store.picture(gala).empty());
    EXPECT_FALSE(store.setPicture(gala, "x")) << "no picture without its look";
    book->CloseLookbook();
    for (auto& l : store.list("CollegeEvent")) store.remove(l.id);
    eng::Prefs::openInMemory();
    fs::remove_all(dir);
}

}  // namespace

namespace {

// Test games follow one another in one process, each on a store in memory: a look one saved is
// never in the next one's lookbook, while the same store keeps its looks.
TEST(LookbookOpenings, EachStoreInMemoryHasALookbookOfItsOwn) {
    eng::Prefs::openInMemory();
    ASSERT_TRUE(LookbookPanel::store().save("CollegeEvent", "Left behind", "bg=1").ok);
    EXPECT_EQ(LookbookPanel::store().count(), 1);
    eng::Prefs::openInMemory();
    EXPECT_EQ(LookbookPanel::store().count(), 0);
}

}  // namespace
