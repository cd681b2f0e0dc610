/*
 * Writes the quest model to a stream as plain text, one line per record. Write looks up the task
 * model and passes over its tasks, fortune chain and executors, then hands the rumour model to
 * Rumours. Executor supplies the shared step, state and auto fields for a line that its caller
 * opens and closes. Without a task model the output is a single line and the rumours are not
 * written either.
 */
#include "features/quests/QuestDump.h"

#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "features/quests/executors/NewTaskFinishCondi.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/quests/records/HearsayPo.h"
#include "features/quests/rumor/RumorProxy.h"
#include "host/mvc/Facade.h"

namespace {

// Starts with a space and writes no newline, so it can be appended to a task line or to a
// standalone executor line; the caller ends the line.
void Executor(std::ostream& out, const NewTaskFinishCondi& executor) {
    out << " step=" << executor.GetActionProcess() << "/" << executor.ActionCount()
        << " state=" << (executor.GetState() == NewTaskFinishCondi::State::End ? "End" : "Start")
        << " auto=" << (executor.IsAutoExec() ? 1 : 0);
}

// Each venture as the model keeps it (sorted by id), alive or run out, and each hearsay slot in the
// order the server sent them.
void Rumours(std::ostream& out, const RumorProxy& rumours) {
    if (rumours.DictRumor.empty()) out << "quests ventures: none\n";
    for (const auto& [id, venture] : rumours.DictRumor) {
        // A venture or slot without its row still gets a line, with an empty name between the
        // quotes.
        out << "quests venture " << id << " \"" << (venture->Po ? venture->Po->name : std::string())
            << "\" start=" << venture->Ts();
        // The cast drops the fraction, so 59.9 seconds left prints as 59s. A venture that is not
        // alive is split by IsOutdated into over and not started.
        if (venture->IsAlive())
            out << " alive remain=" << static_cast<long>(venture->Record.GetRemainSec()) << "s";
        else
            out << (venture->Record.IsOutdated() ? " over" : " not started");
        out << "\n";
    }
    if (rumours.ListRumorV2.empty()) out << "quests hearsay slots: none\n";
    for (const auto& slot : rumours.ListRumorV2) {
        out << "quests hearsay slot " << slot->Index << " id=" << slot->Id << " \""
            << (slot->Po ? slot->Po->name : std::string()) << "\" state=";
        // A state other than these two is printed as its raw value.
        if (slot->State == RumorV2Svo::kActive)
            out << "active";
        else if (slot->State == RumorV2Svo::kUnasked)
            out << "unasked";
        else
            out << slot->State;
        out << "\n";
    }
    out << "quests hearsay badge=" << (rumours.HasActiveV2Svo() ? 1 : 0) << "\n";
}

}  // namespace

void QuestDump::Write(std::ostream& out, const host::Facade& facade) {
    NewTaskProxy* tasks = facade.RetrieveProxy<NewTaskProxy>(NewTaskProxy::NAME);
    if (!tasks) {
        out << "quests: none\n";
        return;
    }
    // Ids of held tasks whose executor was printed inline, so the later loop over the registry
    // skips them. With tasks 5 and 7 held and executors for 5 and 9, task 5 carries its executor's
    // fields, 7 says executor=none, and 9 gets its own line.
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
    // A missing rumour model leaves out only its own section; the flags below still print.
    if (const RumorProxy* rumours = facade.RetrieveProxy<RumorProxy>(RumorProxy::NAME))
        Rumours(out, *rumours);
    out << "quests hand-in auto=" << (tasks->GetSubmitAutoState() ? 1 : 0) << "\n";
    out << "quests main-line auto-start=" << (tasks->BlNeedAutoExecuteMainLineTask ? 1 : 0)
        << " interrupted=" << tasks->StackNewTaskAutoExecInterruptByStory.size() << "\n";
}
