/*
 * start() launches a routine that waits two seconds, then loads the mode selection.
 */
#include "game/scenes/NewScnen.h"

#include "engine/core/Engine.h"
#include "engine/core/Ops.h"

void NewScnen::start() { startRoutine(Go()); }
eng::Routine NewScnen::Go() {
    co_await eng::WaitSeconds{2.0f};
    eng::Engine::get().scenes.load("MainSelection");
}

FS_OPS(NewScnen, )
