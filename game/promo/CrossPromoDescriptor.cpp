/*
 * Turns a JSON text into a checked CrossPromoDescriptor, or refuses it whole with a reason.
 * parseDescriptor goes from the size and syntax check to the version and then app by app, and a
 * wrong type met on the way discards what was read so far. The caller gets a finished descriptor
 * or nullopt, not a partly filled one.
 */
#include "game/promo/CrossPromoDescriptor.h"

#include <climits>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/OutsideJson.h"

namespace {

// A hostile descriptor could name thousands of apps, each a picture to fetch and keep.
constexpr std::size_t kMaxApps = 50;
constexpr std::size_t kMaxBytes = 64 * 1024;

// A missing or null text reads as empty; another type refuses the whole list.
bool text(const nlohmann::json& app, const char* key, std::string* out) {
    auto it = app.find(key);
    if (it == app.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    *out = it->get<std::string>();
    return true;
}

}  // namespace

std::optional<CrossPromoDescriptor> parseDescriptor(const std::string& json, const std::string& leaveOut, std::string* why) {
    auto refuse = [&](std::string reason) -> std::optional<CrossPromoDescriptor> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    std::string bad;
    auto parsed = eng::parseOutsideJson(json, kMaxBytes, &bad);
    if (!parsed) return refuse("the descriptor is " + bad);
    const nlohmann::json& j = *parsed;
    if (!j.is_object()) return refuse("the descriptor is not a JSON object");
    CrossPromoDescriptor d;
    if (auto v = j.find("Version"); v != j.end()) {
        // A version that is no whole number within int's range would convert to anything.
        bool whole = v->is_number_integer() && (v->is_number_unsigned()
                                                    ? v->get<std::uint64_t>() <= std::uint64_t(INT_MAX)
                                                    : v->get<std::int64_t>() >= INT_MIN && v->get<std::int64_t>() <= INT_MAX);
        // The unsigned case is compared as 64-bit unsigned, since a value above the signed range
        // would turn negative when read as int64. 2147483647 passes; 2147483648, 1.0 and "3" are
        // refused.
        if (!whole)
            return refuse("the version is not a whole number from " + std::to_string(INT_MIN) + " to " + std::to_string(INT_MAX));
        d.Version = v->get<int>();
    }
    if (auto list = j.find("AppsList-Android"); list != j.end() && !list->is_null()) {
        if (!list->is_array()) return refuse("the app list is not an array");
        for (const auto& node : *list) {
            if (!node.is_object()) return refuse("an app is not a JSON object");
            AppItem item;
            if (!text(node, "AppTitle", &item.AppTitle) || !text(node, "IconUrl", &item.IconUrl) || !text(node, "Id", &item.Id))
                return refuse("an app's AppTitle, IconUrl or Id is not a text");
            // Skipped before the limit is tested, so the left-out app takes no place: of 51 apps
            // including it, the 50 others are all kept. Later apps move down one index.
            if (!leaveOut.empty() && item.Id == leaveOut) continue;
            // Apps after this one are not checked at all.
            if (d.Items.size() == kMaxApps) break;
            d.Items.push_back(std::move(item));
        }
    }
    d.AppsCount = int(d.Items.size());
    return d;
}
