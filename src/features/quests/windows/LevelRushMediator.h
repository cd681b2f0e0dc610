#pragma once

#include "core/records/NewTaskPo.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class LevelRushPanel;
class NewTaskProxy;
class RushFinishPanel;

// The level-rush task's moments: the announcement of a new breakthrough task with what it unlocks
// (and a button that starts the task), the trial dungeon asked for at the NPC, and the short finish
// screen when the server removes the finished task. Alive for the whole process.
class LevelRushMediator : public host::TableMediator<LevelRushMediator> {
public:
    static constexpr const char* NAME = "LevelRushMediator";
    static constexpr const char* kTitleFormat = "突破{0}级，解锁更多玩法";

    LevelRushMediator();
    static host::InterestTable<LevelRushMediator> Interests();

    LevelRushPanel* Panel() const { return panel.Get(); }
    RushFinishPanel* FinishPanel() const { return finishPanel.Get(); }

    void SetInfo(const NewTaskPo& body);
    void AddEvent();
    void GoDungeon(const NewTaskPo& po);
    void ClosePanel();

private:
    void OnOpen(const NewTaskPo& task);
    void OnOpenFinish();
    void OnGo();

    host::Handle<LevelRushPanel> panel;
    host::Handle<RushFinishPanel> finishPanel;
    NewTaskPo m_TaskPo;
};
