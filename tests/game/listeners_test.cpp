// Every button of every scene calls an operation its target's class has registered, with an
// argument of the kind the operation takes: a slip in a name or an argument would make the
// button do nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/automation/TestDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Ops.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneCatalogue.h"
#include "engine/ui/Button.h"

namespace {

const char* kindName(eng::ArgKind k) {
    switch (k) {
        case eng::ArgKind::None: return "no argument";
        case eng::ArgKind::Int: return "a whole number";
        case eng::ArgKind::String: return "text";
    }
    return "?";
}

eng::ArgKind kindOf(const eng::OpArg& a) {
    if (std::holds_alternative<int>(a)) return eng::ArgKind::Int;
    if (std::holds_alternative<std::string>(a)) return eng::ArgKind::String;
    return eng::ArgKind::None;
}

std::string path(const eng::Object& o) {
    std::string p = o.name;
    for (const eng::Object* up = o.parent(); up; up = up->parent()) p = up->name + "/" + p;
    return p;
}

TEST(EveryScene, EveryButtonListenerNamesARegisteredOperationWithItsArgument) {
    int checked = 0;
    for (const eng::SceneDef* def : eng::SceneCatalogue::all()) {
        SCOPED_TRACE(def->name);
        eng::test::HeadlessGame game;
        ASSERT_TRUE(game.load(def->name));
        std::vector<std::string> faults;
        eng::walkObjects(
            [&](eng::Object& o) {
                for (auto* b : o.getAll<eng::Button>())
                    for (const auto& l : b->listeners) {
                        ++checked;
                        std::string where = path(o) + " -> " + l.op;
                        if (!l.target) {
                            faults.push_back(where + ": no target");
                            continue;
                        }
                        const eng::OpDef* op = eng::OpRegistry::find(l.target->typeName(), l.op);
                        if (!op || l.op.empty()) {
                            faults.push_back(where + ": " + l.target->typeName() + " has no such operation");
                            continue;
                        }
                        // An operation that takes none ignores what it is given; one that takes
                        // an argument must be given one of its kind.
                        if (op->kind != eng::ArgKind::None && kindOf(l.arg) != op->kind)
                            faults.push_back(where + ": takes " + kindName(op->kind) + ", given " +
                                             kindName(kindOf(l.arg)));
                    }
                return true;
            },
            true);
        EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first: " << faults.front();
    }
    EXPECT_GT(checked, 1000);
}

}  // namespace
