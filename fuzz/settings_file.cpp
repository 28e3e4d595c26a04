// A settings.json or remote-settings.json in the data folder: any bytes. Read or refused with a
// log line, and every value read with its type checked; never a crash or an exception.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "game/state/Settings.h"
#include "platform/DataFolder.h"
#include "platform/RemoteSettings.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("fs-fuzz-settings-" + std::to_string(::getpid()));
        fs::create_directories(d);
        platform::DataFolder::set(d);
        eng::Assets::setDir(d);  // no shipped files: only the fuzzed one is read
        eng::Log::setEnabled(false);
        return d;
    }();
    for (const char* name : {"settings.json", "remote-settings.json"})
        std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    Settings::ReloadForTests();
    platform::RemoteSettings::ReloadForTests();
    for (const char* key : {"timeOut", "showAds", "PingAddress", "updateCounter", "a", ""}) {
        Settings::Get(key);
        Settings::Number(key, 1, 0, 10);
        Settings::Flag(key, false);
        platform::RemoteSettings::GetBool(key, false);
        platform::RemoteSettings::GetInt(key, 0);
        platform::RemoteSettings::GetString(key, "");
    }
    return 0;
}
