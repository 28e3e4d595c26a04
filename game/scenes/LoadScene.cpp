/*
 * Loads by position, so reordering the build's scenes changes the target.
 */
#include "game/scenes/LoadScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Ops.h"

void LoadScene::LoadMe() { eng::Engine::get().scenes.load(1); }

FS_OPS_LIST(LoadScene, FS_LOADSCENE_OPS)
