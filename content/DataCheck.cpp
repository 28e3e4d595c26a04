/*
 * Reads the game's JSON files from an assets folder and returns, in words, the first fault of a
 * file that does not have the form the game reads. A file is parsed, then walked by a Shape using
 * the rule that shapes() holds under its name, or the wardrobe rule when it lies in
 * data/wardrobes/. The boutique, the daily challenge and the palettes go through the readers the
 * game uses, and the first two are then compared with the events' wardrobes. Faults travel as
 * plain strings, where an empty one means sound. checkData goes over the whole folder and looks
 * last for the wardrobes that events.json calls for, while checkDataFile handles a single name.
 */
#include "content/DataCheck.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "game/boutique/Catalogue.h"
#include "game/challenge/ColourWords.h"
#include "game/challenge/Wish.h"
#include "game/state/Events.h"
#include "game/state/Palettes.h"

namespace ui {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Words for a value's type, made to fit after "is" in a fault. Signed and unsigned whole numbers
// share the default, so 7 where text belongs gives "is a number, expected text", and 1.5 where a
// whole number belongs gives "is a fractional number, expected a whole number".
const char* kindOf(const json& j) {
    switch (j.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return "true or false";
        case json::value_t::string: return "text";
        case json::value_t::array: return "a list";
        case json::value_t::object: return "an object";
        case json::value_t::number_float: return "a fractional number";
        default: return "a number";
    }
}

// Walks one file and keeps the first fault, named by where it sits ("events[2].scene").
class Shape {
public:
    // Unset as long as nothing wrong was met. Once set it stays, so a rule may go on after a
    // failed check without losing the fault found first.
    std::optional<std::string> fault;

    // Returns false in all cases, which lets a check be written as `condition || fail(...)`. An
    // empty `where` means the top of the file and leaves out the "place: " prefix.
    bool fail(const std::string& where, const std::string& what) {
        if (!fault) fault = (where.empty() ? "" : where + ": ") + what;
        return false;
    }
    // Rules call this before they go through members: the lookups below take a non-object for one
    // that lacks the key, and would report "missing" instead of the wrong kind.
    bool object(const json& j, const std::string& where) {
        return j.is_object() || fail(where, std::string("is ") + kindOf(j) + ", expected an object");
    }
    // A member that must be there, of the kind `check` wants.
    template <class F>
    bool need(const json& j, const std::string& where, const char* key, F check) {
        // A key that is there with the value null counts as found, and it is `check` that refuses
        // it.
        auto it = j.find(key);
        // The path grows on the way down: "events[2]" and the key "scene" give "events[2].scene",
        // while at the top of the file the key stands alone.
        const std::string at = where.empty() ? key : where + "." + key;
        if (it == j.end()) return fail(at, "missing");
        return check(*it, at);
    }
    // A member that may be left out, but is of the right kind when there.
    template <class F>
    bool may(const json& j, const std::string& where, const char* key, F check) {
        // Only an absent key is let through. An optional member written as null still goes to
        // `check`, so a null text fails with "is null, expected text".
        auto it = j.find(key);
        const std::string at = where.empty() ? key : where + "." + key;
        return it == j.end() || check(*it, at);
    }
    // Accepts empty text as well; where something has to be written, name() is the check to use.
    bool text(const json& j, const std::string& where) {
        return j.is_string() || fail(where, std::string("is ") + kindOf(j) + ", expected text");
    }
    // The kind is tested first because get<std::string>() throws on a value that is not text.
    bool name(const json& j, const std::string& where) {
        return text(j, where) && (!j.get<std::string>().empty() || fail(where, "is empty"));
    }
    // Goes by how the number is written: 3 passes, but 3.0 is stored as a fraction and is refused.
    bool whole(const json& j, const std::string& where) {
        return j.is_number_integer() || fail(where, std::string("is ") + kindOf(j) + ", expected a whole number");
    }
    bool number(const json& j, const std::string& where) {
        return j.is_number() || fail(where, std::string("is ") + kindOf(j) + ", expected a number");
    }
    // A whole number within lo..hi (the game reads it as an int: nothing outside may pass).
    bool whole(const json& j, const std::string& where, long long lo, long long hi) {
        // The kind must be settled before the value is read, since get() would quietly cut 2.7
        // down to 2.
        if (!whole(j, where)) return false;
        bool in;
        // The parser stores a number without a minus sign as unsigned, possibly too large for long
        // long. Comparing it with `hi` as unsigned comes first: 18446744073709551615 would turn
        // into -1 if converted, but here it already fails against a `hi` of 1000. `hi` itself must
        // not be negative, or its own conversion would make it huge.
        if (j.is_number_unsigned()) {
            auto u = j.get<unsigned long long>();
            in = u <= static_cast<unsigned long long>(hi) && static_cast<long long>(u) >= lo;
        } else {
            // Negative numbers from a file arrive here. With 0..1000, -5 fails the lower bound.
            auto v = j.get<long long>();
            in = v >= lo && v <= hi;
        }
        return in || fail(where, "is not within " + std::to_string(lo) + ".." + std::to_string(hi));
    }
    // A number above 0 and at most `hi`.
    bool positive(const json& j, const std::string& where, double hi) {
        // Whole and fractional numbers both pass, so 1 and 0.25 are equally good for a limit of
        // 60, while 0 is refused.
        if (!number(j, where)) return false;
        double v = j.get<double>();
        // The limit is printed without decimals, so 1e6 reads "at most 1000000" in the fault.
        return (v > 0 && v <= hi) || fail(where, "is not above 0 and at most " + std::to_string(static_cast<long long>(hi)));
    }
    // Runs `each` on the entries in order and stops at the first one it refuses. With `atLeast`
    // left at 0 an empty list is sound; with 1, an empty "events" gives "events: has 0 entries,
    // expected at least 1".
    template <class F>
    bool list(const json& j, const std::string& where, F each, std::size_t atLeast = 0) {
        if (!j.is_array()) return fail(where, std::string("is ") + kindOf(j) + ", expected a list");
        if (j.size() < atLeast) return fail(where, "has " + std::to_string(j.size()) + " entries, expected at least " +
                                                       std::to_string(atLeast));
        for (std::size_t i = 0; i < j.size(); ++i) {
            // The index counts from 0, so the third entry of "tabs" is named "tabs[2]".
            const std::string at = where + "[" + std::to_string(i) + "]";
            if (!each(j[i], at)) return false;
        }
        return true;
    }
    bool texts(const json& j, const std::string& where, std::size_t atLeast = 0) {
        return list(j, where, [&](const json& e, const std::string& w) { return text(e, w); }, atLeast);
    }
    bool numbers(const json& j, const std::string& where, std::size_t exactly) {
        // The count is compared only for a real list. Another kind falls through to list(), which
        // names the kind it found rather than a wrong count.
        if (j.is_array() && j.size() != exactly)
            return fail(where, "has " + std::to_string(j.size()) + " entries, expected " + std::to_string(exactly));
        return list(j, where, [&](const json& e, const std::string& w) { return number(e, w); });
    }
};

using Check = std::function<void(Shape&, const json&)>;

// Makes a check with its minimum length built in. Unlike the lambdas given to need() and may(), it
// takes the Shape as its first argument, so callers pass that along.
auto textList(std::size_t atLeast = 0) {
    return [atLeast](Shape& s, const json& j, const std::string& w) { return s.texts(j, w, atLeast); };
}

// The results of the top-level checks are dropped on purpose: Shape remembers the first fault, and
// the later checks still run. They therefore cannot count on the earlier ones having passed.
void wardrobe(Shape& s, const json& j) {
    if (!s.object(j, "")) return;
    s.may(j, "", "event", [&](auto& v, auto& w) { return s.whole(v, w, 0, 1000); });
    s.need(j, "", "arrays", [&](const json& a, const std::string& w) {
        if (!s.object(a, w)) return false;
        // The keys under "arrays" are free names, and the value of each must be a list of texts.
        // An empty list passes.
        for (auto& [k, v] : a.items())
            if (!s.texts(v, w + "." + k)) return false;
        return true;
    });
    for (const char* key : {"DefaultEye", "DefaultLips", "OldHair"})
        s.may(j, "", key, [&](auto& v, auto& w) { return s.text(v, w); });
    s.may(j, "", "bouquets", [&](auto& v, auto& w) { return s.texts(v, w); });
    s.may(j, "", "theme", [&](auto& v, auto& w) { return s.texts(v, w); });
    s.need(j, "", "tabs", [&](const json& tabs, const std::string& w) {
        // An empty "tabs" is a fault, because the minimum at the end of this call is 1.
        return s.list(
            tabs, w,
            [&](const json& t, const std::string& at) {
                if (!s.object(t, at)) return false;
                bool ok = s.need(t, at, "tab", [&](const json& n, const std::string& nw) {
                    // The kind is tested before get<long long>(), which throws on text and would
                    // drop the fraction of 2.5.
                    return s.whole(n, nw) &&
                           ((n.get<long long>() >= 0 && n.get<long long>() <= 63) || s.fail(nw, "is not within 0..63"));
                });
                // From here on `ok &&` skips the remaining checks of this tab after a failure, and
                // the false result then ends the walk over the tabs.
                ok = ok && s.need(t, at, "change", [&](auto& v, auto& vw) { return s.name(v, vw); });
                for (const char* key : {"group", "category", "delete", "icon"})
                    ok = ok && s.may(t, at, key, [&](auto& v, auto& vw) { return s.text(v, vw); });
                ok = ok && s.may(t, at, "count", [&](auto& v, auto& vw) { return s.whole(v, vw, 0, 10000); });
                // A list of lists: the outer entries must themselves be lists of texts, so a flat
                // list such as ["a", "b"] fails at "tags[0]".
                ok = ok && s.may(t, at, "tags", [&](const json& v, const std::string& vw) {
                    return s.list(v, vw, [&](const json& e, const std::string& ew) { return s.texts(e, ew); });
                });
                // Each item's colours, "#rrggbb", as the daily challenge's wishes read them.
                ok = ok && s.may(t, at, "colours", [&](const json& v, const std::string& vw) {
                    // Two levels again, so a bad colour is named by both indexes, as in
                    // "tabs[1].colours[4][0]".
                    return s.list(v, vw, [&](const json& e, const std::string& ew) {
                        return s.list(e, ew, [&](const json& c, const std::string& cw) {
                            // text() has to come first, as get<std::string>() throws on other
                            // kinds. The colour is then put to the same colourWords() that the
                            // boutique's colours go through.
                            return s.text(c, cw) && (challenge::colourWords(c.get<std::string>()) ||
                                                     s.fail(cw, "\"" + c.get<std::string>() + "\" is no colour"));
                        });
                    });
                });
                // The pictures a tab's buttons show come from the list it names.
                ok = ok && s.may(t, at, "array", [&](const json& v, const std::string& vw) {
                    if (!s.text(v, vw)) return false;
                    // get_ref throws when the value is not text, so it relies on the check just
                    // above.
                    const std::string& list = v.get_ref<const std::string&>();
                    // "bouquets" is a list at the top of the file, beside "arrays", so it is let
                    // through by name. For the others, contains() and is_object() must come before
                    // j["arrays"]: j is const, and [] with an absent key is undefined there. The
                    // check of "arrays" may already have failed by this point.
                    bool known = list == "bouquets" || (j.contains("arrays") && j["arrays"].is_object() &&
                                                        j["arrays"].contains(list));
                    return known || s.fail(vw, "names \"" + list + "\", which is not in arrays");
                });
                return ok;
            },
            1);
    });
}

// What the game reads from each data file it knows. Files not named here are only parsed.
const std::map<std::string, Check>& shapes() {
    // Built on the first call and shared afterwards. The keys are paths below the assets folder
    // with forward slashes. They also serve checkData as its list of required files, so a new row
    // here makes its file mandatory.
    static const std::map<std::string, Check> m = {
        {"pictures/sprites.json",
         [](Shape& s, const json& j) {
             if (!s.object(j, "")) return;
             // The top-level keys are the picture names themselves, so a fault reads like
             // "Name.rect: has 3 entries, expected 4".
             for (auto& [name, v] : j.items()) {
                 if (!s.object(v, name) || !s.need(v, name, "canvas", [&](auto& c, auto& w) { return s.numbers(c, w, 2); }) ||
                     !s.need(v, name, "rect", [&](auto& r, auto& w) { return s.numbers(r, w, 4); }))
                     return;
             }
         }},
        {"data/events.json",
         [](Shape& s, const json& j) {
             if (!s.object(j, "")) return;
             s.need(j, "", "events", [&](const json& list, const std::string& w) {
                 return s.list(
                     list, w,
                     [&](const json& e, const std::string& at) {
                         if (!s.object(e, at)) return false;
                         bool ok = s.need(e, at, "number", [&](auto& v, auto& vw) { return s.whole(v, vw, 0, 1000); });
                         // These three must be there and hold some text; the four after them may
                         // be absent or empty.
                         for (const char* key : {"scene", "multi", "title"})
                             ok = ok && s.need(e, at, key, [&](auto& v, auto& vw) { return s.name(v, vw); });
                         for (const char* key : {"task", "multi_task", "button", "task_picture"})
                             ok = ok && s.may(e, at, key, [&](auto& v, auto& vw) { return s.text(v, vw); });
                         ok = ok && s.may(e, at, "background", [&](auto& v, auto& vw) { return s.whole(v, vw, 0, 1000); });
                         return ok;
                     },
                     1);
             });
             // The whole block may be left out, but once it is there both of its members are
             // required.
             s.may(j, "", "challenge", [&](const json& c, const std::string& w) {
                 return s.object(c, w) && s.need(c, w, "scene", [&](auto& v, auto& vw) { return s.name(v, vw); }) &&
                        s.need(c, w, "dresses_from", [&](auto& v, auto& vw) { return s.whole(v, vw, 1, 1000); });
             });
         }},
        {"data/emoji.json",
         [](Shape& s, const json& j) {
             if (!s.object(j, "")) return;
             // Zero is refused along with negative values, so a frame has a length above 0 and
             // lasts at most 60 seconds.
             s.need(j, "", "frame_seconds", [&](auto& v, auto& w) { return s.positive(v, w, 60); });
             for (const char* key : {"happyEmojies", "sadEmojies", "angryEmojies"})
                 s.need(j, "", key, [&](const json& list, const std::string& w) {
                     return s.list(
                         list, w,
                         [&](const json& e, const std::string& at) {
                             // Neither the three lists nor the "sprites" of an entry may be empty.
                             return s.object(e, at) &&
                                    s.need(e, at, "sprites", [&](auto& v, auto& vw) { return s.texts(v, vw, 1); });
                         },
                         1);
                 });
         }},
        {"data/opponents.json",
         [](Shape& s, const json& j) {
             if (!s.object(j, "")) return;
             for (const char* key : {"Id_Array", "Icons_Array", "Icon_ArrayRound"})
                 s.need(j, "", key, [&](auto& v, auto& w) { return textList(1)(s, v, w); });
             for (const char* key : {"CountryIcon_Array", "OtherBackbg"})
                 s.may(j, "", key, [&](auto& v, auto& w) { return s.texts(v, w); });
             s.may(j, "", "looks", [&](auto& v, auto& w) {
                 // Entries only have to be objects; their members are not looked at here.
                 return s.list(v, w, [&](auto& e, auto& at) { return s.object(e, at); });
             });
         }},
        {"data/players.json",
         [](Shape& s, const json& j) {
             if (s.object(j, "")) s.need(j, "", "MyId_Array", [&](auto& v, auto& w) { return s.texts(v, w, 1); });
         }},
        {"data/profile.json",
         [](Shape& s, const json& j) {
             if (!s.object(j, "")) return;
             for (const char* key : {"Photos", "MyProfilePhotos", "MyIcon_ArrayRound"})
                 s.need(j, "", key, [&](auto& v, auto& w) { return s.texts(v, w, 1); });
             s.may(j, "", "looks", [&](auto& v, auto& w) {
                 return s.list(v, w, [&](auto& e, auto& at) { return s.object(e, at); });
             });
         }},
        {"data/sounds.json",
         [](Shape& s, const json& j) {
             if (!s.object(j, "")) return;
             s.need(j, "", "SoundsArray", [&](auto& v, auto& w) { return s.texts(v, w, 1); });
             // Besides the required list, other keys may hold either one text or a list of texts.
             // The kind found picks the check, so a number is reported as "expected text".
             // SoundsArray passes through here a second time, which changes nothing.
             for (auto& [k, v] : j.items())
                 if (!(v.is_array() ? s.texts(v, k) : s.text(v, k))) return;
         }},
        {"data/tags.json",
         [](Shape& s, const json& j) {
             if (!s.object(j, "")) return;
             for (const char* key : {"names", "TagsImages"}) s.need(j, "", key, [&](auto& v, auto& w) { return s.texts(v, w, 1); });
         }},
        {"data/settings.json", [](Shape& s, const json& j) { s.object(j, ""); }},
        // Its wishes are read and checked against the wardrobes below (challengesFault).
        {"data/challenges.json", [](Shape& s, const json& j) { s.object(j, ""); }},
        {"data/remote-settings.json", [](Shape& s, const json& j) { s.object(j, ""); }},
        // A day's gift is paid as it stands: a whole number of coins, never below 1.
        {"data/daily_rewards.json",
         [](Shape& s, const json& j) {
             if (!s.object(j, "")) return;
             s.need(j, "", "rewards", [&](const json& list, const std::string& w) {
                 return s.list(
                     list, w,
                     [&](const json& r, const std::string& at) {
                         return s.object(r, at) && s.need(r, at, "unit", [&](auto& v, auto& vw) { return s.name(v, vw); }) &&
                                s.need(r, at, "reward", [&](auto& v, auto& vw) { return s.whole(v, vw, 1, 1000000); }) &&
                                s.may(r, at, "sprite", [&](auto& v, auto& vw) { return s.name(v, vw); }) &&
                                s.may(r, at, "opens_matches", [&](const json& v, const std::string& vw) {
                                    return s.list(v, vw, [&](const json& n, const std::string& nw) {
                                        // Match numbers count from 1 up to the number of events,
                                        // so 0 is refused. An empty list is fine.
                                        return s.whole(n, nw, 1, events::kEventCount);
                                    });
                                });
                     },
                     1);
             });
         }},
        {"data/achievements.json",
         [](Shape& s, const json& j) {
             if (!s.object(j, "")) return;
             s.need(j, "", "achievements", [&](const json& list, const std::string& w) {
                 return s.list(
                     list, w,
                     [&](const json& a, const std::string& at) {
                         if (!s.object(a, at)) return false;
                         bool ok = true;
                         for (const char* key : {"Key", "Name"})
                             ok = ok && s.need(a, at, key, [&](auto& v, auto& vw) { return s.name(v, vw); });
                         for (const char* key : {"Description", "IconIncomplete", "IconComplete"})
                             ok = ok && s.may(a, at, key, [&](auto& v, auto& vw) { return s.text(v, vw); });
                         ok = ok && s.need(a, at, "RewardPoints", [&](auto& v, auto& vw) { return s.whole(v, vw, 0, 1000000); });
                         // Unlike the points, the target may be fractional; it must be above 0.
                         return ok && s.need(a, at, "TargetProgress", [&](auto& v, auto& vw) { return s.positive(v, vw, 1e6); });
                     },
                     1);
             });
         }},
        // The palettes are checked by the reader the game itself uses.
        {"data/palettes.json",
         [](Shape& s, const json& j) {
             // The reader takes text, so the parsed document is written out again for it. Its
             // result is not needed: `why` staying empty is the sign that it found nothing wrong.
             std::string why;
             palettes::parse(j.dump(), &why);
             if (!why.empty()) s.fail("", why);
         }},
        // A delay of at most a year in all.
        {"data/reminders.json",
         [](Shape& s, const json& j) {
             if (!s.object(j, "")) return;
             s.need(j, "", "reminders", [&](const json& list, const std::string& w) {
                 // No minimum is given, so a file with an empty list of reminders is sound.
                 return s.list(list, w, [&](const json& r, const std::string& at) {
                     if (!s.object(r, at)) return false;
                     bool ok = s.need(r, at, "title", [&](auto& v, auto& vw) { return s.name(v, vw); }) &&
                               s.need(r, at, "text", [&](auto& v, auto& vw) { return s.text(v, vw); });
                     // Each part has its own cap, 366 days in that part's unit: 8784 hours, 527040
                     // minutes or 31622400 seconds. Even the largest fits a 32-bit int.
                     static const std::pair<const char*, long long> parts[] = {
                         {"days", 366}, {"hours", 366 * 24}, {"minutes", 366 * 24 * 60}, {"seconds", 366 * 24 * 3600}};
                     // `most = most` makes a copy for the lambda, because C++17 does not let a
                     // lambda capture a structured binding directly. `key` is used outside the
                     // lambda and needs no such copy.
                     for (auto& [key, most] : parts)
                         ok = ok && s.may(r, at, key, [&, most = most](auto& v, auto& vw) { return s.whole(v, vw, 0, most); });
                     return ok;
                 });
             });
         }},
    };
    return m;
}

// `why` must point to a string, since it is written without a test. A file that cannot be opened
// for another reason is also called "missing".
std::optional<json> parse(const fs::path& file, std::string* why) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        *why = "missing";
        return std::nullopt;
    }
    try {
        // An empty file ends up in the handler too, as the parser does not accept empty input.
        return json::parse(in);
    } catch (const json::parse_error& e) {
        // "[json.exception.parse_error.101] parse error at line 3, column 1: ..." without the tag.
        std::string m = e.what();
        if (auto p = m.find("] "); p != std::string::npos) m.erase(0, p + 2);
        *why = "not valid JSON (" + m + ")";
        return std::nullopt;
    }
}

// Declared early because the next two functions call checkOne on wardrobes while checkOne calls
// them. This cannot go round in circles: a wardrobe's name leads to the wardrobe rule, which calls
// neither of them.
std::string checkOne(const fs::path& assets, const std::string& name, std::optional<json>* events);

// The daily challenge's wishes, read as the game reads them and checked against the free
// wardrobe of each event, once every wardrobe is sound (one that is not has its own fault).
std::string challengesFault(const fs::path& assets, const json& file) {
    // Filled by the parse and judged only after all the offers are gathered, so a fault in the
    // wishes' own form is reported before the wardrobes are read.
    challenge::Catalogue catalogue;
    if (auto fault = challenge::parse(file, catalogue)) return *fault;
    std::vector<challenge::EventOffer> offers;
    for (const events::Event& e : events::kEvents) {
        const std::string name = "data/wardrobes/" + std::string(e.wardrobe) + ".json";
        std::string why;
        auto w = checkOne(assets, name, nullptr).empty() ? parse(assets / name, &why) : std::nullopt;
        // An empty result stands for "no fault here". The missing or broken wardrobe is reported
        // under its own name, and judging the wishes without it could blame challenges.json
        // wrongly.
        if (!w) return {};
        // The offer keeps a pointer to the entry in events::kEvents, which works because the loop
        // variable is a reference and not a copy.
        offers.push_back({&e, challenge::offerOf(*w)});
    }
    return challenge::check(catalogue, offers);
}

// The boutique's catalogue: the shape the game reads, and a picture for every entry. In the
// browser the pictures arrive in packs after the data, so only the desktop can look for them.
std::string boutiqueFault(const fs::path& assets, const json& j) {
    std::string fault;
    boutique::Catalogue c = boutique::Catalogue::fromJson(j, &fault);
    if (!fault.empty()) return fault;
    // A panel an item fits is one some event's wardrobe has (a misspelt one would hide it).
    std::set<std::string> panels;
    // Gathers the "category" of the tabs of all events' wardrobes. The set drops repeats, and a
    // tab without a category adds nothing.
    for (const events::Event& e : events::kEvents) {
        const std::string name = "data/wardrobes/" + std::string(e.wardrobe) + ".json";
        std::string why;
        auto w = checkOne(assets, name, nullptr).empty() ? parse(assets / name, &why) : std::nullopt;
        if (!w) return {};  // the wardrobe has a fault of its own
        for (const json& t : w->value("tabs", json::array()))
            if (t.is_object() && t.value("category", json()).is_string()) panels.insert(t["category"].get<std::string>());
    }
    // Comes after all wardrobes are in, since an item may fit a panel that only one event has. The
    // comparison is exact, including upper and lower case.
    for (std::size_t i = 0; i < c.entries.size(); ++i)
        for (const std::string& f : c.entries[i].fits)
            if (!panels.count(f)) return "items[" + std::to_string(i) + "].fits: no wardrobe has a panel \"" + f + "\"";
    // A garment's or accessory's colour as drawn: the daily challenge's colour wishes read it.
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
        // A palette may go without colours, while another item needs at least one. Colours that
        // are listed must be readable in both cases.
        const boutique::Entry& e = c.entries[i];
        const std::string at = "items[" + std::to_string(i) + "].colours: ";
        if (!e.isPalette() && e.colours.empty()) return at + "missing (the item's main colour, \"#rrggbb\")";
        for (const std::string& hex : e.colours)
            if (!challenge::colourWords(hex)) return at + "\"" + hex + "\" is no colour";
    }
#ifndef __EMSCRIPTEN__
    // With an error code the file test does not throw. A picture that cannot be looked up then
    // counts as not there.
    std::error_code ec;
    for (std::size_t i = 0; i < c.entries.size(); ++i)
        if (!fs::is_regular_file(assets / "pictures" / (c.entries[i].picture + ".png"), ec))
            return "items[" + std::to_string(i) + "].picture: no picture \"" + c.entries[i].picture + "\"";
#else
    (void)assets;
#endif
    return {};
}

// The fault of one file (empty when it is sound); a sound events.json is kept in `events`.
std::string checkOne(const fs::path& assets, const std::string& name, std::optional<json>* events) {
    // The steps run from general to specific: JSON that parses, then the file's shape, then its
    // ties to other files. The first fault ends the check, so later steps may rely on the earlier
    // ones.
    std::string why;
    auto j = parse(assets / name, &why);
    if (!j) return why;
    // The boutique has its own reader and no row in shapes(), so it leaves before the Shape walk.
    if (name == "data/boutique.json") return boutiqueFault(assets, *j);
    Shape s;
    // An exact name wins over the folder rule. A file that matches neither has passed once it
    // parses.
    if (auto it = shapes().find(name); it != shapes().end())
        it->second(s, *j);
    else if (name.rfind("data/wardrobes/", 0) == 0)
        wardrobe(s, *j);
    if (s.fault) return *s.fault;
    if (name == "data/challenges.json") return challengesFault(assets, *j);
    // Handed over only after its shape was found sound, so the caller may index its members
    // without testing them. `j` is not used after the move.
    if (events && name == "data/events.json") *events = std::move(j);
    return {};
}

}  // namespace

// `name` is relative to `assets`, with forward slashes. A name that is neither JSON under data/
// nor a key of shapes() gives an empty result without being opened; pictures/sprites.json gets in
// by its key. Passing nullptr leaves out the search for the events' wardrobes, which belongs to
// checkData.
std::string checkDataFile(const fs::path& assets, const std::string& name) {
    bool data = name.rfind("data/", 0) == 0 && fs::path(name).extension() == ".json";
    if (!data && !shapes().count(name)) return {};
    std::string why = checkOne(assets, name, nullptr);
    return why.empty() ? why : (assets / name).string() + ": " + why;
}

// Gives at most one line for a file from the main loop, since checkOne stops at its first fault.
// An empty result means nothing was found.
std::vector<std::string> checkData(const fs::path& assets) {
    std::vector<std::string> broken;
    auto report = [&](const fs::path& file, const std::string& why) { broken.push_back(file.string() + ": " + why); };

    // Every JSON file under data/, in a stable order, plus the ones that must be there.
    std::vector<std::string> files;
    // Keeps the directory walk from throwing. An error ends the loop and is still held here when
    // it is reported below.
    std::error_code ec;
    // generic_string() writes forward slashes on any platform, which the lookups by name in
    // checkOne depend on.
    for (auto it = fs::recursive_directory_iterator(assets / "data", ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->path().extension() == ".json") files.push_back(fs::relative(it->path(), assets).generic_string());
    if (ec) report(assets / "data", "cannot be read (" + ec.message() + ")");
    // Named by hand because shapes() has no row for it. Together with the keys added next, it
    // makes an absent file show up as "missing" instead of being passed over.
    std::vector<std::string> needed = {"data/boutique.json"};
    for (auto& [name, check] : shapes()) needed.push_back(name);
    // Adds just the names the walk did not find, so no file is checked and reported twice.
    for (const std::string& name : needed)
        if (std::find(files.begin(), files.end(), name) == files.end()) files.push_back(name);
    // The order in which a directory is walked is not specified; sorting gives the same report for
    // the same files.
    std::sort(files.begin(), files.end());

    // Stays unset when events.json is missing or has a fault, and the search for wardrobes below
    // is then skipped.
    std::optional<json> events;
    for (const std::string& name : files)
        if (std::string why = checkOne(assets, name, &events); !why.empty()) report(assets / name, why);
    // Each event is dressed from its own wardrobe.
    if (events)
        for (auto& e : (*events)["events"]) {
            // Built from the event's scene name: a scene "Example" calls for
            // data/wardrobes/Example.json. Indexing without tests is allowed because checkOne has
            // already made sure of the list and of each "scene".
            fs::path w = assets / "data" / "wardrobes" / (e["scene"].get<std::string>() + ".json");
            // Looks for presence alone, as the contents of the wardrobes that exist were checked
            // in the loop above.
            if (!fs::exists(w, ec)) report(w, "missing (the wardrobe of event " + e["scene"].get<std::string>() + ")");
        }
    return broken;
}

}  // namespace ui
