#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Handle.h"

namespace eng {
class Button;
class Object;
}  // namespace eng

namespace platform {

struct ShareRequest {
    std::string subject;
    std::string text;
    std::vector<std::filesystem::path> files;
};

// The system's share sheet: offers the text and files to whatever the player picks.
// Returns at once, with no result.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void share(const ShareRequest& request) = 0;

    static ShareSheet& current();  // the desktop panel unless set
    static void set(std::unique_ptr<ShareSheet> sheet);
};

// The desktop share sheet: a panel over the game (a system overlay, so never in a picture)
// with the picture, the text and three ways out that keep everything on this machine:
// "Open picture" (the desktop's viewer through the URL opener), "Show in folder" and
// "Copy text" (the clipboard).
class DesktopShareSheet : public ShareSheet {
public:
    DesktopShareSheet() = default;
    DesktopShareSheet(const DesktopShareSheet&) = delete;
    DesktopShareSheet& operator=(const DesktopShareSheet&) = delete;
    ~DesktopShareSheet() override;
    void share(const ShareRequest& request) override;

    // Runs once on each new panel with its close button: the game hangs its back-key handling
    // on it there (the platform knows nothing of the game).
    static inline std::function<void(eng::Object* panel, eng::Button* close)> decoratePanel;

    const ShareRequest& showing() const { return request_; }
    void openPicture();
    void showInFolder();
    void copyText();
    void close();

private:
    void build();
    void loadPicture(std::filesystem::path file);

    ShareRequest request_;
    eng::Handle<eng::Object> view_;
    std::thread decoder_;
    std::shared_ptr<int> generation_ = std::make_shared<int>(0);  // the picture still wanted
};

class RecordingShareSheet : public ShareSheet {
public:
    void share(const ShareRequest& request) override { shared.push_back(request); }
    std::vector<ShareRequest> shared;
};

// A file:// address for a local path, each byte outside letters, digits, "-._~/" escaped.
std::string fileUrl(const std::filesystem::path& path);

}  // namespace platform
