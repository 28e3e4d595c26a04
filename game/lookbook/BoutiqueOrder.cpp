#include "game/lookbook/BoutiqueOrder.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"

namespace lookbook {
namespace {

std::optional<std::vector<std::string>>& order() {
    static std::optional<std::vector<std::string>> o;
    return o;
}

std::vector<std::string> load() {
    std::vector<std::string> ids;
    std::ifstream in(eng::Assets::dir() / "data" / "boutique.json", std::ios::binary);
    if (!in) return ids;
    auto j = nlohmann::json::parse(in, nullptr, false);
    const nlohmann::json* items = j.is_array() ? &j : (j.is_object() && j.contains("items") ? &j["items"] : nullptr);
    if (!items || !items->is_array()) return ids;
    for (const auto& e : *items)
        if (e.is_object() && e.contains("id") && e["id"].is_string()) ids.push_back(e["id"].get<std::string>());
    return ids;
}

}  // namespace

const std::vector<std::string>& boutiqueOrder() {
    if (!order()) order() = load();
    return *order();
}

int boutiqueIndex(std::string_view id) {
    const auto& ids = boutiqueOrder();
    auto it = std::find(ids.begin(), ids.end(), id);
    return it == ids.end() ? -1 : int(it - ids.begin());
}

void setBoutiqueOrderForTests(std::vector<std::string> ids) {
    if (ids.empty())
        order().reset();
    else
        order() = std::move(ids);
}

}  // namespace lookbook
