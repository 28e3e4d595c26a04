#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"

namespace eng {
class Object;
}  // namespace eng

namespace platform {

enum class ToastLength { Short, Long };

// A short message over the game that goes by itself. Messages asked for while one shows wait
// their turn.
//
//   platform::Toast::show("Image Save To Gallery");                  // long, about 3.5 s
//   platform::Toast::show("Copied", platform::ToastLength::Short);  // about 2 s
class Toast {
public:
    virtual ~Toast() = default;
    virtual void post(const std::string& message, ToastLength length) = 0;

    static void show(const std::string& message, ToastLength length = ToastLength::Long);
    static Toast& current();                       // the desktop toast unless one was set
    static void set(std::unique_ptr<Toast> toast);  // tests install a RecordingToast
    static float seconds(ToastLength length);       // how long a message stays up
};

// The desktop toast: a dark rounded label near the bottom of the screen, drawn above every
// scene as a system overlay (so a screenshot of the game never holds it). Time runs on the
// real clock: a paused game does not hold a toast.
class DesktopToast : public Toast {
public:
    DesktopToast() = default;
    DesktopToast(const DesktopToast&) = delete;
    DesktopToast& operator=(const DesktopToast&) = delete;
    ~DesktopToast() override;
    void post(const std::string& message, ToastLength length) override;

    // What shows now ("" when nothing) and how many wait; for tests and the view.
    std::string showing() const;
    std::size_t waiting() const { return queue_.size(); }
    // The view's step: `dt` seconds of real time have passed.
    void advance(float dt);

private:
    struct Item {
        std::string message;
        float seconds;
    };
    void ensureView();
    void present();

    std::deque<Item> queue_;
    std::string current_;
    float left_ = 0;    // seconds the current message still shows
    float total_ = 0;   // seconds it shows in all
    eng::Handle<eng::Object> view_;
};

// Records messages instead of showing them.
class RecordingToast : public Toast {
public:
    struct Shown {
        std::string message;
        ToastLength length;
    };
    void post(const std::string& message, ToastLength length) override { shown.push_back({message, length}); }
    bool saw(const std::string& message) const;
    std::vector<Shown> shown;
};

}  // namespace platform
