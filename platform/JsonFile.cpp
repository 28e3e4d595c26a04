/*
 * Turns a settings file into a JSON object or nothing, and logs why it was turned down, so a
 * caller needs no error handling of its own.
 */
#include "platform/JsonFile.h"

#include "engine/core/Log.h"
#include "engine/core/OutsideJson.h"

namespace platform {

std::optional<nlohmann::json> readJsonObject(const std::filesystem::path& file, bool missingIsNormal) {
    // An empty path counts as no file and is not logged, whatever missingIsNormal says.
    if (file.empty()) return std::nullopt;
    std::string why;
    auto j = eng::readOutsideJson(file, eng::kMaxSettingsBytes, &why);
    if (!j) {
        if (why == "missing") {
            if (!missingIsNormal) eng::Log::line("settings file " + file.string() + " is missing; using defaults");
        } else if (why == "cannot be read") {
            eng::Log::line("settings file " + file.string() + " cannot be read; using defaults");
        } else {
            eng::Log::line("settings file " + file.string() + " is " + why + "; ignoring it");
        }
        return std::nullopt;
    }
    // Valid JSON of another kind, such as [1, 2], gets this far and is turned away here.
    if (!j->is_object()) {
        eng::Log::line("settings file " + file.string() + " is not a JSON object; ignoring it");
        return std::nullopt;
    }
    return j;
}

}  // namespace platform
