#pragma once
// A one-line text field: while its object is active it takes the typing (UTF-8 through the
// system's text input, so a phone shows its keyboard), Backspace takes off the last character,
// Ctrl+V pastes, Enter submits. Other keys do not reach the game while it types.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/ui/Text.h"

class TextField : public eng::Behaviour {
    FS_BEHAVIOUR(TextField)
public:
    eng::Text* Shown = nullptr;  // shows the value with a caret
    std::string value;
    std::string placeholder;
    int maxChars = 40;           // in characters (code points), not bytes
    std::function<void()> submitted;  // Enter
    void remapRefs(const eng::RefMap& m) override { m(Shown); }

    void set(const std::string& v);
    // Characters (code points) in a UTF-8 string.
    static int length(const std::string& utf8);
    // `utf8` without its last character.
    static std::string dropLast(const std::string& utf8);

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    std::function<bool(eng::Key)> grabBefore_;
    bool fresh_ = false;  // opened this frame: the key that opened it is not typed into it
    eng::Color typed_{0, 0, 0, 0};  // the text's own colour, taken when it first shows
    void show();
    void append(const std::string& utf8);
};
