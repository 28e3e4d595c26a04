/*
 * Turns the text of an automation script into a list of steps, plus a message for each line that
 * is malformed. loadScript() reads a file and passes its text to parseScript(), which takes it
 * line by line: splitWords() cuts a line into words, and LineParser fills one step from them.
 * Inside the parser an empty string means success and other text is the reason for failure. A bad
 * line adds no step but does not stop the reading, so one run reports the faults of the whole
 * script, and a result can hold steps and errors together.
 */
#include "engine/automation/Script.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

namespace eng::automation {

// Splits at blanks, takes quoted text as one word and drops a comment: tap "Main Menu" # go gives
// tap and Main Menu. It fails only on a quote left open, and `words` then holds what came before
// it. `error` may be null.
bool splitWords(std::string_view line, std::vector<std::string>& words, std::string* error) {
    words.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // This also ends a line straight after a bare word, so Play#x reads as Play. Inside quotes
        // the character is ordinary text.
        if (c == '#') break;
        std::string word;
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char q = line[i];
                // Only an escaped quote and an escaped backslash are special. A backslash before
                // another character stays as typed, so "C:\dir" needs no doubling.
                if (q == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                    word += line[i + 1];
                    i += 2;
                    continue;
                }
                if (q == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                word += q;
                ++i;
            }
            if (!closed) {
                if (error) *error = "unterminated quote";
                return false;
            }
            // A quoted word ends at its closing quote; "a"b is two words, which the arity
            // check then reports.
        } else {
            // The first character is already known not to be a blank, a hash or a quote, so at
            // least one is consumed and the outer loop moves on. Backslashes have no special
            // meaning in a bare word.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#' &&
                   line[i] != '"')
                word += line[i++];
        }
        // An empty pair of quotes still adds a word, so an empty argument differs from a missing
        // one.
        words.push_back(std::move(word));
    }
    return true;
}

// The whole word must be the number: 12x fails because reading stops before the end, although
// `out` has already been set to 12. Callers must not use `out` after a false return. A number too
// large for the type fails as well.
bool parseInt(std::string_view s, long long& out) {
    if (s.empty()) return false;
    const char* b = s.data();
    const char* e = s.data() + s.size();
    // from_chars does not accept a leading plus sign, so it is skipped here.
    if (*b == '+') ++b;
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e && b != e;
}

bool parseReal(std::string_view s, double& out) {
    // Decimal only: [+-]digits[.digits][e[+-]digits]. strtod alone would also take
    // hexadecimal ("0x10" as 16), "inf" and "nan".
    auto digits = [&](std::size_t& i) {
        std::size_t from = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        return i - from;
    };
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t mantissa = digits(i);
    if (i < s.size() && s[i] == '.') mantissa += digits(++i);
    // Digits on both sides of the point are counted together, so "5." and ".5" pass while "."
    // alone does not.
    if (mantissa == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (digits(i) == 0) return false;
    }
    if (i != s.size()) return false;
    // strtod needs a terminated string, which a view does not promise.
    std::string copy(s);
    // strtod leaves errno alone on success, so an old ERANGE would otherwise be taken for this
    // call's result.
    errno = 0;
    out = std::strtod(copy.c_str(), nullptr);
    // Overflow is refused; underflow reads as the nearest tiny number, which is what was meant.
    if (errno == ERANGE && std::fabs(out) > 1) return false;
    return std::isfinite(out);
}

namespace {

struct KeyName {
    const char* name;
    Key key;
};
// Serves both directions, for keyFromName() and keyName(). The message in LineParser::key() lists
// the same names by hand, so a key added here has to be added there too.
constexpr KeyName kKeys[] = {{"back", Key::Back},   {"space", Key::Space}, {"a", Key::A},
                             {"s", Key::S},         {"enter", Key::Enter}, {"left", Key::Left},
                             {"right", Key::Right}, {"up", Key::Up},       {"down", Key::Down},
                             {"undo", Key::Undo},   {"redo", Key::Redo},   {"backspace", Key::Backspace},
                             {"paste", Key::Paste}, {"save", Key::Save},
                             {"copy", Key::Copy},   {"open", Key::Open},
                             {"r", Key::R},         {"t", Key::T},         {"l", Key::L},
                             {"w", Key::W}};

using Verb = Step::Verb;

// Fills `step` from the words after the verb, or returns the reason the line is malformed.
class LineParser {
public:
    // Both are held by reference, so the words and the step must outlive the parser.
    LineParser(const std::vector<std::string>& w, Step& s) : w_(w), s_(s) {}

    // Needs at least one word; parseScript() passes over empty lines. After a failure the step may
    // be partly filled, which does no harm because parseScript() then drops it.
    std::string parse() {
        const std::string& verb = w_[0];
        if (verb == "seed") return one("seed N", [&] { return seed(w_[1]); });
        if (verb == "load") return one("load SCENE", [&] { return named(Verb::Load, w_[1]); });
        if (verb == "frames") return one("frames N", [&] { return frames(w_[1]); });
        if (verb == "wait") return one("wait SECONDS", [&] { return wait(w_[1], Verb::Wait); });
        if (verb == "play") return one("play SECONDS", [&] { return wait(w_[1], Verb::Play); });
        if (verb == "tap") return one("tap NAME-OR-PATH", [&] { return named(Verb::Tap, w_[1]); });
        if (verb == "key") return one("key back|space|a|s", [&] { return key(w_[1]); });
        if (verb == "app") return one("app focus-lost|focus-gained|minimised|restored|background|foreground|quitting",
                                      [&]() -> std::string {
                                          if (!appEventFromName(w_[1], s_.app))
                                              return "unknown app event \"" + w_[1] +
                                                     "\" (app focus-lost|focus-gained|minimised|restored|"
                                                     "background|foreground|quitting)";
                                          s_.verb = Verb::App;
                                          return {};
                                      });
        if (verb == "call") return call();
        if (verb == "set") return set();
        if (verb == "expect") return expect();
        if (verb == "clear") return one("clear log", [&]() -> std::string {
                if (w_[1] != "log") return "unknown thing to clear \"" + w_[1] + "\" (clear log)";
                s_.verb = Verb::ClearLog;
                return {};
            });
        if (verb == "screenshot") return one("screenshot FILE.png", [&]() -> std::string {
                const std::string& f = w_[1];
                // The length check requires at least one character before the extension and keeps
                // the subtraction from wrapping on short names. The comparison is case-sensitive,
                // so A.PNG is refused.
                if (f.size() < 5 || f.compare(f.size() - 4, 4, ".png") != 0)
                    return "screenshot needs a .png file name, got \"" + f + "\"";
                return named(Verb::Screenshot, f);
            });
        if (verb == "dump") return one("dump FILE.json", [&] { return named(Verb::Dump, w_[1]); });
        return "unknown verb \"" + verb + "\"";
    }

    // "N" or "MIN..MAX", each end read by `parse`; the reason the word is malformed, or empty.
    // `leadingDots`: a word that starts with ".." is read as one value.
    template <class T>
    std::string valueOrRange(const std::string& v, bool (*parse)(std::string_view, T&), T& lo, T& hi, bool leadingDots,
                             const char* notValue, const char* notRange) {
        // For "3..7" the dots are at 1, giving lo = 3, hi = 7 and the range flag. A single 3 sets
        // both ends to 3 and leaves the flag as it was. The split is made at the first pair of
        // dots, so as real numbers "0...5" reads as 0 to 0.5. For a word such as "..5",
        // `leadingDots` only changes which message is given.
        auto dots = v.find("..");
        if (dots == std::string::npos || (leadingDots && dots == 0)) {
            if (!parse(v, lo)) return "\"" + v + "\" " + notValue;
            hi = lo;
            return {};
        }
        if (!parse(std::string_view(v).substr(0, dots), lo) || !parse(std::string_view(v).substr(dots + 2), hi))
            return "\"" + v + "\" " + notRange;
        // Equal ends are allowed: "4..4" is a range that holds one value.
        if (lo > hi) return "empty range \"" + v + "\" (MIN is above MAX)";
        s_.range = true;
        return {};
    }

private:
    // Checks the argument count (words after the verb) against a usage line.
    std::string arity(std::size_t min, std::size_t max, const char* usage) const {
        // Word 0 is the verb and is not counted.
        std::size_t n = w_.size() - 1;
        if (n < min) return std::string("missing argument (") + usage + ")";
        if (n > max) return std::string("too many arguments (") + usage + ")";
        return {};
    }
    // The count is checked before `f` runs, so the callbacks can read w_[1] freely.
    template <class F>
    std::string one(const char* usage, F f) {
        if (auto e = arity(1, 1, usage); !e.empty()) return e;
        return f();
    }
    // The name can be empty when the script has an empty pair of quotes in its place.
    std::string named(Verb v, const std::string& name) {
        if (name.empty()) return "empty name";
        s_.verb = v;
        s_.name = name;
        return {};
    }
    std::string seed(const std::string& a) {
        long long v = 0;
        // Negative numbers are refused before the cast below, which would turn -1 into a huge
        // unsigned seed.
        if (!parseInt(a, v) || v < 0) return "\"" + a + "\" is not a whole number of zero or more (seed N)";
        s_.verb = Verb::Seed;
        s_.seed = std::uint64_t(v);
        return {};
    }
    std::string frames(const std::string& a) {
        long long v = 0;
        if (!parseInt(a, v)) return "\"" + a + "\" is not a whole number (frames N)";
        if (v < 0) return "frames cannot be negative";
        if (v > kMaxFrames) return "frames beyond a day of game time (at most " + std::to_string(kMaxFrames) + ")";
        s_.verb = Verb::Frames;
        s_.count = v;
        return {};
    }
    // Shared by two verbs that differ only in the verb stored and the word used in messages.
    std::string wait(const std::string& a, Verb verb) {
        const std::string name = verb == Verb::Play ? "play" : "wait";
        double v = 0;
        if (!parseReal(a, v)) return "\"" + a + "\" is not a number of seconds (" + name + " SECONDS)";
        if (v < 0) return name + " cannot be negative";
        if (v > kMaxSeconds)
            return name + " beyond a day of game time (at most " + std::to_string(int(kMaxSeconds)) + " s)";
        s_.verb = verb;
        s_.seconds = v;
        return {};
    }
    std::string key(const std::string& a) {
        // keyFromName() stores the key in the step itself when it succeeds.
        if (!keyFromName(a, s_.key)) return "unknown key \"" + a + "\" (key back|space|a|s|enter|left|right|up|down|undo|redo|backspace|paste|save|copy|open|r|t|l|w)";
        s_.verb = Verb::Key;
        return {};
    }
    // The split is at the first dot: Shop.buy gives the name Shop and the operation buy, while
    // A.B.c gives A and B.c. Both sides must have text.
    std::string call() {
        if (auto e = arity(1, 2, "call CLASS.OPERATION [ARG]"); !e.empty()) return e;
        const std::string& target = w_[1];
        auto dot = target.find('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 == target.size())
            return "\"" + target + "\" is not CLASS.OPERATION";
        s_.verb = Verb::Call;
        s_.name = target.substr(0, dot);
        s_.op = target.substr(dot + 1);
        // The argument becomes an int if it reads as one and fits, and stays a string otherwise,
        // so 3000000000 is passed as text. Quotes are gone by this point, so "3" in quotes is
        // passed as an int too.
        if (w_.size() == 3) {
            long long v = 0;
            if (parseInt(w_[2], v) && v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                s_.arg = int(v);
            else
                s_.arg = w_[2];
        }
        return {};
    }
    std::string set() {
        const char* usage = "set int|float|string KEY VALUE";
        if (auto e = arity(3, 3, usage); !e.empty()) return e;
        const std::string &kind = w_[1], &value = w_[3];
        s_.name = w_[2];
        if (s_.name.empty()) return "empty key";
        if (kind == "int") {
            s_.verb = Verb::SetInt;
            // Parsed into the wide field first, so that a value such as 3000000000 is read whole
            // and then refused by the 32-bit limits.
            if (!parseInt(value, s_.lo) || s_.lo < std::numeric_limits<std::int32_t>::min() ||
                s_.lo > std::numeric_limits<std::int32_t>::max())
                return "\"" + value + "\" is not a 32-bit whole number (set int KEY N)";
            return {};
        }
        if (kind == "float") {
            s_.verb = Verb::SetFloat;
            if (!parseReal(value, s_.real)) return "\"" + value + "\" is not a number (set float KEY X)";
            // The store keeps 32-bit floats.
            if (std::fabs(s_.real) > double(std::numeric_limits<float>::max()))
                return "\"" + value + "\" is beyond the range of a stored float (set float KEY X)";
            return {};
        }
        // The text is taken as it stands, and unlike the key it may be empty.
        if (kind == "string") {
            s_.verb = Verb::SetString;
            s_.value = value;
            return {};
        }
        return "unknown kind \"" + kind + "\" (" + usage + ")";
    }
    std::string expect() {
        // This check comes first because w_[1] is read next and arityAfter() subtracts two from
        // the word count.
        if (w_.size() < 2) return "missing argument (expect scene|active|text|int|float|string|log ...)";
        const std::string& what = w_[1];
        // Shift so that the helpers see the words after "expect WHAT".
        auto args = [&](std::size_t n, const char* usage) { return arityAfter(n, usage); };
        if (what == "scene") {
            if (auto e = args(1, "expect scene NAME"); !e.empty()) return e;
            return named(Verb::ExpectScene, w_[2]);
        }
        if (what == "active") {
            if (auto e = args(2, "expect active NAME-OR-PATH yes|no"); !e.empty()) return e;
            if (w_[3] != "yes" && w_[3] != "no") return "\"" + w_[3] + "\" is not yes or no";
            // `yes` is stored first; named() then checks the name and sets the verb, so its result
            // is the result of the whole line.
            s_.yes = w_[3] == "yes";
            return named(Verb::ExpectActive, w_[2]);
        }
        if (what == "text") {
            if (auto e = args(2, "expect text NAME-OR-PATH \"TEXT\""); !e.empty()) return e;
            s_.value = w_[3];
            return named(Verb::ExpectText, w_[2]);
        }
        if (what == "int") {
            if (auto e = args(2, "expect int KEY N|MIN..MAX"); !e.empty()) return e;
            const std::string& v = w_[3];
            // expect int coins 3..7 stores 3 and 7 with the range flag set, and expect int coins 5
            // stores 5 in both ends.
            if (auto e = valueOrRange<long long>(v, parseInt, s_.lo, s_.hi, false,
                                                 "is not a whole number or MIN..MAX (expect int KEY N|MIN..MAX)",
                                                 "is not a range MIN..MAX of whole numbers");
                !e.empty())
                return e;
            return named(Verb::ExpectInt, w_[2]);
        }
        if (what == "float") {
            if (auto e = args(2, "expect float KEY X"); !e.empty()) return e;
            const std::string& v = w_[3];
            if (auto e = valueOrRange<double>(v, parseReal, s_.real, s_.realHi, true,
                                              "is not a number (expect float KEY X)",
                                              "is not a range MIN..MAX of numbers");
                !e.empty())
                return e;
            return named(Verb::ExpectFloat, w_[2]);
        }
        if (what == "string") {
            if (auto e = args(2, "expect string KEY \"TEXT\""); !e.empty()) return e;
            s_.value = w_[3];
            return named(Verb::ExpectString, w_[2]);
        }
        // A log expectation has no name to check, so the verb is set here and not through named().
        if (what == "log") {
            if (auto e = args(1, "expect log \"TEXT\""); !e.empty()) return e;
            s_.verb = Verb::ExpectLog;
            s_.value = w_[2];
            return {};
        }
        return "unknown expectation \"" + what + "\" (expect scene|active|text|int|float|string|log)";
    }
    // Counts the words after the first two, so expect scene NAME has one.
    std::string arityAfter(std::size_t n, const char* usage) const {
        std::size_t have = w_.size() - 2;
        if (have < n) return std::string("missing argument (") + usage + ")";
        if (have > n) return std::string("too many arguments (") + usage + ")";
        return {};
    }

    const std::vector<std::string>& w_;
    Step& s_;
};

std::string trimmed(std::string_view line) {
    // The line as written for messages: without its comment and surrounding blanks.
    std::size_t end = line.size();
    bool quoted = false;
    // Follows the same quoting rules as splitWords(), so a hash inside quotes is kept: tap "A #1"
    // # go becomes tap "A #1". An escaped character is skipped so that \" does not end the quoted
    // part.
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && quoted && i + 1 < line.size()) {
            ++i;
            continue;
        }
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == '#' && !quoted) {
            end = i;
            break;
        }
    }
    std::string_view s = line.substr(0, end);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return std::string(s);
}

}  // namespace

// Names must match exactly, including case; `out` is left untouched when none does.
bool keyFromName(std::string_view name, Key& out) {
    for (auto& k : kKeys)
        if (name == k.name) {
            out = k.key;
            return true;
        }
    return false;
}

// Returns a string that lives as long as the program, so the caller does not free it. A key that
// is not in the table gives "other".
const char* keyName(Key k) {
    for (auto& n : kKeys)
        if (n.key == k) return n.name;
    return "other";
}

long long framesForSeconds(double seconds) {
    // Written as a negated comparison so that NaN gives 0 as well as zero and negative times.
    if (!(seconds > 0)) return 0;
    // Rounds up to whole frames at 60 per second, after taking off 0.0001 s so that a tiny excess
    // does not cost a frame: 0.02 s gives 2 frames, and 0.50005 s gives 30, not 31.
    return std::max(0LL, (long long)std::ceil((seconds - 1e-4) * 60.0));
}

ParseResult parseScript(std::string_view source, std::string file) {
    ParseResult r;
    r.script.file = file;
    int lineNo = 0;
    std::size_t pos = 0;
    std::vector<std::string> words;
    // After a final newline `pos` equals the size, which is read as one more empty line and adds
    // nothing. The loop ends at the line with no newline after it.
    while (pos <= source.size()) {
        std::size_t nl = source.find('\n', pos);
        std::string_view line = source.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        // Blank and comment lines are counted too, so the numbers in messages match the file as
        // seen in an editor.
        ++lineNo;
        std::string err;
        auto fail = [&](const std::string& why) { r.errors.push_back(file + ":" + std::to_string(lineNo) + ": " + why); };
        if (!splitWords(line, words, &err)) {
            fail(err);
        } else if (!words.empty()) {
            // A new step for every line keeps values from an earlier line out of this one.
            Step s;
            s.line = lineNo;
            s.text = trimmed(line);
            std::string why = LineParser(words, s).parse();
            if (why.empty())
                r.script.steps.push_back(std::move(s));
            else
                fail(why);
        }
        if (nl == std::string_view::npos) break;
        pos = nl + 1;
    }
    return r;
}

// `path` is what gets opened, while `file` is only the name shown in messages and stored in the
// script. Failure to open is reported as an error in the result.
ParseResult loadScript(const std::filesystem::path& path, std::string file) {
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    // On some platforms a directory opens like a file and fails only on reading, so it is tested
    // for separately. The error code overload keeps that test from throwing.
    if (!in || std::filesystem::is_directory(path, ec)) {
        ParseResult r;
        r.script.file = file;
        r.errors.push_back(file + ": cannot open");
        return r;
    }
    // A script is a few hundred lines; what reads on without end (/dev/zero, a pipe) stops here.
    std::string text;
    char chunk[65536];
    // The last read usually comes up short and puts the stream in a failed state, so the loop goes
    // by the byte count: a file of 100000 bytes arrives as 65536, then 34464, then 0. The text can
    // pass the limit by one chunk at most.
    while (text.size() <= kMaxScriptBytes && in.read(chunk, sizeof chunk).gcount() > 0)
        text.append(chunk, std::size_t(in.gcount()));
    // A text of exactly the limit is still accepted.
    if (text.size() > kMaxScriptBytes) {
        ParseResult r;
        r.script.file = file;
        r.errors.push_back(file + ": larger than " + std::to_string(kMaxScriptBytes / (1024 * 1024)) + " MB; not a script");
        return r;
    }
    return parseScript(text, std::move(file));
}

}  // namespace eng::automation
