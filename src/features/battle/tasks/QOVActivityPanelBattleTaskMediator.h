#pragma once

#include <cstdint>
#include <memory>

#include "features/battle/tasks/QOVActivityBattleTaskView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class QOVActivityBattleProxy;
class RoleInfoProxy;

// The battlefield's daily tasks: the accepted tasks with their progress, the list to accept one
// from, the reward tip of the player's level band, and the requests that accept, hand in and drop.
// Every change comes back through the battle model's answers.
class QOVActivityPanelBattleTaskMediator : public host::TableMediator<QOVActivityPanelBattleTaskMediator> {
public:
    static constexpr const char* NAME = "QOVActivityPanelBattleTaskMediator";

    QOVActivityPanelBattleTaskMediator();
    ~QOVActivityPanelBattleTaskMediator() override;
    static host::InterestTable<QOVActivityPanelBattleTaskMediator> Interests();

    void ShowUI();
    void RefreshTaskList();
    void RefreshAcceptTaskList();
    void RefreshCanAcceptState();
    void SetTaskInfo(std::int32_t taskId, QOVActivityBattleTaskInfo& slot, std::int32_t progress);
    void ShowTip(const QOVActivityBattleTaskInfo& slot);

    QOVActivityBattleTaskView* view() const { return viewUI.Get(); }

private:
    void OnGetTaskAward(const std::int32_t& id);
    void OnDropTask(const std::int32_t& id);
    void EmptySlot(std::int32_t id);
    void Loaded(QOVActivityBattleTaskView& loaded);
    void InitUIEvent();
    void InitLocalizationText();
    void Close();
    QOVActivityBattleProxy* Battle();
    RoleInfoProxy* Role();

    QOVActivityBattleProxy* battleProxy_ = nullptr;
    RoleInfoProxy* roleProxy_ = nullptr;
    host::Handle<QOVActivityBattleTaskView> viewUI;
    std::shared_ptr<QOVActivityPanelBattleTaskMediator*> self_;
};
