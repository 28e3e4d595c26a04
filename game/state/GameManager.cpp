/*
 * Owns the one GameManager in a function-local static; ResetForTests destroys it, which leaves
 * references taken earlier from Instance dangling.
 */
#include "game/state/GameManager.h"

#include <memory>

namespace {
std::unique_ptr<GameManager>& slot() {
    static std::unique_ptr<GameManager> g;
    return g;
}
}  // namespace

GameManager& GameManager::Instance() {
    auto& g = slot();
    if (!g) g.reset(new GameManager());
    return *g;
}

void GameManager::ResetForTests() { slot().reset(); }
