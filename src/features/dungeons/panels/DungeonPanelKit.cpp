/*
 * Gives result panels one way out, in which the current scene's type picks between a direct
 * DungeonMessage call and a facade notification, and one way to hide their view.
 */
#include "features/dungeons/panels/DungeonPanelKit.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/ScenePo.h"
#include "features/dungeons/DungeonMessage.h"
#include "host/log/UserLines.h"
#include "ui/screen/UIManager.h"
#include "ui/view/BaseUIView.h"
#include "world/scene/SceneController.h"

namespace dungeon_panels {

namespace {

constexpr std::int32_t kActivityScene = 6;

}  // namespace

bool InActivityScene() {
    const auto& scene = SceneController::curScenePo;
    // With no current scene this is false, so LeaveFromResult takes the dungeon exit.
    return scene && scene->type == kActivityScene;
}

void LeaveFromResult(const std::string& panel) {
    if (InActivityScene()) {
        host::UserLines::Say("dungeon: the " + panel + " leaves the activity scene");
        Message::DungeonMessage::SendLeaveActivityScene();
        // Returning here keeps the two exits apart: one click sends one request.
        return;
    }
    host::UserLines::Say("dungeon: the " + panel + " leaves the dungeon");
    NotifyFacade(NotificationConstant::UI_MAIN_DUNGEON_REQUEST_EXIT);
}

void HidePanel(BaseUIView* view, bool destroyed) {
    if (!view) return;
    UIManager::HideUI(view->uiAssetName(), destroyed, true);
}

}  // namespace dungeon_panels
