#pragma once

#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "ui/list/ListRecord.h"

class ActiveTaskVO;
class DynamicInfinityItem;
class NewTaskPanel;
class NewTaskProxy;

// The task window's mediator, alive for the whole process: it opens the window, lists every
// accepted task the hero may see, shows the selected one's details and rewards, and goes to the
// task or gives it up.
class NewTaskMediator : public host::TableMediator<NewTaskMediator> {
public:
    static constexpr const char* NAME = "NewTaskMediator";

    NewTaskMediator();
    static host::InterestTable<NewTaskMediator> Interests();

    NewTaskPanel* View() const { return m_View.Get(); }
    const std::shared_ptr<ActiveTaskVO>& CurrentSelectTask() const { return m_CurrentSelectTaskVO; }
    const std::shared_ptr<ListRecords>& Rows() const { return m_Rows; }

    void InitDataList();
    void OnItemSelect(DynamicInfinityItem* item);
    void SetPanelInfo(const std::shared_ptr<ActiveTaskVO>& vo);
    void SetReward();
    void ClosePanel();
    void AddUiEvent();

    void OnGoClick();
    void OnCancelClick();

private:
    void OnOpen();
    void OnTaskListChanged();
    void OnViewLoaded(NewTaskPanel& view);
    // An empty list: no task is selected and the buttons that act on one are off.
    void ClearPanelInfo();

    host::Handle<NewTaskPanel> m_View;
    NewTaskProxy* m_NewTaskProxy = nullptr;
    std::shared_ptr<ActiveTaskVO> m_CurrentSelectTaskVO;
    std::shared_ptr<ListRecords> m_Rows;
};
