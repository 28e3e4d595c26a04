/*
 * Passes ShowLogs to the engine log once, on awake; later changes go unnoticed.
 */
#include "game/scenes/DisableLogs.h"

#include "engine/core/Log.h"
#include "engine/core/Ops.h"

void DisableLogs::awake() { eng::Log::setEnabled(ShowLogs); }

FS_OPS(DisableLogs, )
