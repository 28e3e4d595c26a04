// Share codes: a look survives the trip through its code, and a damaged code is refused with
// the reason.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/dressup/LookbookParts.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/lookbook/BoutiqueOrder.h"
#include "game/lookbook/ShareCode.h"
#include "game/state/Events.h"
#include "game/state/Palettes.h"

namespace {

using lookbook::Outfit;
using lookbook::Refusal;
using lookbook::Shape;

// Tests hand this to decode as the lookup from an event number to its wardrobe. The result is
// compared by address with Decoded::shape, so the same event has to give the same Shape object on
// every call.
const Shape* shapeOf(int event) { return dressup::lookShapeOfEvent(event); }

// Builds a look the given wardrobe can really hold, drawing from the seeded generator, so that one
// seed repeats the same looks. The upper bound of draw is left out: draw(0, 10) below gives the
// backgrounds 0 to 9.
Outfit randomLook(const Shape& s) {
    Outfit o;
    for (const auto& c : WardrobeRoom::categories()) {
        auto i = std::size_t(c.item);
        // A category the event lacks is passed over before anything is drawn, and about one
        // offered category in three stays empty. Those keep 0, which stands for nothing worn.
        if (!s.offers(c.item) || eng::Random::draw(0, 3) == 0) continue;
        // Items count from 1, so with counts[i] at 5 the draw is from 1 to 5.
        o.items[i] = eng::Random::draw(1, s.counts[i] + 1);
        // Only the Layer and Children fits may be covered, and only a worn item gets this far, so
        // a look never has a covered place with nothing in it.
        o.covered[i] = (c.fit == Fit::Layer || c.fit == Fit::Children) && eng::Random::draw(0, 4) == 0;
    }
    o.background = eng::Random::draw(0, 10);
    return o;
}

// A boutique of 70 items, so that some places take two chunks of the code.
void sellSeventyItems() {
    std::vector<std::string> ids;
    for (int i = 0; i < 70; ++i) ids.push_back("item" + std::to_string(i));
    // This list stays in force for whatever runs next in the process, so the tests that call this
    // end by passing std::nullopt.
    lookbook::setBoutiqueOrderForTests(ids);
}

// A look with boutique items and colours on top of randomLook's.
Outfit colouredLook(const Shape& s) {
    Outfit o = randomLook(s);
    for (const auto& c : WardrobeRoom::categories()) {
        auto i = std::size_t(c.item);
        if (!s.offers(c.item)) continue;
        // About one offered category in four is switched to the boutique, whether or not
        // randomLook had put something there.
        if (eng::Random::draw(0, 4) == 0) {
            o.boutique[i] = "item" + std::to_string(eng::Random::draw(0, 70));
            // A place holds a wardrobe item or a boutique item, not both, so the number is
            // cleared. The covered flag is drawn anew because the old one belonged to the item
            // just replaced.
            o.items[i] = 0;
            o.covered[i] = (c.fit == Fit::Layer || c.fit == Fit::Children) && eng::Random::draw(0, 4) == 0;
        }
        // A colour needs something to be on: one drawn for an empty place would not belong to any
        // item. Swatches count from 1 to swatchCount(), and 0 leaves the item as drawn.
        bool worn = o.items[i] > 0 || !o.boutique[i].empty();
        if (worn && WardrobeRoom::colourable(c.item) && eng::Random::draw(0, 2) == 0)
            o.colour[i] = eng::Random::draw(1, palettes::swatchCount() + 1);
    }
    return o;
}

std::vector<int> events() {
    // Event 0 is not taken from kEvents but put in by hand, since it has a wardrobe shape of its
    // own that the codes must carry too.
    std::vector<int> out{0};
    for (const auto& e : events::kEvents) out.push_back(e.number);
    return out;
}

TEST(ShareCode, EveryLookOfEveryEventComesBackFromItsShortReadableCode) {
    // A fixed seed makes a failure come back with the same look on the next run.
    eng::Random::seed(18);
    for (int event : events()) {
        const Shape* s = shapeOf(event);
        ASSERT_NE(s, nullptr) << event;
        for (int round = 0; round < 200; ++round) {
            Outfit o = randomLook(*s);
            std::string code = lookbook::encode(*s, o);
            // The limit counts the dashes: 31 characters are 26 letters and digits with 5 dashes
            // between them.
            ASSERT_LT(code.size(), 32u) << code;
            // Groups of five with a dash between, as "7KQ2M-AX9PE-...".
            for (std::size_t i = 0; i < code.size(); ++i)
                ASSERT_EQ(code[i] == '-', i % 6 == 5) << code;
            // The loop above would accept a dash at the very end of a full group: in a
            // six-character code, index 5 is where a dash belongs. This check rules that out.
            ASSERT_NE(code.back(), '-') << code;
            for (char ch : code) ASSERT_TRUE(ch == '-' || lookbook::kCodeAlphabet.find(ch) != std::string_view::npos) << code;
            lookbook::Decoded d = lookbook::decode(code, shapeOf);
            ASSERT_EQ(d.refusal, Refusal::None) << code << ": " << d.message;
            EXPECT_EQ(d.shape, s);
            EXPECT_EQ(d.outfit, o) << code;
            // Read back as a player may type it: lower case, blanks for dashes.
            std::string typed;
            // The cast matters because std::tolower is undefined for a negative char.
            for (char ch : code) typed += ch == '-' ? ' ' : char(std::tolower(static_cast<unsigned char>(ch)));
            EXPECT_EQ(lookbook::decode(typed, shapeOf).outfit, o) << typed;
        }
    }
}

TEST(ShareCode, LooksWithColoursAndBoutiqueItemsComeBackFromTheirCodes) {
    // The boutique has to be filled before any look is encoded, as the looks name item0 to item69
    // and the codes are written and read against that list.
    sellSeventyItems();
    eng::Random::seed(28);
    std::size_t longest = 0;
    for (int event : events()) {
        const Shape* s = shapeOf(event);
        for (int round = 0; round < 300; ++round) {
            Outfit o = colouredLook(*s);
            std::string code = lookbook::encode(*s, o);
            longest = std::max(longest, code.size());
            for (std::size_t i = 0; i < code.size(); ++i) ASSERT_EQ(code[i] == '-', i % 6 == 5) << code;
            lookbook::Decoded d = lookbook::decode(code, shapeOf);
            ASSERT_EQ(d.refusal, Refusal::None) << code << ": " << d.message;
            EXPECT_EQ(d.outfit, o) << code;
            // A colour the decoder could not use would be listed here, so an empty list shows that
            // nothing was left out on the way.
            EXPECT_TRUE(d.dropped.empty()) << code;
        }
    }
    // The longest a code gets: every category the event offers worn from the boutique (its last
    // item) or, where it has no boutique item, in the last swatch; and a look of three colours.
    std::size_t worst = 0, three = 0;
    for (int event : events()) {
        const Shape* s = shapeOf(event);
        Outfit all, some;
        int coloured = 0;
        for (const auto& c : WardrobeRoom::categories()) {
            auto i = std::size_t(c.item);
            if (!s->offers(c.item)) continue;
            all.boutique[i] = "item69";
            all.colour[i] = WardrobeRoom::colourable(c.item) ? palettes::swatchCount() : 0;
            some.items[i] = s->counts[i];
            // The first three colourable categories get the swatches 9, 18 and 27; later ones stay
            // as drawn. The counter is raised inside the expression, after the test against 3.
            if (WardrobeRoom::colourable(c.item) && coloured < 3) some.colour[i] = ++coloured * 9;
        }
        worst = std::max(worst, lookbook::encode(*s, all).size());
        three = std::max(three, lookbook::encode(*s, some).size());
    }
    // Both limits include the dashes. For the second, 41 characters is the most allowed: seven
    // groups of five and the six dashes between them.
    EXPECT_LE(worst, 130u);
    EXPECT_LT(three, 42u);
    lookbook::setBoutiqueOrderForTests(std::nullopt);
}

// Codes written by the version-1 encoder (the looks they were made from beside them) read as the
// same looks, and those looks are written as the same codes.
TEST(ShareCode, EveryVersionOneCodeStillReadsTheSameLook) {
    std::ifstream in(FS_SOURCE_DIR "/tests/game/data/share-codes-1.txt");
    ASSERT_TRUE(in);
    int read = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream row(line);
        int event = 0;
        std::string code;
        Outfit o;
        // A row holds the event number, the code and the background, then one field for each place
        // in Outfit::items, in the order of that array.
        row >> event >> code >> o.background;
        for (std::size_t i = 0; i < o.items.size(); ++i) {
            std::string item;
            row >> item;
            // A trailing "!" marks a covered item. In "3!" the flag is set and std::stoi stops at
            // the mark, giving item 3.
            o.covered[i] = item.back() == '!';
            o.items[i] = std::stoi(item);
        }
        ASSERT_TRUE(row) << line;
        lookbook::Decoded d = lookbook::decode(code, shapeOf);
        ASSERT_EQ(d.refusal, Refusal::None) << code << ": " << d.message;
        EXPECT_EQ(d.shape, shapeOf(event)) << code;
        EXPECT_EQ(d.outfit, o) << code;
        // These looks have no colours or boutique items, so the encoder must go on writing such
        // looks exactly as version 1 did, even when it learns newer fields.
        EXPECT_EQ(lookbook::encode(*shapeOf(event), o), code);
        ++read;
    }
    // Without a lower limit a file that is empty or cut down would pass, as the loop would have
    // nothing to compare.
    EXPECT_GT(read, 150);
}

// A code from a newer game may name a swatch this game does not have: the look is worn with
// that item as drawn, and the log says why. A boutique item it does not sell is refused.
TEST(ShareCode, AColourOrBoutiqueItemThisGameLacksIsSaidAndNothingElseIsLost) {
    sellSeventyItems();
    const Shape* college = shapeOf(events::byScene("CollegeEvent")->number);
    Outfit o;
    o.items[std::size_t(Item::Dress)] = 2;
    o.items[std::size_t(Item::Shoes)] = 1;
    // Five past the last swatch. The encoder writes the number as it is given; it is the decoder
    // that leaves it off. The shoes' colour 3 is there to show that a good colour beside it
    // survives.
    o.colour[std::size_t(Item::Dress)] = palettes::swatchCount() + 5;
    o.colour[std::size_t(Item::Shoes)] = 3;
    eng::Log::setEnabled(true);
    // Emptied first, so that the line looked for below can only come from this decode.
    eng::Log::clear();
    lookbook::Decoded d = lookbook::decode(lookbook::encode(*college, o), shapeOf);
    ASSERT_EQ(d.refusal, Refusal::None) << d.message;
    Outfit kept = o;
    kept.colour[std::size_t(Item::Dress)] = 0;
    EXPECT_EQ(d.outfit, kept);
    ASSERT_EQ(d.dropped.size(), 1u);
    EXPECT_NE(d.dropped[0].find("DressChange: colour " + std::to_string(palettes::swatchCount() + 5)), std::string::npos)
        << d.dropped[0];
    EXPECT_TRUE(eng::Log::contains("share code: DressChange: colour"));

    Outfit bought;
    bought.boutique[std::size_t(Item::Dress)] = "item69";
    // The code has to be made while item69 is still sold; the next line then shrinks the boutique
    // to one item, so that the same code names something beyond its list.
    const std::string code = lookbook::encode(*college, bought);
    lookbook::setBoutiqueOrderForTests(std::vector<std::string>{"item0"});
    lookbook::Decoded unknown = lookbook::decode(code, shapeOf);
    EXPECT_EQ(unknown.refusal, Refusal::UnknownItems);
    EXPECT_NE(unknown.message.find("boutique item"), std::string::npos) << unknown.message;
    lookbook::setBoutiqueOrderForTests(std::nullopt);
}

// The kept form (lookbook rows, the autosave) carries colours and boutique items as fields of
// their own: a row written before them reads as it always did, and a colour the game does not
// have is left off with its cause while the rest of the look stays.
TEST(KeptLook, ColoursAndBoutiqueItemsKeepAndOldRowsReadTheSame) {
    const Shape* college = shapeOf(events::byScene("CollegeEvent")->number);
    ASSERT_NE(college, nullptr);
    // The pictures count from 0 while worn items count from 1: dress 2 is pictures[1] and top 1 is
    // pictures[0].
    const std::string dress = college->pictures[std::size_t(Item::Dress)][1];
    const std::string top = college->pictures[std::size_t(Item::Top)][0];

    Outfit plain;
    plain.background = 3;
    plain.items[std::size_t(Item::Dress)] = 2;
    plain.items[std::size_t(Item::Top)] = 1;
    plain.covered[std::size_t(Item::Top)] = true;
    // The kept form names each item by its picture instead of its number, and a "!" after the
    // picture marks it as covered.
    const std::string oldRow = "look1;bg=3;DressChange=" + dress + ";TopChange=" + top + "!";
    EXPECT_EQ(lookbook::toText(*college, plain), oldRow);

    Outfit rich = plain;
    rich.colour[std::size_t(Item::Dress)] = 4;
    rich.boutique[std::size_t(Item::Shoes)] = "shoes_star";
    // The last swatch is still a valid colour. The table below tries the one after it, which must
    // be dropped.
    rich.colour[std::size_t(Item::Shoes)] = palettes::swatchCount();
    const std::string richRow = lookbook::toText(*college, rich);
    EXPECT_NE(richRow.find(";DressChange.colour=4"), std::string::npos) << richRow;
    EXPECT_NE(richRow.find(";ShoesChange.boutique=shoes_star"), std::string::npos) << richRow;

    // The same look as plain, under a name that says what is expected once the dress has lost its
    // bad colour.
    Outfit dressAsDrawn = plain;
    // Each bad colour is added to the old row, so the rest of the look can be compared unchanged.
    // A colour for shoes that are not worn is different: it is passed over without being listed as
    // dropped.
    struct Case {
        const char* what;
        std::string row;
        Outfit look;
        bool dropped;
    } cases[] = {
        {"a row from before colours", oldRow, plain, false},
        {"colours and a boutique item", richRow, rich, false},
        {"a swatch the game lacks", oldRow + ";DressChange.colour=" + std::to_string(palettes::swatchCount() + 1),
         dressAsDrawn, true},
        {"a colour that is no number", oldRow + ";DressChange.colour=red", dressAsDrawn, true},
        {"a negative colour", oldRow + ";DressChange.colour=-2", dressAsDrawn, true},
        {"a colour of a category not worn", oldRow + ";ShoesChange.colour=2", plain, false},
    };
    for (const Case& c : cases) {
        eng::Log::setEnabled(true);
        // Cleared for each case, or the message of an earlier case would be found again in one
        // that should log nothing.
        eng::Log::clear();
        lookbook::Parsed p = lookbook::fromText(*college, c.row);
        ASSERT_TRUE(p.ok) << c.what;
        EXPECT_EQ(p.outfit, c.look) << c.what << ": " << c.row;
        EXPECT_EQ(p.dropped.size(), c.dropped ? 1u : 0u) << c.what;
        EXPECT_EQ(eng::Log::contains("look: DressChange: colour"), c.dropped) << c.what;
    }
}

TEST(ShareCode, EveryChangedCharacterAndEverySwapOfNeighboursIsRefused) {
    sellSeventyItems();
    eng::Random::seed(7);
    for (int event : events()) {
        const Shape* s = shapeOf(event);
        for (int round = 0; round < 6; ++round) {
            // Even rounds try a plain look and odd rounds one with colours and boutique items,
            // three of each for every event.
            std::string code = lookbook::encode(*s, round % 2 ? colouredLook(*s) : randomLook(*s));
            for (std::size_t i = 0; i < code.size(); ++i) {
                if (code[i] == '-') continue;
                for (char other : lookbook::kCodeAlphabet) {
                    if (other == code[i]) continue;
                    std::string bad = code;
                    bad[i] = other;
                    EXPECT_NE(lookbook::decode(bad, shapeOf).refusal, Refusal::None) << code << " -> " << bad;
                }
                // Neighbours are the characters a player sees side by side, with the dash passed
                // over: index 4 is swapped with index 6, as 5 is the dash.
                std::size_t j = i + 1;
                if (j < code.size() && code[j] == '-') ++j;
                // The last character has no neighbour to its right, and swapping two equal ones
                // gives the same valid code back.
                if (j >= code.size() || code[j] == code[i]) continue;
                std::string swapped = code;
                std::swap(swapped[i], swapped[j]);
                EXPECT_NE(lookbook::decode(swapped, shapeOf).refusal, Refusal::None) << code << " -> " << swapped;
            }
        }
    }
    lookbook::setBoutiqueOrderForTests(std::nullopt);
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
    // The code names dress 2 and this copy of the wardrobe stops at 1. The lookup below returns
    // the copy for this event only and must not outlive it.
    smaller.counts[std::size_t(Item::Dress)] = 1;
    auto fewer = [&](int e) { return e == college->event ? &smaller : shapeOf(e); };

    Outfit newer;
    Shape unknownEvent;
    unknownEvent.event = 13;
    Outfit background10 = o;
    background10.background = 10;  // the backgrounds are 0 to 9
    const std::string oneShort = good.substr(0, good.size() - 1);
    // The dashes are left out because the message about a short code counts only the characters
    // that carry something.
    int goodChars = 0;
    for (char ch : good) goodChars += ch != '-';
    // Each row gives one way to spoil a code, the refusal it must get and words the message must
    // hold. The typo row picks B when the fourth character is already A, so that the code really
    // changes. A two-byte letter is quoted whole, while a lone \xC3 is no valid UTF-8 and is
    // quoted as the replacement character.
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
    // The code itself is sound and only the wardrobe is too small, so the refusal must be
    // UnknownItems, not Mistyped.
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
    // 21 characters make four full groups and one left alone, so the last group may be shorter
    // than five.
    const char* kWritten = "74422-S2222-22222-327EQ-2";
    // Both directions are held against the written text. A change made to the encoder and decoder
    // together would still pass the round trips above, but not this.
    EXPECT_EQ(lookbook::encode(*college, o), kWritten);
    lookbook::Decoded d = lookbook::decode(kWritten, shapeOf);
    ASSERT_EQ(d.refusal, Refusal::None) << d.message;
    EXPECT_EQ(d.outfit, o);
}

}  // namespace
