#pragma once

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"

class BossComing;
class NewTaskHasFinishPanel;

// Shows the task-finished banner (unless the level-up popup is up) and the boss-coming banner; each
// plays the banner sound and hides itself after its delay. Alive for the whole process.
class NewTaskHasFinishMediator : public host::TableMediator<NewTaskHasFinishMediator> {
public:
    static constexpr const char* NAME = "NewTaskHasFinishMediator";
    static constexpr const char* kSound = "Taskfinish";
    static constexpr double kShowDelay = 0.3;

    NewTaskHasFinishMediator();
    static host::InterestTable<NewTaskHasFinishMediator> Interests();

    NewTaskHasFinishPanel* Panel() const { return panel.Get(); }
    BossComing* BossComingPanel() const { return bossComingPanel.Get(); }

    void ShowImageEffect();
    void ShowBossComing();

private:
    void OnTaskFinish();
    void OnBossComing();
    void OnCloseTaskFinish();
    // The task-finished banner after its delay; it finds the mediator again when it resumes.
    static host::Task ShowTaskFinishLater();

    host::Handle<NewTaskHasFinishPanel> panel;
    host::Handle<BossComing> bossComingPanel;
};
