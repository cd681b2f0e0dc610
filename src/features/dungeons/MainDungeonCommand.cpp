#include "features/dungeons/MainDungeonCommand.h"

#include <cstdint>

#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/DungeonPo.h"
#include "core/records/NewMonsterPo.h"
#include "core/records/ScenePo.h"
#include "features/dungeons/DungeonMessage.h"
#include "features/dungeons/DungeonNeighbours.h"
#include "features/dungeons/DungeonRecords.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "host/mvc/Notification.h"
#include "ui/tips/PopTips.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;
using Message::DungeonMessage;

// The endless corridor's floors, which are left by their own request.
constexpr std::int32_t kCorridorFirstScene = 207001;
constexpr std::int32_t kCorridorLastScene = 207010;

bool InCorridor() {
    const auto& scene = SceneController::curScenePo;
    return scene && scene->id >= kCorridorFirstScene && scene->id <= kCorridorLastScene;
}

void PassLayerAnswer(const TianGangDiShaOpenData& answer) {
    switch (answer.state) {
        case 1:
            // The enter panel's pass-layer form belongs to the enter panel, which is not here yet.
            DebugUtil::log("MainDungeonCommand: a pass-layer dungeon opens, but the enter panel is not built",
                           DebugUtil::WARNING);
            break;
        case 2:
            PopTips::ShowPopTips("已经有人正在挑战");
            break;
        case 4:
            PopTips::ShowPopTips("已经结束!");
            break;
        default:
            PopTips::ShowPopTips("CMD_TIANGANG_OPEN 返回 其他");
            break;
    }
}

}  // namespace

void MainDungeonCommand::Teardown() {
    if (DungeonNeighbours::Instance().hideItemTip) DungeonNeighbours::Instance().hideItemTip();
    const char* const screens[] = {N::UI_MAIN_DUNGEON_ITEM_BATTLE_INFO_DESTORY,
                                   N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_DESTORY,
                                   N::UI_MAIN_DUNGEON_PANEL_LOSE_ACCOUNT_DESTORY,
                                   N::UI_MAIN_DUNGEON_PANEL_INFO_DESTORY,
                                   N::UI_MAIN_DUNGEON_WUZHENGQIN_WIN_ACCOUNT_DESTORY,
                                   N::UI_DREAMLAND_END_DESTROY,
                                   N::UI_MAIN_DUNGEON_TIANGANGDISHA_EXIT_BUTTON_DESTROY,
                                   N::UI_ENEMY_COUNT_CLOSE,
                                   N::UI_TIMECOUNT_CLOSE,
                                   N::GANGLINGZHU_PLANVIEW_HIDE,
                                   N::GANG_BOXVIEWHIDE};
    for (const char* screen : screens) NotifyFacade(screen);
}

void MainDungeonCommand::Execute(const host::Notification& notification) {
    MainDungeonProxy* dungeons = MainDungeonProxy::Current();
    if (!dungeons) return;
    const std::string& name = notification.Name();
    if (name == N::UI_MAIN_DUNGEON_OUT_SCENE) {
        Teardown();
    } else if (name == N::UI_MAIN_DUNGEON_REQUEST_ENTER) {
        DungeonMessage::SendEnter(dungeons->GetDungeonID());
        if (dungeons->GetDungeonInfo().taskId != 0)
            NotifyFacade(N::ON_START_ENTER_DUNGEON, dungeons->GetDungeonInfo());
    } else if (name == N::UI_MAIN_DUNGEON_REQUEST_EXIT) {
        // Without a known scene the player is not in the corridor.
        if (InCorridor())
            DungeonMessage::SendCorridorExit();
        else
            DungeonMessage::SendExit();
        Teardown();
    } else if (name == N::UI_MAIN_DUNGEON_REQUEST_ENTER_READY_CAPTAIN) {
        dungeons->TeamEnterRaidApply(dungeons->GetTeamID(), dungeons->GetDungeonID());
    } else if (name == N::UI_MAIN_DUNGEON_REQUEST_CLOSE_READY_CAPTAIN) {
        DungeonMessage::SendCloseReady(dungeons->GetTeamID(), dungeons->GetDungeonID());
    } else if (name == N::UI_MAIN_DUNGEON_REQUEST_ENTER_READY_MEMBER) {
        DungeonMessage::SendReady(dungeons->GetTeamID(), dungeons->GetDungeonID());
    } else if (name == N::SEND_TIANGANGDISHA_DUNGEON_ENTER_UI_EXP) {
        const auto* npc = notification.BodyAs<NewMonsterPo>();
        const DungeonPo* row = npc ? MainDungeonProxy::GetDungeonPoByID(npc->fuBenID) : nullptr;
        if (!row) {
            DebugUtil::log("MainDungeonCommand: the NPC names no dungeon with a row; nothing is asked",
                           DebugUtil::WARNING);
            return;
        }
        dungeons->SetDungeonID(row->id);
        DungeonMessage::SendTianGangDiShaOpen(row->id);
    } else if (name == N::UI_MAIN_DUNGEON_RESPONSE_CLOSE_READY_CAPTAIN) {
        NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_ENTER_READY_DESTORY);
        PopTips::ShowPopTips("有队员放弃了进入副本 ！");
    } else if (name == N::RECV_TIANGANGDISHA_DUNGEON_ENTER_UI_EXP) {
        if (const auto* answer = notification.BodyAs<TianGangDiShaOpenData>()) PassLayerAnswer(*answer);
    }
    // "UI_MAIN_DUNGEON_IN_SCENE" is the HUD's; "UI_MAIN_DUNGEON_READY_ITEM_UPDATE" marks a row of the
    // ready panel, whose own mediator hears it too.
}
