/*
 * Keeps a table from class name to operation name to callable, filled through `add` and read by
 * `invoke` under the behaviour's type name.
 */
#include "engine/core/Ops.h"

#include <charconv>
#include <map>

#include "engine/core/Component.h"

namespace eng {
namespace {
using Table = std::map<std::string, std::map<std::string, OpDef, std::less<>>, std::less<>>;
Table& table() {
    // Built on first use, because FS_OPS registers from static initialisers in other .cpp files,
    // whose order is unspecified.
    static Table t;
    return t;
}
}  // namespace

void OpRegistry::add(std::string_view cls, std::string_view op, OpDef def) {
    // Indexing creates the class entry even when `op` is empty, so `hasClass` also finds classes
    // without operations.
    auto& ops = table()[std::string(cls)];
    if (!op.empty()) ops[std::string(op)] = std::move(def);
}

const OpDef* OpRegistry::find(std::string_view cls, std::string_view op) {
    auto c = table().find(cls);
    if (c == table().end()) return nullptr;
    auto o = c->second.find(op);
    return o == c->second.end() ? nullptr : &o->second;
}

bool OpRegistry::hasClass(std::string_view cls) { return table().find(cls) != table().end(); }

std::vector<std::string> OpRegistry::classes() {
    std::vector<std::string> out;
    for (auto& [k, v] : table()) out.push_back(k);
    return out;
}

bool OpRegistry::invoke(Behaviour& b, std::string_view op, const OpArg& arg) {
    // Searches only the name `b` reports, with no fallback to a base class.
    const OpDef* def = find(b.typeName(), op);
    if (!def) return false;
    def->call(b, arg);
    return true;
}

int argAsInt(const OpArg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* s = std::get_if<std::string>(&a)) {
        int v = 0;
        // Reads a leading number: "12ab" gives 12, while "ab", "+5" or an out-of-range value
        // leaves 0.
        std::from_chars(s->data(), s->data() + s->size(), v);
        return v;
    }
    return 0;
}

std::string argAsString(const OpArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
    return {};
}

}  // namespace eng
