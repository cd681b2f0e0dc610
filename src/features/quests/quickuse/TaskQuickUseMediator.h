#pragma once

#include <memory>

#include "core/records/NewTaskPo.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class BaseUIView;
class NewTaskProxy;
namespace host {
class Proxy;
}
class TaskQuickUse;

// Opens the quick-use window of a collection task and fills it from the task row ("item id|
// caption" in para3). The use button lets the task go on to its collection; closing drops the task's
// executor, so its next run starts over with the walk. The window sends nothing itself; the item
// model sits above the quests and is read through the task seams.
class TaskQuickUseMediator : public host::TableMediator<TaskQuickUseMediator> {
public:
    static constexpr const char* NAME = "TaskQuickUseMediator";

    TaskQuickUseMediator();
    ~TaskQuickUseMediator() override { *self_ = nullptr; }
    static host::InterestTable<TaskQuickUseMediator> Interests();

    TaskQuickUse* Panel() const { return panel.Get(); }
    const NewTaskPo& Task() const { return m_Task; }

    // Fills the window from the row; false (logged) when para3 is not "number|caption".
    bool SetInfo(const NewTaskPo& task);
    void AddEvent();

private:
    void OnOpen(const NewTaskPo& task);
    void OnLoaded(BaseUIView& loaded, const NewTaskPo& task);
    void OnUse();
    void OnClose();
    void Close();

    host::Proxy* m_ItemProxy = nullptr;
    NewTaskProxy* m_NewTaskProxy = nullptr;
    host::Handle<TaskQuickUse> panel;
    NewTaskPo m_Task;
    // The mediator while it lives: what a loading screen calls back on.
    std::shared_ptr<TaskQuickUseMediator*> self_ = std::make_shared<TaskQuickUseMediator*>(this);
};
