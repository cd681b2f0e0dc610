/*
 * Answers the camera's two touch questions from the HUD screen, which is looked up at each
 * question so that no pointer to it is kept.
 */
#include "hud/CameraTouchSeamFill.h"

#include "camera/CameraSeams.h"
#include "hud/MainUIView.h"
#include "ui/screen/UIManager.h"

namespace {

const MainUIView* OpenHud() {
    return dynamic_cast<const MainUIView*>(UIManager::GetUI(MainUIView::ASSET_NAME));
}

}  // namespace

void FillCameraTouchSeams() {
    CameraSeams& camera = CameraSeams::Instance();
    camera.touchInThumb = [](const glm::vec2& point) {
        const MainUIView* hud = OpenHud();
        // With no HUD open the answer is false.
        return hud && hud->touchInThumb(point);
    };
    camera.touchInSkill = [](const glm::vec2& point) {
        const MainUIView* hud = OpenHud();
        return hud && hud->touchInSkill(point);
    };
}
