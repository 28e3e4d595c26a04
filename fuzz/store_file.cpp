// A store file of any bytes: read or set aside, never a crash; a fresh store is then usable.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/lookbook/LookbookStore.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The process id in the name keeps fuzzers running side by side out of each other's files.
    static const fs::path dir = fs::temp_directory_path() / ("fs-fuzz-store-" + std::to_string(::getpid()));
    static bool quiet = (eng::Log::setEnabled(false), true);
    (void)quiet;
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "prefs.sqlite3";
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before Prefs opens the file.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    eng::Prefs::open(file);
    eng::Prefs::getInt("TotalCoins");
    eng::Prefs::getString("MyId");
    eng::Prefs::setInt("TotalCoins", 5);
    {
        // Opens the same file while Prefs still has it open; the block destroys this store before
        // Prefs closes.
        lookbook::LookbookStore looks(file);
        looks.list("CollegeEvent");
        looks.save("CollegeEvent", "Fuzz", "look1");
    }
    eng::Prefs::close();
    eng::Prefs::openInMemory();
    return 0;
}
