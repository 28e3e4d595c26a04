#include "platform/Permissions.h"

#include "engine/core/Log.h"
#include "platform/App.h"
#include "platform/Gallery.h"

namespace platform {
namespace {
std::unique_ptr<Permissions>& slot() {
    static std::unique_ptr<Permissions> p;
    return p;
}
}  // namespace

std::string captureAlbum() { return std::string(App::displayName()) + " Captures"; }

Permissions& Permissions::current() {
    auto& p = slot();
    if (!p) p = std::make_unique<DesktopPermissions>();
    return *p;
}

void Permissions::set(std::unique_ptr<Permissions> permissions) { slot() = std::move(permissions); }

PermissionResult DesktopPermissions::request(const std::string& permission) {
    if (permission != kWriteStoragePermission) return PermissionResult::Granted;
    std::string why;
    if (Gallery::current().albumWritable(captureAlbum(), &why)) return PermissionResult::Granted;
    eng::Log::line("storage permission denied: " + why);
    return PermissionResult::Denied;
}

}  // namespace platform
