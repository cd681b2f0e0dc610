/*
 * Fills the shared CameraSources object with functions that ask the medicine model and the HUD at
 * the moment of each call, so neither has to exist at installation.
 */
#include "registry/CameraSeams.h"

#include "camera/CameraController.h"
#include "camera/CameraSources.h"
#include "features/items/medicine/MedicamentProxy.h"
#include "hud/MainUIView.h"
#include "ui/screen/UIManager.h"

namespace {

const MainUIView* OpenHud() {
    // The cast gives null for an absent view, which the touch tests below turn into false.
    return dynamic_cast<const MainUIView*>(UIManager::GetUI(MainUIView::ASSET_NAME));
}

}  // namespace

void InstallCameraSeams() {
    CameraSources& camera = CameraSources::Instance();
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
