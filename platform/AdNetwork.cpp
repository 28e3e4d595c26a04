/*
 * Keeps one owned network per role, 0 for mediation and 1 for secondary, and creates a house
 * network on first use if none was set.
 */
#include "platform/AdNetwork.h"

#include "platform/HouseAds.h"

namespace platform {
namespace {
std::unique_ptr<AdNetwork>& slot(int which) {
    static std::unique_ptr<AdNetwork> n[2];
    return n[which];
}
AdNetwork& get(int which, const char* name) {
    auto& n = slot(which);
    if (!n) n = std::make_unique<HouseAdNetwork>(HouseAdNetwork::Options{name});
    return *n;
}
}  // namespace

AdNetwork& AdNetwork::mediation() { return get(0, "mediation"); }
AdNetwork& AdNetwork::secondary() { return get(1, "secondary"); }
// Replacing a network destroys the former one, so references to it must not be kept.
void AdNetwork::setMediation(std::unique_ptr<AdNetwork> n) { slot(0) = std::move(n); }
void AdNetwork::setSecondary(std::unique_ptr<AdNetwork> n) { slot(1) = std::move(n); }

}  // namespace platform
