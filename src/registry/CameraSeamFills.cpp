/*
 * Supplies the camera's questions about equipped medicine and touches on the HUD with functions
 * that look up the bag model or the HUD at each call.
 */
#include "registry/CameraSeamFills.h"

#include "camera/CameraController.h"
#include "camera/CameraSeams.h"
#include "features/items/medicine/MedicamentProxy.h"
#include "hud/MainUIView.h"
#include "ui/screen/UIManager.h"

namespace {

const MainUIView* OpenHud() {
    // Null when no such view is found or it has another type; both touch tests then answer false.
    return dynamic_cast<const MainUIView*>(UIManager::GetUI(MainUIView::ASSET_NAME));
}

}  // namespace

void InstallCameraSeams() {
    CameraSeams& camera = CameraSeams::Instance();
    camera.medicineEquiped = [] {
        const MedicamentProxy* medicine = MedicamentProxy::Current();
        return medicine && medicine->medicineEquiped();
    };
    camera.touchInThumb = [](const glm::vec2& point) {
        const MainUIView* hud = OpenHud();
        return hud && hud->touchInThumb(point);
    };
    camera.touchInSkill = [](const glm::vec2& point) {
        const MainUIView* hud = OpenHud();
        return hud && hud->touchInSkill(point);
    };
}
