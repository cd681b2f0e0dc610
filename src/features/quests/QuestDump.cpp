#include "features/quests/QuestDump.h"

#include <memory>
#include <ostream>
#include <set>

#include "features/quests/executors/NewTaskFinishCondi.h"
#include "features/quests/model/NewTaskProxy.h"
#include "host/mvc/Facade.h"

namespace {

void Executor(std::ostream& out, const NewTaskFinishCondi& executor) {
    out << " step=" << executor.GetActionProcess() << "/" << executor.ActionCount()
        << " state=" << (executor.GetState() == NewTaskFinishCondi::State::End ? "End" : "Start")
        << " auto=" << (executor.IsAutoExec() ? 1 : 0);
}

}  // namespace

void QuestDump::Write(std::ostream& out, const host::Facade& facade) {
    NewTaskProxy* tasks = facade.RetrieveProxy<NewTaskProxy>(NewTaskProxy::NAME);
    if (!tasks) {
        out << "quests: none\n";
        return;
    }
    std::set<std::int32_t> shown;
    if (tasks->TaskList().empty()) out << "quests tasks: none\n";
    for (const auto& task : tasks->TaskList()) {
        const NewTaskPo& row = task->PO;
        out << "quests task " << task->GetID() << " \"" << row.name << "\" type=" << row.taskType
            << " condition=" << row.taskCondition << " status=" << task->status
            << " progress=" << task->condition << "/" << row.taskCondtionNum;
        if (const auto executor = NewTaskFinishCondi::Find(task->GetID())) {
            Executor(out, *executor);
            shown.insert(task->GetID());
        } else {
            out << " executor=none";
        }
        out << "\n";
    }
    const PersonLuckFortuneVO& fortune = tasks->GetPersonLuckFortuneVO();
    out << "quests fortune status=" << fortune.Status << " active=" << fortune.GetCurrentActiveIndex()
        << " quests=" << fortune.QuestID0 << ":" << fortune.Value0 << "," << fortune.QuestID1 << ":"
        << fortune.Value1 << "," << fortune.QuestID2 << ":" << fortune.Value2
        << " finished=" << fortune.FinishNum << "\n";
    for (const auto& executor : NewTaskFinishCondi::Registered()) {
        if (shown.count(executor->GetTaskID())) continue;
        out << "quests executor " << executor->GetTaskID();
        Executor(out, *executor);
        out << "\n";
    }
    out << "quests hand-in auto=" << (tasks->GetSubmitAutoState() ? 1 : 0) << "\n";
    out << "quests main-line auto-start=" << (tasks->BlNeedAutoExecuteMainLineTask ? 1 : 0)
        << " interrupted=" << tasks->StackNewTaskAutoExecInterruptByStory.size() << "\n";
}
