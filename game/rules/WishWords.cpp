/*
 * Turns sets of garment bits into phrases, building up from one garment to a choice worn together
 * to a group of alternatives. An event's words array serves two purposes: it supplies the event's
 * own names, and a null entry marks a garment its wardrobe lacks. That second use drives offers
 * and dressable, and through them which choices groupWords mentions.
 */
#include "game/rules/WishWords.h"

#include <bit>
#include <iterator>
#include <vector>

namespace rules {

namespace {

// In the order of the events::Wear bits; the make-up words are those the task cards use.
constexpr const char* kPlain[] = {"a dress",     "a top",    "a skirt",   "jeans",      "shoes",
                                  "a necklace",  "a bracelet", "earrings", "a bag",      "a crown",
                                  "wings",       "something to hold", "a jacket", "a hoodie", "glasses",
                                  "a skin tone", "blush",    "lipstick",  "eye shadow", "a new hairstyle"};
// garmentWord uses one index for both arrays, so a garment added to the events table needs a plain
// word here too.
static_assert(std::size(kPlain) == sizeof(events::Event::words) / sizeof(events::Event::words[0]));

// Lowest bit first: a mask of 5 gives 1 and 4, a mask of 0 gives nothing. The test of b ends the
// loop when the shift pushes the top bit out.
std::vector<std::uint32_t> bitsOf(std::uint32_t mask) {
    std::vector<std::uint32_t> out;
    for (std::uint32_t b = 1; b && b <= mask; b <<= 1)
        if (mask & b) out.push_back(b);
    return out;
}

// last goes before the final part only, so " and " gives "a, b and c", and " or " gives "a, b or
// c".
std::string joinAnd(const std::vector<std::string>& parts, const char* last) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += i + 1 == parts.size() ? last : ", ";
        out += parts[i];
    }
    return out;
}

}  // namespace

std::string garmentWord(const events::Event* event, std::uint32_t bit) {
    const int i = std::countr_zero(bit);
    // countr_zero(0) is 32, so this check must come before i is used as an index; it also turns
    // away masks of several bits.
    if (!bit || std::popcount(bit) != 1 || i >= int(std::size(kPlain))) return "nothing the judges read";
    if (event && event->words[i]) return event->words[i];
    return kPlain[i];
}

bool offers(const events::Event* event, std::uint32_t choice) {
    if (!event) return true;
    for (std::uint32_t b : bitsOf(choice))
        if (!event->words[std::countr_zero(b)]) return false;
    return true;
}

namespace {
bool offersAny(const events::Event* event, const events::Group& group) {
    for (int i = 0; i < group.count; ++i)
        if (offers(event, group.choices[i])) return true;
    return false;
}
}  // namespace

// Every group needs an offered choice, so a condition with no groups is dressable, while a group
// with no choices is not.
bool dressable(const events::Event* event, const events::Condition& when) {
    for (int g = 0; g < when.count; ++g)
        if (!offersAny(event, when.groups[g])) return false;
    return true;
}

std::string choiceWords(const events::Event* event, std::uint32_t choice) {
    std::vector<std::string> names;
    for (std::uint32_t b : bitsOf(choice)) names.push_back(garmentWord(event, b));
    if (names.size() == 2) return names[0] + " with " + names[1];
    return joinAnd(names, " and ");
}

std::string groupWords(const events::Event* event, const events::Group& group) {
    // If the wardrobe offers none of the choices, the filter below is switched off, so that the
    // phrase does not come out empty.
    const bool any = offersAny(event, group);
    std::vector<std::string> choices;
    bool combined = false;
    for (int i = 0; i < group.count; ++i) {
        if (any && !offers(event, group.choices[i])) continue;
        choices.push_back(choiceWords(event, group.choices[i]));
        combined = combined || std::popcount(group.choices[i]) > 1;
    }
    if (!combined) return joinAnd(choices, " or ");
    std::string out;
    for (std::size_t i = 0; i < choices.size(); ++i) out += (i ? ", or " : "") + choices[i];
    return out;
}

}  // namespace rules
