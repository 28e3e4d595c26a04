// The failure panel says what the look lacks.
#include <gtest/gtest.h>

#include "engine/automation/TestDriver.h"
#include "game/rules/StyleRules.h"

namespace {

using rules::ClassRule;
using rules::LookFlags;

// Under Common a look needs an upper part (dress or top) and a lower part (skirt or jeans), so a
// dress alone still lacks "a skirt or jeans". The Fairy and Prom rows ask for the upper part only.
// A look that lacks nothing gives an empty string.
TEST(FailureMessage, NamesTheMissingGarmentsForEachRule) {
    // none is never assigned, so its rows rely on a new LookFlags having every flag false.
    LookFlags none, dressOnly, topOnly, skirtOnly, jeans, dressSkirt;
    dressOnly.dress = topOnly.top = skirtOnly.skirt = jeans.jeans = true;
    dressSkirt.dress = dressSkirt.skirt = true;
    struct Case {
        ClassRule rule;
        LookFlags look;
        const char* missing;
    } cases[] = {
        {ClassRule::Common, none, "a dress or a top, and a skirt or jeans"},
        {ClassRule::Common, dressOnly, "a skirt or jeans"},
        {ClassRule::Common, topOnly, "a skirt or jeans"},
        {ClassRule::Common, skirtOnly, "a dress or a top"},
        {ClassRule::Common, jeans, "a dress or a top"},
        {ClassRule::Common, dressSkirt, ""},
        {ClassRule::Fairy, skirtOnly, "a dress or a top"},
        {ClassRule::Fairy, dressOnly, ""},
        {ClassRule::Prom, none, "a dress or a top"},
        {ClassRule::Prom, topOnly, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(rules::missingFor(c.rule, c.look), c.missing) << c.missing;
}

// Only a dress is put on before finishing, so the lower part is what the card must ask for. The
// panel words this itself, "add a skirt", not with the table's "a skirt or jeans".
TEST(FailureMessage, TheFailurePanelShowsIt) {
    eng::test::HeadlessGame game;
    ASSERT_TRUE(game.load("HighSchoolDressEvent"));
    game.wait(3);
    ASSERT_TRUE(game.tap("DressChange 1"));
    ASSERT_TRUE(game.tap("OkBtnClickCameraOn"));
    game.wait(0.6);
    ASSERT_TRUE(game.tap("DoneBtn"));
    game.wait(2.5);
    EXPECT_TRUE(game.expectText("FailedPanel/Card/Message", "The judges want a complete outfit: add a skirt."));
}

}  // namespace
