// Share codes: a look survives the trip through its code, and a damaged code is refused with
// the reason.
#include <gtest/gtest.h>

#include "content/dressup/LookbookParts.h"
#include "engine/core/Random.h"
#include "game/lookbook/ShareCode.h"
#include "game/state/Events.h"

namespace {

using lookbook::Outfit;
using lookbook::Refusal;
using lookbook::Shape;

const Shape* shapeOf(int event) { return dressup::lookShapeOfEvent(event); }

Outfit randomLook(const Shape& s) {
    Outfit o;
    for (const auto& c : WardrobeRoom::categories()) {
        auto i = std::size_t(c.item);
        if (!s.offers(c.item) || eng::Random::draw(0, 3) == 0) continue;
        o.items[i] = eng::Random::draw(1, s.counts[i] + 1);
        o.covered[i] = (c.fit == Fit::Layer || c.fit == Fit::Children) && eng::Random::draw(0, 4) == 0;
    }
    o.background = eng::Random::draw(0, 10);
    return o;
}

std::vector<int> events() {
    std::vector<int> out{0};
    for (const auto& e : events::kEvents) out.push_back(e.number);
    return out;
}

TEST(ShareCode, EveryLookOfEveryEventComesBackFromItsShortReadableCode) {
    eng::Random::seed(18);
    for (int event : events()) {
        const Shape* s = shapeOf(event);
        ASSERT_NE(s, nullptr) << event;
        for (int round = 0; round < 200; ++round) {
            Outfit o = randomLook(*s);
            std::string code = lookbook::encode(*s, o);
            ASSERT_LT(code.size(), 32u) << code;
            // Groups of five with a dash between, as "7KQ2M-AX9PE-...".
            for (std::size_t i = 0; i < code.size(); ++i)
                ASSERT_EQ(code[i] == '-', i % 6 == 5) << code;
            ASSERT_NE(code.back(), '-') << code;
            for (char ch : code) ASSERT_TRUE(ch == '-' || lookbook::kCodeAlphabet.find(ch) != std::string_view::npos) << code;
            lookbook::Decoded d = lookbook::decode(code, shapeOf);
            ASSERT_EQ(d.refusal, Refusal::None) << code << ": " << d.message;
            EXPECT_EQ(d.shape, s);
            EXPECT_EQ(d.outfit, o) << code;
            // Read back as a player may type it: lower case, blanks for dashes.
            std::string typed;
            for (char ch : code) typed += ch == '-' ? ' ' : char(std::tolower(static_cast<unsigned char>(ch)));
            EXPECT_EQ(lookbook::decode(typed, shapeOf).outfit, o) << typed;
        }
    }
}

TEST(ShareCode, EveryChangedCharacterAndEverySwapOfNeighboursIsRefused) {
    eng::Random::seed(7);
    for (int event : events()) {
        const Shape* s = shapeOf(event);
        for (int round = 0; round < 6; ++round) {
            std::string code = lookbook::encode(*s, randomLook(*s));
            for (std::size_t i = 0; i < code.size(); ++i) {
                if (code[i] == '-') continue;
                for (char other : lookbook::kCodeAlphabet) {
                    if (other == code[i]) continue;
                    std::string bad = code;
                    bad[i] = other;
                    EXPECT_NE(lookbook::decode(bad, shapeOf).refusal, Refusal::None) << code << " -> " << bad;
                }
                std::size_t j = i + 1;
                if (j < code.size() && code[j] == '-') ++j;
                if (j >= code.size() || code[j] == code[i]) continue;
                std::string swapped = code;
                std::swap(swapped[i], swapped[j]);
                EXPECT_NE(lookbook::decode(swapped, shapeOf).refusal, Refusal::None) << code << " -> " << swapped;
            }
        }
    }
}

TEST(ShareCode, RefusalsSayWhy) {
    const Shape* college = shapeOf(events::byScene("CollegeEvent")->number);
    ASSERT_NE(college, nullptr);
    Outfit o;
    o.items[std::size_t(Item::Dress)] = 2;
    o.items[std::size_t(Item::Top)] = 3;
    const std::string good = lookbook::encode(*college, o);

    // A wardrobe with one dress fewer than the code names.
    Shape smaller = *college;
    smaller.counts[std::size_t(Item::Dress)] = 1;
    auto fewer = [&](int e) { return e == college->event ? &smaller : shapeOf(e); };

    Outfit newer;
    Shape unknownEvent;
    unknownEvent.event = 13;
    Outfit background10 = o;
    background10.background = 10;  // the backgrounds are 0 to 9
    const std::string oneShort = good.substr(0, good.size() - 1);
    int goodChars = 0;
    for (char ch : good) goodChars += ch != '-';
    struct Case {
        const char* what;
        std::string code;
        Refusal why;
        std::string says;
    } cases[] = {
        {"nothing", "  - ", Refusal::Empty, "Type or paste"},
        {"a look-alike letter", "O" + good.substr(1), Refusal::Mistyped, "never use \"O\""},
        {"a letter of another alphabet", "\xC3\xA9" + good.substr(1), Refusal::Mistyped, "never use \"\xC3\xA9\"."},
        {"a broken byte", "\xC3" + good.substr(1), Refusal::Mistyped, "never use \"\xEF\xBF\xBD\"."},
        {"a typo", good.substr(0, 3) + (good[3] == 'A' ? 'B' : 'A') + good.substr(4), Refusal::Mistyped, "mistyped"},
        {"cut short", good.substr(0, good.size() - 6), Refusal::Truncated, "cut short"},
        {"one character short", oneShort, Refusal::Truncated,
         "cut short: " + std::to_string(goodChars - 1) + " of " + std::to_string(goodChars) + " characters"},
        {"one character too many", good + "A", Refusal::Mistyped, "mistyped"},
        {"version 0", lookbook::encode(*college, o, 0), Refusal::Mistyped, "mistyped"},
        {"a background the game does not have", lookbook::encode(*college, background10), Refusal::Mistyped, "mistyped"},
        {"a newer version", lookbook::encode(*college, newer, lookbook::kCodeVersion + 1), Refusal::NewerVersion,
         "newer version"},
        {"an unknown event", lookbook::encode(unknownEvent, newer), Refusal::Mistyped, "mistyped"},
    };
    for (const Case& c : cases) {
        lookbook::Decoded d = lookbook::decode(c.code, shapeOf);
        EXPECT_EQ(d.refusal, c.why) << c.what << ": " << c.code << " -> " << d.message;
        EXPECT_NE(d.message.find(c.says), std::string::npos) << c.what << ": " << d.message;
    }
    lookbook::Decoded d = lookbook::decode(good, fewer);
    EXPECT_EQ(d.refusal, Refusal::UnknownItems);
    EXPECT_NE(d.message.find("wardrobe does not have"), std::string::npos) << d.message;
    // The last item the wardrobe has is no unknown item.
    Outfit last;
    last.items[std::size_t(Item::Dress)] = college->counts[std::size_t(Item::Dress)];
    EXPECT_EQ(lookbook::decode(lookbook::encode(*college, last), shapeOf).refusal, Refusal::None);
}

// A code written by an earlier build still reads as the same look: the checksum and the order of
// the fields never change without a new version number.
TEST(ShareCode, ACodeWrittenDownBeforeStillWearsItsLook) {
    const Shape* college = shapeOf(events::byScene("CollegeEvent")->number);
    ASSERT_NE(college, nullptr);
    Outfit o;
    o.items[std::size_t(Item::Dress)] = 2;
    o.items[std::size_t(Item::Top)] = 3;
    o.covered[std::size_t(Item::Dress)] = true;
    o.background = 4;
    const char* kWritten = "74422-S2222-22222-327EQ-2";
    EXPECT_EQ(lookbook::encode(*college, o), kWritten);
    lookbook::Decoded d = lookbook::decode(kWritten, shapeOf);
    ASSERT_EQ(d.refusal, Refusal::None) << d.message;
    EXPECT_EQ(d.outfit, o);
}

}  // namespace
