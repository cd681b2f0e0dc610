/*
 * Registers both entry group components and then the HUD views, all in one startup call.
 */
#include "hud/entries/EntrysStartup.h"

#include "hud/HudViews.h"
#include "hud/entries/MainUIRightBottomEntrysView.h"
#include "hud/entries/MainUIRightTopEntrysView.h"

void RegisterEntrysComponents() {
    MainUIRightTopEntrysView::RegisterComponent();
    MainUIRightBottomEntrysView::RegisterComponent();
    RegisterHudViews();
}
