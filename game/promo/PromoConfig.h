#pragma once
// What the promotion and rate behaviours take from outside the scene: settings, remote
// settings, the network, the data folder and the download limits.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/Http.h"

namespace promo {

class Config {
public:
    static std::filesystem::path DataFolder();
    // The remote setting "showAds".
    static bool ShowAds();
    static bool TestingInEditor();
    // The running app's own store identifier: never promoted.
    static std::string RunningAppId();
    static bool HasNetwork();
    // A descriptor address by setting name; empty when not configured.
    static std::string Address(const char* setting);
    // The store's app-details page for `id`, percent-encoded into the settings' template;
    // empty (logged) for an id that is missing or could pass for an option.
    static std::string StoreAppLink(const std::string& id);

    static platform::HttpLimits DescriptorLimits();
    static platform::HttpLimits PictureLimits();
    // How long one refresh (a list and its icons) may take in all.
    static double RefreshBudgetSeconds();

    // Tests point these elsewhere; unset means the real source.
    struct Overrides {
        std::optional<std::filesystem::path> dataFolder;
        std::optional<bool> showAds, network;
        std::optional<double> timeoutSeconds, refreshBudgetSeconds;
        std::map<std::string, std::string> settings;  // by settings key
    };
    static Overrides& overrides();
};

}  // namespace promo
