#pragma once

#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class TimeCounterView;

// Opens the corridor floor's countdown bar, redraws its floor and goal bar as the floor's progress
// comes, hides it while a corridor NPC talks and closes it.
class TimeCounterMediator : public host::TableMediator<TimeCounterMediator> {
public:
    static constexpr const char* NAME = "TimeCounterMediator";
    static constexpr const char* kPath = "UI/QOVActivity/EndlessCorridor/CountTime";
    // The goal's full progress is the third element of this parameter.
    static constexpr std::int32_t kProgressParam = 154;

    TimeCounterMediator();
    ~TimeCounterMediator() override;
    static host::InterestTable<TimeCounterMediator> Interests();

    TimeCounterView* View() const { return m_view.Get(); }
    float TotalProgress() const { return totalProgress; }

private:
    void OnOpen();
    void OnUpdate();
    void OnShowOrHide(const bool* shown);
    void OnClose();

    host::Handle<TimeCounterView> m_view;
    float totalProgress = 0;
    std::shared_ptr<TimeCounterMediator*> self_;
};
