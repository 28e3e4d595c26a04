/*
 * Registers the type with an empty list of named operations.
 */
#include "game/effects/Effect2.h"

#include "engine/core/Tween.h"
#include "game/effects/LoopEffects.h"



FS_OPS(Effect2, )
