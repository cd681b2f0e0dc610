#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/records/DungeonInfoVO.h"
#include "core/records/ScenePo.h"
#include "features/quests/OpenNpcDialogVO.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Task.h"
#include "world/movement/AutoFindVo.h"

class MsgArgs;
struct NewTaskPo;
class RoleInfoProxy;

// The glue between world events and the quests, and the arrangement of the HUD after every scene
// load: it advances the quest a path end, a collection, a dungeon entry or a finished cutscene
// belongs to; on arrival it closes the last scene's panels, opens the new scene's, warns in
// dangerous scenes, stops following the captain where teams are not allowed, proposes a team and
// restarts the main line. It has no view; its effects are notifications and calls on other models.
class MainCenterMediator : public host::TableMediator<MainCenterMediator> {
public:
    static constexpr const char* NAME = "MainCenterMediator";

    // A path end for the same quest within this many seconds of the last one is not acted on.
    static constexpr double kRoadRepeatSeconds = 2;
    // The waits of the arrival in a dangerous scene: the warning, then the team proposal.
    static constexpr float kDangerTipDelay = 1.5f;
    static constexpr float kTeamProposalDelay = 2;
    static constexpr std::int32_t kProposalCountDown = 30;
    static constexpr std::int32_t kMainLine = 1;

    MainCenterMediator();
    ~MainCenterMediator() override;
    static host::InterestTable<MainCenterMediator> Interests();

    void OnMainUiComplete(const std::any& sender, const MsgArgs* e);

    // The arrival routine for the scene row that came with the load.
    static host::Task OnSceneLoadedHandler(ScenePo scene);
    // Puts the hero into or out of the quest camouflage for the quest row.
    static void SetComouflagState(const NewTaskPo& task);
    // Starts the first main-line quest when the quest model asks for it; the flag is cleared.
    static void UpdateTaskNeedAutoExecute();
    // The speech bubbles of a quest's lines over the heads of their speakers.
    static host::Task PlayPubbleEffect(std::int32_t popLineEvt);

    // The arrivals begun and ended, and the scene of the last one begun (the developer dump).
    static inline int arrivalsStarted = 0;
    static inline int arrivalsFinished = 0;
    static inline std::int32_t lastArrivalScene = 0;

    // The time of the last path end handled per quest id.
    const std::map<std::int32_t, double>& TaskAutoRoadCache() const { return m_TaskAutoRoadCache; }

private:
    void onFindRoadFinished(const std::shared_ptr<AutoFindVo>& vo);
    void onCollectingComplete(const std::vector<std::int32_t>& ids);
    void onStartEnterDungeon(const DungeonInfoVO& info);
    void onRun2NpcAndDoingActivity(const OpenNpcDialogVO& dialog);
    void onClickShareCircle();
    void onInterruptTaskAutoExecution(const host::Notification& n);
    void ignore() {}
    void onRoleBattleFinish();
    void onCloseChapterPanel(std::int32_t taskId);
    void onDungeonWinAccount();
    void onSceneLoaded(const host::Notification& n);
    void onUpdateParcelItem();
    void onStoryPlayFinished();
    void onAddOneNewTask(std::int32_t taskId);
    void onRemoveComouflage();
    void onUseJumpfly4();
    void onResetByReconnect();
    void onUpdateSceneNpcVisState();
    void onTaskComplete(std::int32_t taskId);
    void onUseItemSuccess(std::int32_t itemId);

    static host::Task DelayUpdateComouflagState(std::int32_t model);
    static void CloseSteps();
    static void StartOnKit(host::Task task);

    RoleInfoProxy* m_RoleInfoProxy = nullptr;
    std::map<std::int32_t, double> m_TaskAutoRoadCache;
};
