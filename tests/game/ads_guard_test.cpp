// The advertising kit's guard: work handed over from a network's thread runs on the main thread,
// and only while the behaviour it belongs to still lives.
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/MainQueue.h"
#include "game/ads/AdsGuard.h"

namespace {

class Adapter : public eng::Behaviour {
    FS_BEHAVIOUR(Adapter)
};

TEST(AdsToMain, NetworkWorkRunsOnTheMainThreadAndNeverAfterItsOwnerWent) {
    eng::Engine::reset();
    eng::Object* o = nullptr;
    eng::Engine::get().scenes.open({"Test", 0, [&](eng::Scene& s) { o = s.createRoot("Ads"); }});
    eng::Handle<eng::Behaviour> owner(o->add<Adapter>());
    int ran = 0;
    auto fromNetwork = [&] { std::thread([&] { ads::ToMain(owner, [&] { ++ran; }); }).join(); };

    fromNetwork();
    EXPECT_EQ(ran, 0) << "nothing runs on the network's thread";
    eng::Engine::get().frame(1.0f / 60);
    EXPECT_EQ(ran, 1);

    o->destroy();
    eng::Engine::get().frame(1.0f / 60);
    fromNetwork();
    eng::Engine::get().frame(1.0f / 60);
    eng::MainQueue::drain();
    EXPECT_EQ(ran, 1) << "the owner went before the work arrived";
}

}  // namespace
