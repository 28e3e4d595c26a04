// The dice, the locks and the judges' card in the real dress-up scenes: a roll goes through the
// wardrobe's own operations, so what the roll puts on shows and the locks hold; the "Why?" card
// explains the look the judges just saw; a match's verdict says whether the win was certain.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/dressup/DressUpDice.h"
#include "game/dressup/JudgeCardPanel.h"
#include "platform/Toast.h"
#include "tests/game/multi_fixture.h"

namespace {

// One category as the player sees it: its worn flag, whether its layer is on, and the picture on
// that layer. The defaulted equality compares all three, so a locked category that stays worn but
// swaps its picture still counts as changed.
struct Seen {
    bool flag, shown;
    std::string picture;
    friend bool operator==(const Seen&, const Seen&) = default;
};

class DiceScene : public MultiTest {
protected:
    DiceScene() {
        // The raw pointer is taken before the move, since t gives up its object there. The tests
        // read the recorded messages through it until the destructor sets the toast back to null.
        auto t = std::make_unique<platform::RecordingToast>();
        toasts = t.get();
        platform::Toast::set(std::move(t));
    }
    ~DiceScene() override { platform::Toast::set(nullptr); }

    static DressUpDice& diceOf(DressUp& d) { return *d.collaborator<DressUpDice>(); }
    // Indexes the table by the enum's own value, so the order of categories() has to match the
    // order of Item.
    static const WardrobeRoom::Category& cat(Item i) { return WardrobeRoom::categories()[std::size_t(i)]; }
    // The table holds pointers to members of the wardrobe room, so one function can read any
    // category. A category without a flag reads as not worn, and one whose layer is null reads as
    // not shown.
    static Seen seen(DressUp& d, Item i) {
        const WardrobeRoom::Category& c = cat(i);
        eng::Object* layer = d.wardrobeRoom().*c.layer;
        return {c.flag ? d.wardrobeRoom().*c.flag : false, layer && layer->activeSelf(), sprite(layer)};
    }

    platform::RecordingToast* toasts = nullptr;
};

TEST_F(DiceScene, RollsKeepTheLockedCategoriesAndShowWhatTheyPutOn) {
    for (const events::Event& e : events::kEvents)
        for (const std::string scene : {e.scene, e.multiScene}) {
            SCOPED_TRACE(scene);
            // rfind with position 0 is a prefix test: "Multi-BeachEvent" starts a match,
            // "BeachEvent" opens the single-player scene.
            DressUp& d = scene.rfind("Multi-", 0) == 0 ? startMatch(scene) : openDressing(scene);
            DressUpDice& dice = diceOf(d);
            // Also guards the remainders below, which would divide by zero if there were no tabs.
            ASSERT_GE(dice.Tabs.size(), 10u);
            // A fixed seed per scene makes a failing roll repeat on the next run. Scenes whose
            // names are equally long share a seed.
            eng::Random::seed(std::uint64_t(scene.size()));
            for (int r = 0; r < 12; ++r) {
                // Lock two categories of whatever the last roll left.
                for (auto& t : dice.Tabs) t.locked = false;
                const auto& a = dice.Tabs[std::size_t(r) % dice.Tabs.size()];
                // The second pick moves in steps of seven, so the pairs vary from roll to roll.
                // With ten tabs, r = 2 locks indexes 2 and 17 % 10 = 7. With eleven tabs, r = 5
                // gives index 5 twice, because 38 % 11 is 5.
                const auto& b = dice.Tabs[std::size_t(r * 7 + 3) % dice.Tabs.size()];
                ASSERT_TRUE(game.call("DressUpDice.ToggleLock", a.tab));
                // When both picks are the same tab, a second toggle would unlock it again.
                if (b.tab != a.tab) {
                    ASSERT_TRUE(game.call("DressUpDice.ToggleLock", b.tab));
                }
                // Taken after locking and before the roll, so any difference found below comes
                // from the roll itself.
                const Seen lockedA = seen(d, a.item), lockedB = seen(d, b.item);

                const bool theme = r % 2;
                ASSERT_TRUE(game.call(theme ? "DressUpDice.ForTheTheme" : "DressUpDice.SurpriseMe"));
                EXPECT_EQ(seen(d, a.item), lockedA) << "locked tab " << a.tab;
                EXPECT_EQ(seen(d, b.item), lockedB) << "locked tab " << b.tab;
                for (const auto& t : dice.Tabs) {
                    const WardrobeRoom::Category& c = cat(t.item);
                    // What remains is an unlocked, worn category that is neither Face nor Body.
                    // The null test on c.flag has to come before the flag is read through it.
                    if (t.locked || !c.flag || !(d.wardrobeRoom().*c.flag) || c.fit == Fit::Face || c.fit == Fit::Body)
                        continue;
                    EXPECT_TRUE((d.wardrobeRoom().*c.layer)->activeSelf()) << c.change << " was put on and is hidden";
                }
            }
        }
}

TEST_F(DiceScene, EveryCategoryLockedSaysSoAndChangesNothing) {
    DressUp& d = openDressing("FairyDressEvent");
    dress(d, {"DressChange 2"});
    ASSERT_TRUE(tap("MainSelectionButton 0/Lock"));  // the lock on the tab itself
    // Tab 0 was locked by the tap above. Toggling it here too would open it and give the dice
    // something to roll.
    for (const auto& t : diceOf(d).Tabs)
        if (t.tab != 0) {
            ASSERT_TRUE(game.call("DressUpDice.ToggleLock", t.tab));
        }
    EXPECT_EQ(sprite(game.object("MainSelectionButton 0/Lock")), DressUpDice::kLocked);
    const Seen dress = seen(d, Item::Dress), skirt = seen(d, Item::Skirt);
    ASSERT_TRUE(game.call("DressUpDice.SurpriseMe"));
    ASSERT_TRUE(game.call("DressUpDice.ForTheTheme"));
    EXPECT_EQ(seen(d, Item::Dress), dress);
    EXPECT_EQ(seen(d, Item::Skirt), skirt);
    EXPECT_TRUE(toasts->saw("Every category is locked: unlock one to roll the dice."));
    // Unlocked again by its toggle, the tab rolls as before.
    ASSERT_TRUE(tap("MainSelectionButton 0/Lock"));
    EXPECT_FALSE(diceOf(d).isLocked(0));
}

TEST_F(DiceScene, ARollIsOneStepToUndo) {
    DressUp& d = openDressing("ShoppingDressUpEvent");
    dress(d, {"DressChange 1", "NecklaceChange 2"});
    LookState was;
    d.wardrobeRoom().captureLook(was);
    // Counted after dressing, so the clothes put on above are not mistaken for steps made by the
    // rolls.
    const std::size_t steps = d.wardrobeRoom().history.undoSteps();
    ASSERT_TRUE(game.call("DressUpDice.SurpriseMe"));
    ASSERT_TRUE(game.call("DressUpDice.ForTheTheme"));
    // Two rolls add exactly two steps, however many categories each of them changed. Two undos
    // must therefore bring back the whole captured look.
    EXPECT_EQ(d.wardrobeRoom().history.undoSteps(), steps + 2);
    EXPECT_TRUE(d.wardrobeRoom().history.undo());
    EXPECT_TRUE(d.wardrobeRoom().history.undo());
    LookState now;
    d.wardrobeRoom().captureLook(now);
    EXPECT_EQ(now, was);
}

TEST_F(DiceScene, TheThemeDiceReachesTheTopClassAndTheChallengeHasNoTheme) {
    DressUp& d = openDressing("PromNightEvent");
    ASSERT_TRUE(game.call("DressUpDice.ForTheTheme"));
    // The card is worked out straight from the look being worn, without handing it in. Only the
    // start of the verdict is compared, so the wording after the class may vary.
    const judging::Card card = judging::explain(rules::judgedEventFor("PromNightEvent"),
                                                d.collaborator<JudgeCardPanel>()->lookNow());
    EXPECT_EQ(card.verdict.rfind("Class: high", 0), 0u) << card.verdict;

    DressUp& c = openDressing("DressUpChallengeMode");
    ASSERT_TRUE(game.call("DressUpDice.ForTheTheme"));
    EXPECT_TRUE(toasts->saw("The challenge has no theme to dress for: try Surprise me."));
    // A refused roll must leave the look without dress, top or skirt, which also relies on the
    // scene opening without them.
    EXPECT_FALSE(c.wardrobeRoom().DressTrue || c.wardrobeRoom().Toptrue || c.wardrobeRoom().Skirttrue);
}

// "Try again" after a failed hand-in dresses the same look again: the dice roll it again too
// (they wait only while a look is handed in).
TEST_F(DiceScene, TheDiceRollAgainAfterAFailedHandInAndTryAgain) {
    DressUp& d = openDressing("DressUpChallengeMode");
    dress(d, {"DressChange 1", "MainSelectionButton 1", "SkirtChange 1"});
    ASSERT_TRUE(tap("OkBtnClickCameraOn"));
    game.wait(0.5);
    ASSERT_TRUE(tap("DoneBtn"));
    game.wait(1.3);
    ASSERT_TRUE(visible(game.object("FailedPanel")));
    ASSERT_TRUE(tap("OkaybtnOfFailed"));
    // Cleared so that a "the dice wait" line found below can only come from the roll that follows.
    game.clearLog();
    const std::size_t steps = d.wardrobeRoom().history.undoSteps();
    ASSERT_TRUE(game.call("DressUpDice.SurpriseMe"));
    EXPECT_FALSE(game.expectLog("the dice wait"));
    EXPECT_EQ(d.wardrobeRoom().history.undoSteps(), steps + 1) << "the roll changed nothing";
    // Handed in again, the look waits for its verdict: the dice stand still meanwhile.
    ASSERT_TRUE(tap("OkBtnClickCameraOn"));
    game.wait(0.5);
    ASSERT_TRUE(tap("DoneBtn"));
    game.wait(1.3);
    // The call itself still succeeds while the look is being judged; the refusal shows in the log.
    ASSERT_TRUE(game.call("DressUpDice.SurpriseMe"));
    EXPECT_TRUE(game.expectLog("the dice wait"));
}

class WhyCard : public MultiTest {
protected:
    // Works on the live scene, so a test must open one first. A failed ASSERT leaves just this
    // helper, not the test that called it.
    void handIn(const std::vector<std::string>& ops) {
        dress(*DressUp::live(), ops);
        ASSERT_TRUE(tap("OkBtnClickCameraOn"));
        game.wait(0.6);
        ASSERT_TRUE(tap("DoneBtn"));
        game.wait(2.5);
    }
};

TEST_F(WhyCard, ExplainsTheJudgedLookAndTheBackKeyClosesItFirst) {
    DressUp& d = openDressing("CollegeEvent");
    // A dress under a top: the dress is hidden and still counts; the skirt taken off does not.
    handIn({"DressChange 1", "TopChange 2", "SkirtChange 1", "DeleteSkirt", "ShoesChange 1"});
    ASSERT_TRUE(visible(d.judgingRoom().FailedPanel));
    ASSERT_TRUE(tap("FailedPanel/Card/OpenWhy"));
    EXPECT_TRUE(game.expectText("JudgeCard/Card/Title", "Why this score?"));
    EXPECT_TRUE(game.expectText("JudgeCard/Card/Lines",
                                "Dresses: hidden under another layer, still counts as a dress\n"
                                "Skirts: taken off, so it does not count\n"
                                "Tops: counts as a top\n"
                                "Boots: worn; the judges here do not look at it"));
    // The skirt was put on and then deleted, so it is the piece the tip asks for, while the top
    // already counts.
    EXPECT_EQ(game.text("JudgeCard/Card/Tip"), "Tip: put on Skirts (a skirt) and the look would be medium (a style score of 4 to 6).");
    ASSERT_TRUE(game.key("back"));
    EXPECT_FALSE(visible(game.object("JudgeCard")));
    EXPECT_TRUE(visible(d.judgingRoom().FailedPanel)) << "one press, one pop-up";
}

TEST_F(WhyCard, TheChallengeCardSaysWhatItIsWithoutATip) {
    openDressing("DressUpChallengeMode");
    handIn({"DressChange 1", "SkirtChange 1", "NecklaceChange 1", "BlushChange 1"});
    ASSERT_TRUE(tap("FailedPanel/Card/OpenWhy"));
    EXPECT_TRUE(game.expectText("JudgeCard/Card/Title", "The style challenge"));
    EXPECT_FALSE(visible(game.object("JudgeCard/Card/Tip")));
}

TEST_F(WhyCard, OpensOnlyOnAJudgedLook) {
    openDressing("BeachEvent");
    // The call is accepted, but no look has been handed in, so the card must stay closed.
    ASSERT_TRUE(game.call("JudgeCardPanel.OpenWhy"));
    EXPECT_FALSE(visible(game.object("JudgeCard")));
}

using MatchVerdict = DiceScene;

TEST_F(MatchVerdict, SaysWhetherTheLookMadeTheWinCertain) {
    DressUp& d = startMatch("Multi-BeachEvent");
    dress(d, {"TopChange 1", "ShoesChange 1", "NecklaceChange 1", "BracletChange 1", "EaringChange 1",
              "SkinToneChange 1", "BlushChange 1", "LipsStickChange 1", "EyeChange 1", "HairChange 1"});
    game.wait(60);  // the rival is done
    ASSERT_TRUE(game.call("DressUp.Submitbtnclick"));
    game.frames(1);
    ASSERT_TRUE(visible(d.matchRoom().SubmittingPanel));
    // Said with the winner picture, in the same frame, and not a frame before it.
    auto pictureShown = [&] { return visible(d.matchRoom().YouWinningImg) || visible(d.matchRoom().OtherWinnerImg); };
    // Steps one frame at a time to catch a verdict that comes early. The limit of 180 frames, 3 s
    // at 60 a second, ends the loop if no picture ever appears.
    for (int i = 0; i < 180 && !pictureShown(); ++i) {
        EXPECT_EQ(game.text("VerdictWhy"), "") << "frame " << i << ": before the winner picture";
        game.frames(1);
    }
    ASSERT_TRUE(pictureShown());
    // The ribbon is on the winner's look, not in the screen's corner above it.
    const bool mine = visible(d.matchRoom().YouWinningImg);
    eng::Object* ribbon = mine ? d.matchRoom().YouWinningImg : d.matchRoom().OtherWinnerImg;
    eng::Object* winner = game.anyObject(mine ? "MyCharHolder" : "OtherCharHolder");
    EXPECT_EQ(ribbon->worldPosition().x, winner->worldPosition().x);
    // Height grows upwards, so the ribbon must lie strictly between the holder's position and 480
    // below it. For a holder at y = 100 that is between -380 and 100.
    EXPECT_LT(ribbon->worldPosition().y, winner->worldPosition().y) << "over her legs";
    EXPECT_GT(ribbon->worldPosition().y, winner->worldPosition().y - 480) << "on her, above her feet";
    EXPECT_EQ(game.text("VerdictWhy"), "Your look was complete: it wore everything this match asks for, so the win was certain.");
}

}  // namespace
