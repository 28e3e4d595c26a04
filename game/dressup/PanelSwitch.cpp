/*
 * Switches the wired panel on or off; with no panel wired, both operations do nothing.
 */
#include "game/dressup/PanelSwitch.h"

#include "engine/core/Engine.h"
#include "engine/anim/Animator.h"
#include "game/dressup/DressUp.h"

void PanelSwitch::ShowPanel() {
    if (panel) panel->setActive(true);
}
void PanelSwitch::HidePanel() {
    if (panel) panel->setActive(false);
}

FS_OPS_LIST(PanelSwitch, FS_PANELSWITCH_OPS)
