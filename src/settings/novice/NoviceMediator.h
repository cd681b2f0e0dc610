#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/model/IDataModel.h"
#include "core/records/NewbiePo.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/GameObject.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"
#include "settings/novice/NoviceConstants.h"

class NoviceDelayMask;
class NoviceProxy;
class NoviceView;

// Turns trigger numbers into running guide steps: decides whether a step is due, checks its
// condition and the main HUD, waits where the step asks, interrupts what the player is doing,
// hands the step to the overlay, and when the overlay reports it finished, saves it and moves the
// group on.
class NoviceMediator : public host::TableMediator<NoviceMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "NoviceMediator";
    static constexpr const char* kViewPath = "UI/NoviceView/NoviceView";
    static constexpr const char* kDelayMaskPath = "UI/NoviceView/NoviceDelayMask";

    NoviceMediator();
    static host::InterestTable<NoviceMediator> Interests();

    void PrepareStartDoNoviceImpl(std::int32_t trigger);
    void CheckNoviceCondition(std::int32_t trigger);
    static bool CheckDungeon(std::int32_t trigger);
    void CheckTypeSendTrigger(NoviceTriggerType kind, std::int32_t param);
    // Throws std::invalid_argument for a text that is not "kind|value" with a known kind.
    static bool AnalyzeCondition(const std::string& conditions);
    static bool CheckConditionsType(std::int32_t kind, std::int32_t value);
    static bool CheckIfInTask(std::int32_t taskId);
    static bool CheckRoleLevel(std::int32_t limitLv);
    static bool CheckRoleLvGreaterThan(std::int32_t limitLv);
    void ShowNoviceUIAndStartNovice(std::int32_t trigger);
    void DoContinue(std::int32_t trigger);
    void BreakOthers(bool breakAutoBattle);
    void DoNovice();
    void NextStep(std::int32_t groupId, std::int32_t stepId, std::int32_t id, std::int32_t jumpOver);
    void ChangeIsDoingState(bool isDoing);
    void StopCor();
    static bool IsNotInScreen();
    static bool IsNotInGrowthToggle();
    void Reset() override;

    std::int32_t m_trigger = -1;
    bool m_uiReady = false;
    bool m_isAni = false;
    std::optional<NewbiePo> m_nowNovicePo;
    host::Coroutine m_CorWaiting;
    host::Handle<NoviceDelayMask> m_DelayMask;

    NoviceView* View() const { return view_.Get(); }
    NoviceProxy* Model();

private:
    void OnStartDoNovice(std::int32_t trigger);
    void OnCancelAll();
    void OnResetNovice();
    void OnMainUiReady();
    void OnChangeScene();
    void OnAniOver(bool shown);
    void OnSystemButtonShown();
    void OnStoryStart();
    void OnStoryFinished();
    void OnNewTask(std::int32_t taskId);
    void OnTaskComplete(std::int32_t taskId);
    void OnTaskNavigation(std::int32_t taskId);
    void OnLevelReward(std::int32_t rewardId);
    void OnRoleLevelUp(std::int32_t level);
    void OnBuffAdd(std::int32_t buffId);
    void Raise(std::int32_t trigger);
    void WaitForHud(std::int32_t trigger, bool (*waiting)());
    void DoBreak();

    NoviceProxy* proxy_ = nullptr;
    host::Handle<NoviceView> view_;
    host::Handle<host::GameObject> hiddenMessageBox_;
    // The frame tasks hold it weakly: a task outliving its mediator (a facade torn down in a
    // test) stops at its next wait.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};
