/*
 * Walks the live scene from the top and turns it into ordered JSON. dumpTree takes the header
 * values from the engine and hands each root, persistent ones before the active scene's, to
 * dumpObject, which recurses through the children. Keys are inserted in reading order, and several
 * are written only when they have something to say, so a reader must expect them to be missing.
 * The walk keeps no state between calls; it reads what the engine holds at that moment.
 */
#include "engine/automation/TreeDump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng::automation {

namespace {

// A braced list of plain numbers becomes a JSON array, so a position reads [x, y, z].
nlohmann::ordered_json vec(Vec3 v) { return {v.x, v.y, v.z}; }
nlohmann::ordered_json vec(Vec2 v) { return {v.x, v.y}; }
nlohmann::ordered_json color(Color c) { return {c.r, c.g, c.b, c.a}; }

// Behaviours carry their registry name; engine components are named by their C++ type.
std::string componentName(const Component& c) {
    // An empty type name means there is no registry name, and the C++ type is used below.
    if (*c.typeName()) return c.typeName();
    const char* raw = typeid(c).name();
    int status = 0;
    // The demangler allocates its result with malloc, so free must release it; when it fails, the
    // raw name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : raw;
    if (name.rfind("eng::", 0) == 0) name.erase(0, 5);
    return name;
}

}  // namespace

nlohmann::ordered_json dumpObject(const Object& o) {
    nlohmann::ordered_json j;
    j["name"] = o.name;
    if (o.tag != "Untagged") j["tag"] = o.tag;
    j["active"] = o.activeSelf();
    j["activeInHierarchy"] = o.activeInHierarchy();
    j["position"] = vec(o.localPosition);
    j["worldPosition"] = vec(o.worldPosition());
    j["scale"] = vec(o.localScale);
    j["worldScale"] = vec(o.worldScale());
    j["rotation"] = o.localRotation;
    j["size"] = vec(o.size);
    if (o.persistent()) j["persistent"] = true;

    nlohmann::ordered_json comps = nlohmann::ordered_json::array();
    for (auto& c : o.components()) {
        comps.push_back(componentName(*c));
        if (!c->enabled()) comps.back() = componentName(*c) + " (disabled)";
        // These keys belong to the object, not to the component, so a second Text on the same
        // object would overwrite the first one's values.
        if (auto* t = dynamic_cast<const Text*>(c.get())) {
            j["text"] = t->text;
            j["font"] = t->font;
            j["fontSize"] = t->fontSize;
            // The size its letters are laid out at, after shrinking to the box.
            j["textPx"] = const_cast<Text*>(t)->layout().px;
            j["textColor"] = color(t->color);
        } else if (auto* img = dynamic_cast<const Image*>(c.get())) {
            j["picture"] = img->sprite;
            j["color"] = color(img->color);
            if (img->filled) j["fillAmount"] = img->fillAmount;
        } else if (auto* b = dynamic_cast<const Button*>(c.get())) {
            nlohmann::ordered_json button;
            button["interactable"] = b->interactable;
            nlohmann::ordered_json ops = nlohmann::ordered_json::array();
            for (auto& l : b->listeners) {
                // A listener with a target of type Shop, op Buy and int argument 3 reads "Shop.Buy
                // 3"; without a target only the op and its argument remain. Arguments that are
                // neither int nor string are not shown.
                std::string op = l.target ? std::string(l.target->typeName()) + "." + l.op : l.op;
                if (auto* i = std::get_if<int>(&l.arg)) op += " " + std::to_string(*i);
                if (auto* s = std::get_if<std::string>(&l.arg)) op += " " + *s;
                ops.push_back(op);
            }
            if (!ops.empty()) button["calls"] = ops;
            j["button"] = button;
        } else if (auto* cv = dynamic_cast<const Canvas*>(c.get())) {
            j["sortingOrder"] = cv->sortingOrder;
        }
    }
    if (!comps.empty()) j["components"] = comps;

    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (auto& ch : o.children()) children.push_back(dumpObject(*ch));
    if (!children.empty()) j["children"] = children;
    return j;
}

nlohmann::ordered_json dumpTree(std::uint64_t framesRun) {
    auto& engine = Engine::get();
    nlohmann::ordered_json j;
    j["scene"] = engine.scenes.activeName();
    j["frames"] = framesRun;
    j["time"] = engine.clock.time;
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    for (auto& r : engine.scenes.persistent()) objects.push_back(dumpObject(*r));
    for (auto& r : engine.scenes.active().roots()) objects.push_back(dumpObject(*r));
    j["objects"] = objects;
    return j;
}

}  // namespace eng::automation
