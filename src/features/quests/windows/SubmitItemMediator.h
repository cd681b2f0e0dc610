#pragma once

#include <string>

#include "core/records/NewTaskPo.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/mvc/Proxy.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"

class DynamicInfinityItem;
class NewTaskProxy;
class SubmitItemPanel;

// The item submission window of a hand-in task: shows the item and its receiver and hands it in on
// the cell's button or, with automatic submission on (stored per role), after a countdown of ten
// seconds. Handing in only moves the task's executor on; its next step sends the hand-in. Alive
// for the whole process; keeps the last task row and countdown handle between openings.
class SubmitItemMediator : public host::TableMediator<SubmitItemMediator> {
public:
    static constexpr const char* NAME = "SubmitItemMediator";
    static constexpr int kCountdownSeconds = 10;
    // Purple: the countdown line promises to hand in only items below it.
    static constexpr int kPurpleQuality = 4;
    static constexpr const char* kTitleFormat = "向{0}赠送{1}";
    static constexpr const char* kCountdownFormat =
        "{0}秒后自动提交<color=#7126ca>紫色</color>品质以下的物品";

    SubmitItemMediator();
    static host::InterestTable<SubmitItemMediator> Interests();

    SubmitItemPanel* Panel() const { return panel.Get(); }
    const NewTaskPo& Task() const { return m_NewTaskPo; }
    host::Proxy* ItemModel() const { return m_ItemProxy; }

    void SetInfo(const NewTaskPo& newTask);
    void AddEvent();
    void OnSelectItemHandler(DynamicInfinityItem* item);
    void ClosePanel();

    static std::string CountdownLine(int seconds);

private:
    void OnOpen(const NewTaskPo& task);
    void OnToggle(bool on);
    host::Task _DelaySubmitHandler();

    NewTaskProxy* m_NewTaskProxy = nullptr;
    // The item model sits above the quests: it is held by name, and the bag is read through
    // QuestWindowSeams.
    host::Proxy* m_ItemProxy = nullptr;
    host::Handle<SubmitItemPanel> panel;
    NewTaskPo m_NewTaskPo;
    host::Coroutine m_Cor;
};
