/*
 * Sets the clock's scale to 0 on enable and 1 on disable; DisablePop restarts time without closing
 * the pop-up.
 */
#include "game/dressup/popupopen.h"

#include "engine/core/Engine.h"
#include "engine/anim/Animator.h"
#include "game/dressup/DressUp.h"

namespace {
void setTimeScale(float s) { eng::Engine::get().clock.timeScale = s; }
}  // namespace

void popupopen::onEnable() { setTimeScale(0); }
void popupopen::onDisable() { setTimeScale(1); }
void popupopen::DisablePop() { setTimeScale(1); }

FS_OPS_LIST(popupopen, FS_POPUPOPEN_OPS)
