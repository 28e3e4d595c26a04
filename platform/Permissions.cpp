/*
 * Answers permission requests without a prompt: the storage permission depends on whether the
 * gallery reports this game's capture album as writable, and other names are granted straight
 * away.
 */
#include "platform/Permissions.h"

#include "engine/core/Log.h"
#include "platform/App.h"
#include "platform/Gallery.h"
#include "platform/Service.h"

namespace platform {
std::string captureAlbum() { return std::string(App::displayName()) + " Captures"; }

Permissions& Permissions::current() { return currentService<Permissions, DesktopPermissions>(); }

void Permissions::set(std::unique_ptr<Permissions> permissions) { setService(std::move(permissions)); }

PermissionResult DesktopPermissions::request(const std::string& permission) {
    if (permission != kWriteStoragePermission) return PermissionResult::Granted;
    std::string why;
    // Checked afresh on each request, so the answer can change while the game runs.
    if (Gallery::current().albumWritable(captureAlbum(), &why)) return PermissionResult::Granted;
    eng::Log::line("storage permission denied: " + why);
    return PermissionResult::Denied;
}

}  // namespace platform
