/*
 * Dismisses the hint by deactivating its whole object, not just the picture.
 */
#include "game/effects/ScrollingImages.h"

#include "engine/core/Tween.h"
#include "game/effects/LoopEffects.h"

void ScrollingImages::OtherImageOn() { obj().setActive(false); }

FS_OPS_LIST(ScrollingImages, FS_SCROLLINGIMAGES_OPS)
