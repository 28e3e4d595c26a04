// Registration runs from static initialisers, which reach the binary only because the engine
// and the game are object libraries. Built any other way, scenes, behaviours and operations
// would vanish without an error: these tests make that loud.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/kit/BuildOrder.h"
#include "engine/automation/TestDriver.h"
#include "engine/core/Ops.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneCatalogue.h"
#include "engine/ui/Button.h"
#include "game/state/Events.h"

namespace {

struct BuildRow {
    int position;
    std::string scene;
};
// The build order: the fixed positions, then each event and its twin where the table puts them.
std::vector<BuildRow> buildOrder() {
    std::vector<BuildRow> rows = {{build::kSplash, "Splash"},
                                  {build::kMainMenu, "MainMenu"},
                                  {build::kLoading, "Loading"},
                                  {build::kMainSelection, "MainSelection"},
                                  {build::kSelectionFreeMode, "SelectionFreeMode"},
                                  {build::kSelectionScene, "SelectionScene"},
                                  {build::kSelectionMultiEvents, "SelectionMultiEvents"},
                                  {build::kDressUpChallengeMode, "DressUpChallengeMode"}};
    for (const events::Event& e : events::kEvents) {
        rows.push_back({e.build, e.scene});
        rows.push_back({e.multiBuild, e.multiScene});
    }
    return rows;
}

TEST(Registration, EveryBuildPositionHoldsItsScene) {
    std::set<int> positions;
    for (const BuildRow& r : buildOrder()) {
        SCOPED_TRACE(r.scene);
        EXPECT_TRUE(positions.insert(r.position).second) << "position " << r.position << " taken twice";
        const eng::SceneDef* def = eng::SceneCatalogue::byIndex(r.position);
        ASSERT_NE(def, nullptr) << "nothing registered at " << r.position;
        EXPECT_EQ(def->name, r.scene);
        EXPECT_EQ(eng::SceneCatalogue::byName(r.scene), def);
    }
    EXPECT_EQ(*positions.begin(), 0);
    EXPECT_EQ(*positions.rbegin(), int(positions.size()) - 1) << "a gap in the build order";
}

// Every scene, built: each behaviour on its objects has its class registered, and each button
// calls an operation its target's class registered.
TEST(Registration, EveryBehaviourAndOperationTheScenesUseIsRegistered) {
    for (const BuildRow& r : buildOrder()) {
        SCOPED_TRACE(r.scene);
        eng::test::HeadlessGame game;
        ASSERT_TRUE(game.load(r.scene));
        int behaviours = 0;
        eng::walkObjects(
            [&](eng::Object& o) {
                for (const auto& c : o.components()) {
                    if (*c->typeName()) {
                        ++behaviours;
                        EXPECT_TRUE(eng::OpRegistry::hasClass(c->typeName())) << c->typeName() << " on " << o.name;
                    }
                    if (const auto* b = dynamic_cast<const eng::Button*>(c.get()))
                        for (const auto& l : b->listeners)
                            if (l.target) {
                                EXPECT_NE(eng::OpRegistry::find(l.target->typeName(), l.op), nullptr)
                                    << o.name << " calls " << l.target->typeName() << "." << l.op;
                            }
                }
                return true;
            },
            true);
        EXPECT_GT(behaviours, 0);
    }
}

TEST(EventTable, AScenesEventIsFoundByItsWholeName) {
    for (const events::Event& e : events::kEvents) {
        EXPECT_EQ(events::byScene(e.scene), &e);
        EXPECT_EQ(events::byScene(e.multiScene), &e);
    }
    for (const char* none : {"DressUpChallengeMode", "MainMenu", "SelectionMultiEvents", "Multi-PromEvent",
                             "CollegeEvent2", "xCollegeEvent", "Multi-", ""})
        EXPECT_EQ(events::byScene(none), nullptr) << none;
}

}  // namespace
