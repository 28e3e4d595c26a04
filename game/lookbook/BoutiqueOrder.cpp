/*
 * Keeps a list of ids, fetched from a replaceable source on first request and then reused, and
 * answers position lookups in it.
 */
#include "game/lookbook/BoutiqueOrder.h"

#include <algorithm>
#include <optional>

namespace lookbook {
namespace {

std::optional<std::vector<std::string>>& order() {
    static std::optional<std::vector<std::string>> o;
    return o;
}
BoutiqueOrderSource g_source = nullptr;

}  // namespace

void setBoutiqueOrderSource(BoutiqueOrderSource source) {
    if (source == g_source) return;
    g_source = source;
    // The next request asks the new source. References obtained earlier from boutiqueOrder() are
    // no longer valid after this.
    order().reset();
}

const std::vector<std::string>& boutiqueOrder() {
    if (!order()) order() = g_source ? g_source() : std::vector<std::string>{};
    return *order();
}

int boutiqueIndex(std::string_view id) {
    const auto& ids = boutiqueOrder();
    auto it = std::find(ids.begin(), ids.end(), id);
    return it == ids.end() ? -1 : int(it - ids.begin());
}

void setBoutiqueOrderForTests(std::optional<std::vector<std::string>> ids) { order() = std::move(ids); }

}  // namespace lookbook
