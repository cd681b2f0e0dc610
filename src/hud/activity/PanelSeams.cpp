/*
 * Points the panels' isSSDExperienceCopy entry at the matching KitLite function.
 */
#include "hud/activity/PanelSeams.h"

#include "util/kit/KitLite.h"

void InstallPanelSeams() {
    PanelSeams& sources = PanelSeams::Instance();
    sources.isSSDExperienceCopy = &KitLite::IsSSDExperienceCopy;
}
