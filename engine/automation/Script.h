#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AppState.h"
#include "engine/core/Input.h"
#include "engine/core/Ops.h"

namespace eng::automation {

// One line of a script, checked and converted when the file is read, so that a malformed
// line is reported before anything runs.
struct Step {
    enum class Verb {
        Seed,
        Load,
        Frames,
        Wait,
        Play,
        Tap,
        Key,
        App,
        Call,
        SetInt,
        SetFloat,
        SetString,
        ExpectScene,
        ExpectActive,
        ExpectText,
        ExpectInt,
        ExpectFloat,
        ExpectString,
        ExpectLog,
        ClearLog,
        Screenshot,
        Dump,
    };
    Verb verb = Verb::Frames;
    int line = 0;
    std::string text;    // the line as written, without its comment
    std::string name;    // scene, object, class, preference key or file
    std::string op;      // call: the operation
    std::string value;   // text / string values
    OpArg arg;           // call: int when it reads as one, else a string
    std::uint64_t seed = 0;
    long long count = 0;  // frames
    double seconds = 0;   // wait, play
    Key key = Key::Other;
    AppEvent app = AppEvent::FocusLost;
    bool yes = true;      // expect active
    long long lo = 0, hi = 0;  // expect int (lo == hi for one value)
    bool range = false;
    double real = 0, realHi = 0;  // set float / expect float
};

struct Script {
    std::string file;  // as named on the command line; used in every message
    std::vector<Step> steps;
};

struct ParseResult {
    Script script;
    std::vector<std::string> errors;  // "FILE:LINE: reason", one per malformed line
    bool ok() const { return errors.empty(); }
};

// Splits a line into words; double quotes hold spaces (\" and \\ inside them), and `#`
// outside quotes starts a comment. False with `error` set on an unterminated quote.
bool splitWords(std::string_view line, std::vector<std::string>& words, std::string* error);

ParseResult parseScript(std::string_view source, std::string file);
// A script file larger than this is refused before it is read on.
constexpr std::size_t kMaxScriptBytes = 16 * 1024 * 1024;
// Reads and parses a file; a file that cannot be read gives "FILE: cannot open".
ParseResult loadScript(const std::filesystem::path& path, std::string file);

// Names the script uses for keys.
bool keyFromName(std::string_view name, Key& out);
const char* keyName(Key k);

// The longest a step may run: a day of game time. A longer one is a slip of the pen, and
// would run for ever in practice.
inline constexpr long long kMaxFrames = 24LL * 60 * 60 * 60;
inline constexpr double kMaxSeconds = 24.0 * 60 * 60;

// Frames that `wait seconds` runs at 1/60 s a frame: just enough to cover the time, with a
// tenth of a millisecond of slack so that "wait 1" is 60 frames and "wait 0.0167" one.
long long framesForSeconds(double seconds);

// A whole number as written (no sign games, no trailing junk).
bool parseInt(std::string_view s, long long& out);
// A finite decimal number (no hexadecimal, no "inf" or "nan", nothing out of a double's range).
bool parseReal(std::string_view s, double& out);

}  // namespace eng::automation
