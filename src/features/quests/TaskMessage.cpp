/*
 * Turns the server's quest messages into calls on NewTaskProxy. RegisterDecoders binds each opcode
 * to a static handler; a handler with a payload reads its record first, then looks up the proxy
 * and passes the values on. Nothing is queued: when there is no proxy the message is read and
 * dropped. The only lasting state is the shared placeholder task of the rumour list, which no
 * message touches.
 */
#include "features/quests/TaskMessage.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "base/log/DebugUtil.h"
#include "base/text/LocalizationText.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/quests/TaskSeams.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/quests/model/SimulationTaskVO.h"

namespace Message {

namespace {

// Null when no proxy is live, which is why each handler tests it. It is asked again for each
// message, so no handler keeps a pointer to a replaced proxy.
NewTaskProxy* Proxy() { return NewTaskProxy::Current(); }

}  // namespace

// Five of the ten handlers read the same one-varint TaskValueRecord, so the opcode alone decides
// what the number means. Binding an opcode to the wrong one of them would still decode without an
// error.
void TaskMessage::RegisterDecoders(CommandManager& table) {
    using P = ProtocolOut;
    table.Register(Opcode(P::CMD_TASK_LIST), &TaskMessage::GetTaskList);
    table.Register(Opcode(P::CMD_TASK_DEL), &TaskMessage::ResponseTaskRemove);
    table.Register(Opcode(P::CMD_FORTUNE_INFO), &TaskMessage::ResponseFortuneInfo);
    table.Register(Opcode(P::CMD_TASK_DEL_ALL), &TaskMessage::ClearAllTask);
    table.Register(Opcode(P::CMD_ACC_ZHURONGZHENHUO), &TaskMessage::ResponseZhuRongZH);
    table.Register(Opcode(P::CMD_ACC_WUZHENG), &TaskMessage::ResponseAccpetWuZheng);
    table.Register(Opcode(P::CMD_PVP_POINT), &TaskMessage::ResponsePvpPoint);
    table.Register(Opcode(P::CMD_PVP_KILL_INFO), &TaskMessage::ResponsePvpKillInfo);
    table.Register(Opcode(P::CMD_ACC_PVP), &TaskMessage::ResponseAccPvp);
    table.Register(Opcode(P::CMD_CAMP_INFO), &TaskMessage::ResponseCampInfo);
}

void TaskMessage::GetTaskList(ByteArray& msg) {
    const TaskListRecord record = TaskListRecord::Read(msg);
    std::vector<TaskVO> list;
    list.reserve(record.tasks.size());
    for (const TaskRecord& task : record.tasks) {
        TaskVO vo;
        // A task the tables lack fails the whole list: the model never holds half a message.
        vo.SetId(task.id);
        vo.quality = task.quality;
        vo.condition = task.condition;
        vo.status = task.status;
        vo.finishNum = task.finishNum;
        vo.paramProcess = task.paramProcess;
        // The wire record has no such field, so it gets its value here.
        vo.isResetTaskType = false;
        list.push_back(std::move(vo));
    }
    // Wire order 7, 8, 9 reaches the model as 9, 8, 7.
    std::reverse(list.begin(), list.end());
    // The proxy is looked up only after the list is built, so an unknown task id raises its error
    // even when there is no proxy to receive the list.
    if (NewTaskProxy* proxy = Proxy()) proxy->OnResponseUpdateTaskList(std::move(list));
}

void TaskMessage::ResponseTaskRemove(ByteArray& msg) {
    const TaskValueRecord record = TaskValueRecord::Read(msg);
    if (NewTaskProxy* proxy = Proxy()) proxy->OnResponseRemoveTask(record.value);
}

void TaskMessage::ResponseFortuneInfo(ByteArray& msg) {
    const FortuneInfoRecord r = FortuneInfoRecord::Read(msg);
    PersonLuckFortuneVO vo;
    vo.QuestID0 = r.QuestID0;
    vo.Value0 = r.Value0;
    vo.FortuneID0 = r.FortuneID0;
    vo.QuestID1 = r.QuestID1;
    vo.Value1 = r.Value1;
    vo.FortuneID1 = r.FortuneID1;
    vo.QuestID2 = r.QuestID2;
    vo.Value2 = r.Value2;
    vo.FortuneID2 = r.FortuneID2;
    vo.FinishNum = r.FinishNum;
    vo.Status = r.Status;
    if (NewTaskProxy* proxy = Proxy()) proxy->OnResponsePersonLuckFortune(vo);
}

// This message's payload is not read; its arrival alone is the order to clear.
void TaskMessage::ClearAllTask(ByteArray&) {
    if (NewTaskProxy* proxy = Proxy()) proxy->OnResponseClearAllTasks();
}

void TaskMessage::ResponseZhuRongZH(ByteArray& msg) {
    const TaskValueRecord record = TaskValueRecord::Read(msg);
    // The result code is not examined here, so refusals reach the proxy as well as successes and
    // it has to tell them apart.
    if (NewTaskProxy* proxy = Proxy()) proxy->OnResponseAccZhuRongZh(record.value);
}

void TaskMessage::ResponseAccpetWuZheng(ByteArray& msg) {
    const TaskValueRecord record = TaskValueRecord::Read(msg);
    if (NewTaskProxy* proxy = Proxy()) proxy->OnResponseAccpetWuZhengTask(record.value);
}

void TaskMessage::ResponsePvpPoint(ByteArray& msg) {
    const TaskValueRecord record = TaskValueRecord::Read(msg);
    if (NewTaskProxy* proxy = Proxy()) proxy->OnResponsePvpPoint(record.value);
}

void TaskMessage::ResponsePvpKillInfo(ByteArray& msg) {
    // The record is read before the competition check, so a message cut short is refused in a
    // competition too.
    const PvpKillInfoRecord record = PvpKillInfoRecord::Read(msg);
    const auto& competing = TaskSeams::Instance().isCompeting;
    if (competing()) return;
    if (NewTaskProxy* proxy = Proxy())
        proxy->OnResponsePvpKillInfo(record.type, record.name, record.clan, record.gender);
}

void TaskMessage::ResponseAccPvp(ByteArray& msg) {
    const TaskValueRecord record = TaskValueRecord::Read(msg);
    if (NewTaskProxy* proxy = Proxy()) proxy->OnResponseAccPvpTask(record.value);
}

void TaskMessage::ResponseCampInfo(ByteArray& msg) {
    const CampInfoRecord r = CampInfoRecord::Read(msg);
    // All four arguments are std::int32_t, so swapping bekill and kill would compile unnoticed;
    // the order has to follow the proxy's parameters.
    if (NewTaskProxy* proxy = Proxy()) proxy->OnResponseCampInfo(r.exp, r.lv, r.bekill, r.kill);
}

SimulationTaskVO& TaskMessage::CreateSimulationRumorTask() {
    // The texts are looked up once, on the first call, and kept from then on. Callers share the
    // one object by reference, so a change made through one is seen by the others, and none of
    // them may delete it.
    static const std::unique_ptr<SimulationTaskVO> shared =
        std::make_unique<SimulationTaskVO>(2147483647, LocalizationText::GetText("simrumortaskName"),
                                           LocalizationText::GetText("simrumortaskDesc"));
    return *shared;
}

}  // namespace Message
