#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"

class NewTaskMiniPanel;
class NewTaskProxy;
struct ChatVO;
class RoleInfoProxy;
class TeamProxy;
namespace host {
class Component;
class GameObject;
}  // namespace host

// The HUD task panel's mediator, alive for the whole process: it binds each main screen's panel,
// keeps its list in step with the task model and, when the server grants a task, waits for the
// cutscene and the battle to end and starts it with automatic execution.
class NewTaskMiniMediator : public host::TableMediator<NewTaskMiniMediator> {
public:
    static constexpr const char* NAME = "NewTaskMiniMediator";
    static constexpr std::int32_t kSimulationId = 2147483647;

    NewTaskMiniMediator();
    static host::InterestTable<NewTaskMiniMediator> Interests();

    NewTaskMiniPanel* View() const { return m_View.Get(); }

    void UpdateTriggerTaskInfos();
    void GainOneNewTask(std::int32_t taskID);
    void GainOneTask(std::int32_t taskid) { GainOneNewTask(taskid); }
    void SetAutoTaskImpl(std::int32_t taskID);
    void SetMainLineNewTaskEffect();
    // False, with the error, when the id has no task row.
    bool SetTaskModeTabSelect(std::int32_t id);
    void LocateCurrentTask(std::int32_t taskID);
    void DOTask(std::int32_t taskId);
    void ClearAllTaskInfos();
    void UpdateTaskModeTabText();
    void UpdateTeamContentState();

private:
    void OnShowMiniBox(const host::Notification& n);
    void OnTaskListChanged();
    void OnAddOneNewTask(std::int32_t taskId);
    void OnResumeTaskAutoExec();
    void OnChangeToggleIndex(std::int32_t index);
    void OnShowHide(bool show);
    void OnClearAllTasks();
    void OnTeamChanged();
    // The team reminder on the HUD's strip follows the applicants of a team the player leads.
    void OnApplyListChanged();
    void OnSystemOpen();
    void OnNewChat(const ChatVO* vo);
    void OnRoleFocusOnSelf();

    void Bind(NewTaskMiniPanel& view);
    void BindTeamOperations(NewTaskMiniPanel& view);
    // The raid-group line's red point: the player leads a raid group that has applicants.
    void UpdateGroupRedPoint();
    void OnTabClick(host::GameObject* tab);
    void OnModeToggle(std::int32_t mode, bool on);
    // The delayed start of a granted task; it keeps only the id and finds the mediator again
    // through the facade when it resumes.
    static host::Task StartTaskLater(std::int32_t taskId);

    host::Handle<NewTaskMiniPanel> m_View;
    NewTaskProxy* m_NewTaskProxy = nullptr;
    TeamProxy* m_TeamProxy = nullptr;
    RoleInfoProxy* m_RoleInfoProxy = nullptr;
    // The list as last told on standard error, so that a redraw of the same list says nothing.
    std::string m_LastSaid;
};
