/*
 * Answers the promotion code's questions about its surroundings, mostly by looking at one shared
 * set of overrides before the real source. Overrides are read on each call, so a change counts
 * from the next question on. The app identifier, the editor flag and the store link have no
 * override.
 */
#include "game/promo/PromoConfig.h"

#include "engine/core/Log.h"
#include "game/ads/AssignAdIds_CB.h"
#include "game/state/Settings.h"
#include "platform/DataFolder.h"
#include "platform/Network.h"
#include "platform/RemoteSettings.h"

namespace promo {

// Built on first use, so it is ready even for a caller that runs during static initialisation.
Config::Overrides& Config::overrides() {
    static Overrides o;
    return o;
}

std::filesystem::path Config::DataFolder() {
    if (overrides().dataFolder) return *overrides().dataFolder;
    return platform::DataFolder::path();
}

bool Config::ShowAds() {
    if (overrides().showAds) return *overrides().showAds;
    return platform::RemoteSettings::GetBool("showAds", false);
}

bool Config::TestingInEditor() { return AssignAdIds_CB::Current().TestingInEditor; }

std::string Config::RunningAppId() { return AssignAdIds_CB::Current().AppIdentifier; }

bool Config::HasNetwork() {
    if (overrides().network) return *overrides().network;
    return platform::Network::current().reachable();
}

std::string Config::Address(const char* setting) {
    // An override that is present but empty still wins, which lets a setting be presented as not
    // configured.
    if (auto it = overrides().settings.find(setting); it != overrides().settings.end()) return it->second;
    return Settings::Get(setting);
}

std::string Config::StoreAppLink(const std::string& id) {
    std::string link = Settings::StoreLink("StoreAppPage", id);
    if (link.empty()) eng::Log::line("cannot open the store page for \"" + id + "\"");
    return link;
}

platform::HttpLimits Config::DescriptorLimits() {
    platform::HttpLimits l;
    l.maxBytes = 64 * 1024;
    if (overrides().timeoutSeconds) l.timeoutSeconds = *overrides().timeoutSeconds;
    return l;
}

double Config::RefreshBudgetSeconds() { return overrides().refreshBudgetSeconds.value_or(60); }

platform::HttpLimits Config::PictureLimits() {
    // Starts from the descriptor's limits so that a timeout override reaches both kinds of
    // download; only the size cap rises, from 64 KiB to 2 MiB.
    platform::HttpLimits l = DescriptorLimits();
    l.maxBytes = 2 * 1024 * 1024;
    return l;
}

}  // namespace promo
