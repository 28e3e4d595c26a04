#include "game/lookbook/TextField.h"

#include "engine/core/Engine.h"
#include "engine/core/Utf8.h"
#include "platform/Clipboard.h"

FS_OPS(TextField, )

int TextField::length(const std::string& utf8) {
    int n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string TextField::dropLast(const std::string& utf8) {
    std::size_t end = utf8.size();
    while (end > 0 && (static_cast<unsigned char>(utf8[end - 1]) & 0xC0) == 0x80) --end;
    return utf8.substr(0, end == 0 ? 0 : end - 1);
}

void TextField::set(const std::string& v) {
    value.clear();
    append(v);
}

void TextField::append(const std::string& utf8) {
    // Character by character, so a paste stops at the limit on a whole character; line breaks
    // and other control characters of a paste are left out.
    // A broken byte (a paste from another program) is left out too: a name holds only valid UTF-8.
    for (std::size_t i = 0; i < utf8.size();) {
        auto c = static_cast<unsigned char>(utf8[i]);
        std::size_t len = eng::utf8::charAt(utf8, i);
        std::string ch = utf8.substr(i, len);
        i += len ? len : 1;
        if (len == 0 || c < 0x20 || c == 0x7f) continue;
        if (length(value) >= maxChars) break;
        value += ch;
    }
    show();
}

void TextField::show() {
    if (!Shown) return;
    if (typed_.a == 0) typed_ = Shown->color;
    Shown->text = value.empty() ? placeholder : value + "|";
    // The hint reads as a hint: lighter than what is typed.
    Shown->color = value.empty() ? eng::Color{160, 150, 175, 255} : typed_;
}

void TextField::onEnable() {
    auto& in = eng::Engine::get().input;
    in.textWanted = true;
    grabBefore_ = in.keyGrab;
    fresh_ = true;
    // Every key but the back key is the field's while it types.
    in.keyGrab = [](eng::Key k) { return k != eng::Key::Back && k != eng::Key::Enter && k != eng::Key::Backspace && k != eng::Key::Paste; };
    show();
}

void TextField::onDisable() {
    auto& in = eng::Engine::get().input;
    in.textWanted = false;
    in.keyGrab = std::move(grabBefore_);
    grabBefore_ = nullptr;
}

void TextField::update() {
    auto& in = eng::Engine::get().input;
    if (fresh_) {
        fresh_ = false;
        return;
    }
    if (!in.text().empty()) append(in.text());
    if (in.keyDown(eng::Key::Backspace) && !value.empty()) {
        value = dropLast(value);
        show();
    }
    if (in.keyDown(eng::Key::Paste)) append(platform::Clipboard::get());
    if (in.keyDown(eng::Key::Enter) && submitted) submitted();
}
