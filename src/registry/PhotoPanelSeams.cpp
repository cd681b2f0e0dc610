/*
 * Reads the panel's static flag at each call, so no panel object is needed.
 */
#include "registry/PhotoPanelSeams.h"

#include "features/circle/photo/TakePhotoPanel.h"
#include "hud/MainCenterSeams.h"

void InstallPhotoPanelSeams() {
    MainCenterSeams::Instance().isPhotoPanelActive = [] { return TakePhotoPanel::IsActive; };
}
