#pragma once
#include <string>
#include <string_view>

namespace platform {

// The remote-settings service. A desktop has none, so what it would serve is shipped as
// assets/data/remote-settings.json; a file of the same name in the data folder stands for a
// different answer of the service and replaces the shipped one as a whole (so a key can be
// made to go missing). A key that is missing, or of the wrong type, reads as the caller's
// default, as with the real service.
class RemoteSettings {
public:
    static bool Has(std::string_view key);
    static bool GetBool(std::string_view key, bool fallback);
    static int GetInt(std::string_view key, int fallback);
    static std::string GetString(std::string_view key, std::string_view fallback);

    static void ReloadForTests();
    // Serves exactly this JSON object until the next reload.
    static void SetForTests(std::string_view jsonObject);
};

}  // namespace platform
