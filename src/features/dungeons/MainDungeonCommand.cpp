/*
 * Turns each dungeon notification into a server request, a tip or a round of closing
 * notifications, mostly taking the dungeon and team ids from MainDungeonProxy. A pass-layer
 * dungeon takes two steps: the NPC's notification stores the dungeon id and asks the server, and
 * the later answer picks a panel or a tip by its state, the panel reading the stored id back.
 * Execute does nothing while the proxy is missing.
 */
#include "features/dungeons/MainDungeonCommand.h"

#include <cstdint>
#include <string>

#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/DungeonPo.h"
#include "core/records/NewMonsterPo.h"
#include "core/records/ScenePo.h"
#include "features/dungeons/DungeonMessage.h"
#include "features/dungeons/DungeonRecords.h"
#include "features/dungeons/DungeonSeams.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/dungeons/MainDungeonUtil.h"
#include "features/dungeons/panels/MainDungeonPanelEnterMediator.h"
#include "features/dungeons/panels/MainDungeonPanelEnterReadyMediator.h"
#include "features/dungeons/panels/MainDungeonPanelEnterView.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/mvc/Notification.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;
using Message::DungeonMessage;

// The endless corridor's floors, which are left by their own request.
constexpr std::int32_t kCorridorFirstScene = 207001;
// Both ends are inclusive: 207010 still counts as a floor, 207011 does not.
constexpr std::int32_t kCorridorLastScene = 207010;

bool InCorridor() {
    const auto& scene = SceneController::curScenePo;
    return scene && scene->id >= kCorridorFirstScene && scene->id <= kCorridorLastScene;
}

// The enter panel in its pass-layer form, for the model's dungeon, filled from its row and the
// experience the server offers.
void OpenPassLayerEnterPanel(std::int32_t exp) {
    OpenScreenFor<MainDungeonPanelEnterView>(
        &host::Registered<MainDungeonPanelEnterMediator>, MainDungeonPanelEnterView::kPath,
        {CanvasLayerOption::Game, true, false, false},
        [exp](MainDungeonPanelEnterMediator& enter, MainDungeonPanelEnterView& view) {
            // The proxy is looked up when the panel has loaded, so the panel shows whichever
            // dungeon id is stored at that moment. Only the experience travels with the callback,
            // by value.
            const MainDungeonProxy* dungeons = MainDungeonProxy::Current();
            if (!dungeons) return;
            enter.Init(view);
            enter.SetTianGangDiShaUIType(TianGanDiShaType::StartChallenge);
            enter.SetUIType(DungeonEnterUIType::TianGangDiSha);
            const DungeonPo* row = MainDungeonProxy::GetDungeonPoByID(dungeons->GetDungeonID());
            // Without a row the panel stays open with its UI types set and its texts unfilled.
            if (!row) return;
            view.Text_Name->text = row->name;
            view.s2_Text_Desc->text = MainDungeonUtil::WithLineBreaks(row->desciption);
            view.s2_Text_Level_Value->text = std::to_string(row->needLv);
            view.s2_Text_Exp_Value->text = std::to_string(exp);
            host::UserLines::Say("dungeons: the pass-layer enter panel shows " + row->name + ", level " +
                                 view.s2_Text_Level_Value->text + ", experience " +
                                 view.s2_Text_Exp_Value->text);
        });
}

// State 1 opens the panel, 2 and 4 each have their own tip, and any other value, 3 included, falls
// to the default tip.
void PassLayerAnswer(const TianGangDiShaOpenData& answer) {
    switch (answer.state) {
        case 1:
            OpenPassLayerEnterPanel(answer.exp);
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
    // The item tip is closed through the seam, the screens by one notification each, sent in array
    // order. A screen that should go when the player leaves needs its closing notification in this
    // array.
    DungeonSeams::Instance().hideItemTip();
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
        // The start notification goes out only for an entry tied to a task; a task id of 0 means
        // there is none.
        if (dungeons->GetDungeonInfo().taskId != 0)
            NotifyFacade(N::ON_START_ENTER_DUNGEON, dungeons->GetDungeonInfo());
    } else if (name == N::UI_MAIN_DUNGEON_REQUEST_EXIT) {
        // Without a known scene the player is not in the corridor.
        if (InCorridor())
            DungeonMessage::SendCorridorExit();
        else
            DungeonMessage::SendExit();
        // The screens close along with the request, without waiting for the scene change.
        // UI_MAIN_DUNGEON_OUT_SCENE runs the same teardown, so its closing notifications must bear
        // being raised twice.
        Teardown();
    } else if (name == N::UI_MAIN_DUNGEON_REQUEST_ENTER_READY_CAPTAIN) {
        dungeons->TeamEnterRaidApply(dungeons->GetTeamID(), dungeons->GetDungeonID());
    } else if (name == N::UI_MAIN_DUNGEON_REQUEST_CLOSE_READY_CAPTAIN) {
        DungeonMessage::SendCloseReady(dungeons->GetTeamID(), dungeons->GetDungeonID());
    } else if (name == N::UI_MAIN_DUNGEON_REQUEST_ENTER_READY_MEMBER) {
        DungeonMessage::SendReady(dungeons->GetTeamID(), dungeons->GetDungeonID());
    } else if (name == N::SEND_TIANGANGDISHA_DUNGEON_ENTER_UI_EXP) {
        const auto* npc = notification.BodyAs<NewMonsterPo>();
        // A missing NPC body and an fuBenID without a row both end as a null row, so the one check
        // below covers both.
        const DungeonPo* row = npc ? MainDungeonProxy::GetDungeonPoByID(npc->fuBenID) : nullptr;
        if (!row) {
            DebugUtil::log("MainDungeonCommand: the NPC names no dungeon with a row; nothing is asked",
                           DebugUtil::WARNING);
            return;
        }
        // Stored before the request, because the panel opened by the answer takes its dungeon from
        // the proxy.
        dungeons->SetDungeonID(row->id);
        DungeonMessage::SendTianGangDiShaOpen(row->id);
    } else if (name == N::UI_MAIN_DUNGEON_RESPONSE_CLOSE_READY_CAPTAIN) {
        // The ready panel is taken down before the tip says that a member declined.
        NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_ENTER_READY_DESTORY);
        PopTips::ShowPopTips("有队员放弃了进入副本 ！");
    } else if (name == N::RECV_TIANGANGDISHA_DUNGEON_ENTER_UI_EXP) {
        if (const auto* answer = notification.BodyAs<TianGangDiShaOpenData>()) PassLayerAnswer(*answer);
    } else if (name == N::UI_MAIN_DUNGEON_READY_ITEM_UPDATE) {
        // Both the body and the ready mediator must be there; otherwise the mark is dropped here.
        const auto* member = notification.BodyAs<DungeonEnterReadyMemberData>();
        if (auto* ready = MainDungeonPanelEnterReadyMediator::Current(); member && ready)
            ready->MarkReady(member->roleId);
    }
    // "UI_MAIN_DUNGEON_IN_SCENE" is the HUD's.
}
