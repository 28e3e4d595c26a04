#pragma once
#include <memory>

#include "content/AdServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/AdsReset.h"
#include "game/ads/RewardVideoAdCaller_CB.h"
#include "platform/HouseAdPlayer.h"
#include "platform/HouseAds.h"
#include "platform/Network.h"
#include "platform/Toast.h"
#include "tests/game/ads_fixture.h"

// Counts what a video button's events did.
class VideoOutcome : public eng::Behaviour {
    FS_BEHAVIOUR(VideoOutcome)
public:
    int success = 0, failed = 0;
    void Success() { ++success; }
    void Failed() { ++failed; }
};

// The advertising kit running against a fake network and house-ad services that answer at
// once (on their own threads) with scripted fills.
class AdsKitTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        ads::ResetForTests();
        platform::DeviceInfo::SetMemoryForTests(4096);
        auto net = std::make_unique<platform::FakeNetwork>();
        network = net.get();
        platform::Network::set(std::move(net));
        auto m = std::make_unique<platform::HouseAdNetwork>(platform::HouseAdNetwork::Options{"mediation", 1, 0, 1});
        auto s = std::make_unique<platform::HouseAdNetwork>(platform::HouseAdNetwork::Options{"secondary", 1, 0, 2});
        mediation = m.get();
        secondary = s.get();
        platform::AdNetwork::setMediation(std::move(m));
        platform::AdNetwork::setSecondary(std::move(s));
        auto t = std::make_unique<platform::RecordingToast>();
        toasts = t.get();
        platform::Toast::set(std::move(t));
    }
    void TearDown() override {
        AdsTest::TearDown();  // the engine goes first: its adapters let go of the ad objects
        platform::AdNetwork::setMediation(nullptr);
        platform::AdNetwork::setSecondary(nullptr);
        platform::Network::set(nullptr);
        platform::Toast::set(nullptr);
        ads::ResetForTests();
    }

    // Opens a scene with the kit and one video button, and lets the services start and load.
    void startKit(const std::string& sceneName = "Boot", int reward = RewardVideoAdCaller_CB::Nothing) {
        def_ = eng::SceneDef{sceneName, 900, [this, reward](eng::Scene& s) {
                                 content::buildAdServices(s);
                                 eng::Object* b = s.createRoot("VideoButton");
                                 caller = b->add<RewardVideoAdCaller_CB>();
                                 caller->RewardInteger = reward;
                                 outcome = b->add<VideoOutcome>();
                                 caller->OnWatchVideoSuccess.add(outcome, "Success");
                                 caller->OnWatchVideoFailed.add(outcome, "Failed");
                             }};
        eng::Engine::get().scenes.open(def_);
        frames(62);  // the services start after 1 s of real time
        settle();
    }
    // Lets the services' threads answer and the main thread take their callbacks.
    void settle() {
        for (int i = 0; i < 4; ++i) {
            mediation->drain();
            secondary->drain();
            frames(1);
        }
    }
    // Presses the button and plays whatever video comes to its end, then closes it.
    void watch() {
        caller->CallRewardedVideo();
        settle();
        frames(int(platform::HouseAdPlayer::kVideoSeconds * 60) + 2);
        settle();
        platform::HouseAdPlayer::close();
        settle();
    }

    platform::FakeNetwork* network = nullptr;
    platform::HouseAdNetwork* mediation = nullptr;
    platform::HouseAdNetwork* secondary = nullptr;
    platform::RecordingToast* toasts = nullptr;
    RewardVideoAdCaller_CB* caller = nullptr;
    VideoOutcome* outcome = nullptr;

private:
    eng::SceneDef def_;
};
