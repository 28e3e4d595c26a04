#pragma once
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class PermissionResult { Granted, Denied, ShouldAsk };

// Runtime permissions by their phone name ("android.permission.WRITE_EXTERNAL_STORAGE").
class Permissions {
public:
    virtual ~Permissions() = default;
    virtual PermissionResult request(const std::string& permission) = 0;

    static Permissions& current();  // the desktop answers unless set
    static void set(std::unique_ptr<Permissions> permissions);
};

// A desktop asks nobody: storage is granted when the gallery's album of this game can be made
// and written, and denied otherwise (with a log line saying why). Anything else is granted.
class DesktopPermissions : public Permissions {
public:
    PermissionResult request(const std::string& permission) override;
};

// Gives a fixed answer and remembers what was asked.
class FixedPermissions : public Permissions {
public:
    explicit FixedPermissions(PermissionResult answer) : answer(answer) {}
    PermissionResult request(const std::string& permission) override {
        asked.push_back(permission);
        return answer;
    }
    PermissionResult answer;
    std::vector<std::string> asked;
};

inline constexpr const char* kWriteStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";
// The gallery album of this game: its display name + " Captures".
std::string captureAlbum();

}  // namespace platform
