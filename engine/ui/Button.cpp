/*
 * Keeps two listener lists and runs them on a click: persistent ones first, by operation name
 * through OpRegistry, then the runtime functions.
 */
#include "engine/ui/Button.h"

#include "engine/core/Log.h"

namespace eng {

void Button::addListener(Behaviour* target, std::string op, OpArg arg) {
    listeners.push_back({target, std::move(op), std::move(arg)});
}

void Button::addListener(std::function<void()> f) {
    // An empty function is dropped here because click() calls each stored one unchecked, and
    // calling an empty std::function throws.
    if (f) runtime_.push_back(std::move(f));
}

void Button::removeAllListeners() {
    listeners.clear();
    runtime_.clear();
}

void Button::click() {
    if (!interactable || !enabled() || !gameObject() || !obj().activeInHierarchy()) return;
    // Copies: a listener may change this button's listeners or destroy its object.
    auto persistent = listeners;
    auto runtime = runtime_;
    for (auto& l : persistent) {
        // A listener without a target is skipped.
        if (!l.target) continue;
        if (!OpRegistry::invoke(*l.target, l.op, l.arg)) Log::line("no operation " + l.op + " on " + l.target->typeName());
    }
    for (auto& f : runtime) f();
}

void Button::remapRefs(const RefMap& m) {
    for (auto& l : listeners) m(l.target);
}

}  // namespace eng
