/*
 * Keeps one process-wide path in a function-local static, built on first use.
 */
#include "platform/DataFolder.h"

namespace platform {
namespace {
std::filesystem::path& folder() {
    static std::filesystem::path p;
    return p;
}
}  // namespace

void DataFolder::set(std::filesystem::path dir) { folder() = std::move(dir); }
const std::filesystem::path& DataFolder::path() { return folder(); }
std::filesystem::path DataFolder::file(const std::filesystem::path& name) {
    // A bare `name` would resolve against the working directory, so an unset folder gives an empty
    // path.
    return isSet() ? folder() / name : std::filesystem::path{};
}

}  // namespace platform
