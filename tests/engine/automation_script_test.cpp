// The script language as read from a file: what a line means, and what a malformed line says.
#include <gtest/gtest.h>

#include "engine/automation/Script.h"

namespace {

using eng::automation::parseScript;
using eng::automation::Step;

// One row of the table: line is the script text without its newline, and message is everything
// expected after the "t.fss:3: " prefix.
struct BadLine {
    const char* line;
    // Compared in full, so the usage hint in brackets is part of the expectation: rewording a
    // parser message means changing its row here.
    const char* message;
};
// Names each case after its line in test listings.
void PrintTo(const BadLine& b, std::ostream* os) { *os << b.line; }

class MalformedLine : public ::testing::TestWithParam<BadLine> {};

// The good lines on both sides also show that a bad line adds exactly one error, and that parsing
// resumes cleanly on the line after it.
TEST_P(MalformedLine, IsReportedWithFileLineAndReason) {
    // The bad line sits on line 3, after a comment and a good line, so the number is checked too.
    std::string source = "# setup\nframes 1\n" + std::string(GetParam().line) + "\nframes 2\n";
    auto r = parseScript(source, "t.fss");
    // Stops the test here on a wrong count, because the next line indexes errors[0], which must
    // not happen on an empty vector.
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0], std::string("t.fss:3: ") + GetParam().message);
}

// Several rows pin which check answers first. 1e400 does not fit a double, so it is "not a
// number", while 1e300 fits and fails on the limit of a day instead. 9223372036854775807 is the
// largest signed 64-bit value: it still reads as a whole number and then meets the limit of
// 5184000 frames, which is 86400 s at 60 frames a second. 3000000000 is above 2147483647, the
// largest 32-bit int, and -3.5e38 lies just past the largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedLine,
    ::testing::Values(BadLine{"jump 3", "unknown verb \"jump\""},
                      BadLine{"frames ten", "\"ten\" is not a whole number (frames N)"},
                      BadLine{"frames 1.5", "\"1.5\" is not a whole number (frames N)"},
                      BadLine{"frames -2", "frames cannot be negative"},
                      BadLine{"frames", "missing argument (frames N)"},
                      BadLine{"frames 1 2", "too many arguments (frames N)"},
                      BadLine{"expect text Title \"Fashion Stage", "unterminated quote"},
                      BadLine{"tap", "missing argument (tap NAME-OR-PATH)"},
                      BadLine{"wait soon", "\"soon\" is not a number of seconds (wait SECONDS)"},
                      BadLine{"play soon", "\"soon\" is not a number of seconds (play SECONDS)"},
                      BadLine{"play -1", "play cannot be negative"},
                      BadLine{"play 1e12", "play beyond a day of game time (at most 86400 s)"},
                      BadLine{"key q", "unknown key \"q\" (key back|space|a|s|enter|left|right|up|down|undo|redo|backspace|paste|save|copy|open|r|t|l|w)"},
                      BadLine{"app sleep",
                              "unknown app event \"sleep\" (app focus-lost|focus-gained|minimised|restored|"
                              "background|foreground|quitting)"},
                      BadLine{"call Play", "\"Play\" is not CLASS.OPERATION"},
                      BadLine{"call .Play", "\".Play\" is not CLASS.OPERATION"},
                      BadLine{"set bool K 1", "unknown kind \"bool\" (set int|float|string KEY VALUE)"},
                      BadLine{"set int K 3000000000", "\"3000000000\" is not a 32-bit whole number (set int KEY N)"},
                      BadLine{"set string K", "missing argument (set int|float|string KEY VALUE)"},
                      BadLine{"expect colour X red",
                              "unknown expectation \"colour\" (expect scene|active|text|int|float|string|log)"},
                      BadLine{"expect active Panel maybe", "\"maybe\" is not yes or no"},
                      BadLine{"expect int Coins 5..3", "empty range \"5..3\" (MIN is above MAX)"},
                      BadLine{"expect int Coins 1..x", "\"1..x\" is not a range MIN..MAX of whole numbers"},
                      BadLine{"expect scene", "missing argument (expect scene NAME)"},
                      BadLine{"clear all", "unknown thing to clear \"all\" (clear log)"},
                      BadLine{"screenshot shot.jpg", "screenshot needs a .png file name, got \"shot.jpg\""},
                      BadLine{"seed -1", "\"-1\" is not a whole number of zero or more (seed N)"},
                      // Numbers are decimal and bounded: a day of game time at most.
                      BadLine{"wait 0x10", "\"0x10\" is not a number of seconds (wait SECONDS)"},
                      BadLine{"wait inf", "\"inf\" is not a number of seconds (wait SECONDS)"},
                      BadLine{"wait nan", "\"nan\" is not a number of seconds (wait SECONDS)"},
                      BadLine{"wait 1e", "\"1e\" is not a number of seconds (wait SECONDS)"},
                      BadLine{"wait 1e400", "\"1e400\" is not a number of seconds (wait SECONDS)"},
                      BadLine{"wait 1e300", "wait beyond a day of game time (at most 86400 s)"},
                      BadLine{"wait 1e19", "wait beyond a day of game time (at most 86400 s)"},
                      BadLine{"wait 1e12", "wait beyond a day of game time (at most 86400 s)"},
                      BadLine{"frames 9223372036854775807", "frames beyond a day of game time (at most 5184000)"},
                      BadLine{"frames 5184001", "frames beyond a day of game time (at most 5184000)"},
                      BadLine{"set float K 1e300", "\"1e300\" is beyond the range of a stored float (set float KEY X)"},
                      BadLine{"set float K -3.5e38", "\"-3.5e38\" is beyond the range of a stored float (set float KEY X)"},
                      BadLine{"set float K 0x1p3", "\"0x1p3\" is not a number (set float KEY X)"},
                      BadLine{"expect float K infinity", "\"infinity\" is not a number (expect float KEY X)"}));

// The accepting side of the limits in the table above: exactly 86400 s and exactly 5184000 frames
// pass, while 5184001 frames is refused there.
TEST(ScriptParse, TheLongestStepsAndDecimalFormsStillRead) {
    auto r = parseScript("wait 86400\nframes 5184000\nwait .5\nwait 2.\nwait 1.5e1\nset float K -3.4e38\nwait 1e-400\n",
                         "t.fss");
    // The streamed errors[0] is evaluated only when the assertion fails, so a clean parse never
    // indexes the empty list.
    ASSERT_TRUE(r.ok()) << r.errors[0];
    EXPECT_EQ(r.script.steps[0].seconds, 86400);
    EXPECT_EQ(r.script.steps[1].count, 5184000);
    EXPECT_EQ(r.script.steps[2].seconds, 0.5);
    EXPECT_EQ(r.script.steps[3].seconds, 2);
    // 1.5e1 is 15: an exponent is a decimal form, unlike the hexadecimal 0x10 that the table
    // refuses.
    EXPECT_EQ(r.script.steps[4].seconds, 15);
    // Index 6, because the set float line before it is a step too. 1e-400 underflows a double to
    // 0, whereas the overflowing 1e400 is an error.
    EXPECT_EQ(r.script.steps[6].seconds, 0) << "too small to tell from 0 is 0, not an error";
}

TEST(ScriptParse, EveryMalformedLineIsReportedNotJustTheFirst) {
    auto r = parseScript("frames x\n\nwait 1\nbogus\n", "s.fss");
    ASSERT_EQ(r.errors.size(), 2u);
    // rfind with start position 0 can match only at the very beginning, so this checks the prefix
    // and leaves the reason's wording to the table.
    EXPECT_EQ(r.errors[0].rfind("s.fss:1: ", 0), 0u);
    EXPECT_EQ(r.errors[1].rfind("s.fss:4: ", 0), 0u);
}

TEST(ScriptParse, QuotesHoldSpacesAndHashesWhileCommentsAreDropped) {
    // Ten lines give nine steps. The last one ends in \r\n, so a file with Windows line endings is
    // covered as well.
    auto r = parseScript(
        "tap \"Main Panel/Play Button\"   # the big one\n"
        "expect text Title \"No. #1 \\\"star\\\"\"\n"
        "expect string Name \"\"\n"
        "  # only a comment\n"
        "call Shop.Buy 3\n"
        "call Shop.Pick red\n"
        "call Shop.Pick \"-\"\n"
        "expect int Coins -5..-1\n"
        "expect float Volume 0.25..1\n"
        "key back\r\n",
        "q.fss");
    ASSERT_TRUE(r.ok()) << r.errors[0];
    auto& s = r.script.steps;
    ASSERT_EQ(s.size(), 9u);
    EXPECT_EQ(s[0].name, "Main Panel/Play Button");
    // The step keeps its source text with the quotes as written, but without the trailing comment
    // and the spaces before it.
    EXPECT_EQ(s[0].text, "tap \"Main Panel/Play Button\"");
    // The # inside the quotes does not start a comment, and each \" in the script becomes a plain
    // quote.
    EXPECT_EQ(s[1].value, "No. #1 \"star\"");
    // An empty pair of quotes counts as a given argument; leaving the value out altogether is the
    // "missing argument" case.
    EXPECT_EQ(s[2].value, "");
    EXPECT_EQ(s[2].verb, Step::Verb::ExpectString);
    EXPECT_EQ(s[3].line, 5);
    EXPECT_EQ(s[3].name, "Shop");
    EXPECT_EQ(s[3].op, "Buy");
    EXPECT_EQ(std::get<int>(s[3].arg), 3) << "an argument that reads as a whole number is an int";
    EXPECT_EQ(std::get<std::string>(s[4].arg), "red");
    // A lone minus sign has no digits, so it stays a string. std::get throws if the variant holds
    // the other type, which fails the test.
    EXPECT_EQ(std::get<std::string>(s[5].arg), "-");
    EXPECT_TRUE(s[6].range);
    // The minus signs belong to the bounds and only the two dots separate them: "-5..-1" gives -5
    // and -1.
    EXPECT_EQ(s[6].lo, -5);
    EXPECT_EQ(s[6].hi, -1);
    EXPECT_TRUE(s[7].range);
    EXPECT_DOUBLE_EQ(s[7].realHi, 1.0);
    // This passes only if the \r is stripped, since "back\r" is not a key name.
    EXPECT_EQ(s[8].key, eng::Key::Back);
}

TEST(ScriptParse, AMissingFileSaysSoWithoutALineNumber) {
    // The first argument is the path to open; the second is the name that messages show.
    auto r = eng::automation::loadScript("/nonexistent/dir/none.fss", "none.fss");
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0], "none.fss: cannot open");
}

// Part of a frame counts as a whole one, apart from a tiny excess: 0.02 s is 1.2 frames and gives
// 2, but 0.0167 s is 1.002 frames and gives 1. Without that tolerance, a script's rounded form of
// one sixtieth would wait a frame too long.
TEST(ScriptWait, CoversTheTimeInWholeSixtiethsOfASecond) {
    struct Case {
        double seconds;
        long long frames;
    };
    for (auto c : {Case{0, 0}, Case{1, 60}, Case{0.1, 6}, Case{0.5, 30}, Case{1.0 / 60, 1}, Case{0.0167, 1},
                   Case{0.02, 2}, Case{2.5, 150}, Case{13, 780}})
        EXPECT_EQ(eng::automation::framesForSeconds(c.seconds), c.frames) << "wait " << c.seconds;
}

}  // namespace
