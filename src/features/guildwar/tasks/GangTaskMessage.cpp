/*
 * Turns the server's guild task messages into calls on the current GangTaskProxy. Each decoder
 * reads its whole record first and then looks the proxy up, so with no proxy the message is
 * consumed and dropped. Nothing is kept here between messages.
 */
#include "features/guildwar/tasks/GangTaskMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/guildwar/tasks/GangTaskProxy.h"
#include "features/guildwar/tasks/GangTaskRecords.h"

namespace Message {

using namespace gangtask;

void GangTaskMessage::GetGangTaskList(ByteArray& msg) {
    const TaskListRecord record = TaskListRecord::Read(msg);
    GangTaskProxy* proxy = GangTaskProxy::Current();
    if (!proxy) return;
    for (const TaskCountEntry& entry : record.counts) proxy->ReceiveDataFromServer(entry.taskId, entry.count);
    // Passed on after the counts, and also when the list holds none.
    proxy->ReceiveStepCount(record.stage);
}

// The body is a single entry of the list's layout, so it takes the same proxy call as a list row,
// but carries no stage.
void GangTaskMessage::GetGangTask(ByteArray& msg) {
    const TaskCountEntry record = TaskCountEntry::Read(msg);
    if (GangTaskProxy* proxy = GangTaskProxy::Current())
        proxy->ReceiveDataFromServer(record.taskId, record.count);
}

void GangTaskMessage::GetGangTaskSuccess(ByteArray& msg) {
    const TaskAcceptRecord record = TaskAcceptRecord::Read(msg);
    if (GangTaskProxy* proxy = GangTaskProxy::Current()) proxy->ReceiveResult(record.result);
}

void GangTaskMessage::GetMemberTaskInfo(ByteArray& msg) {
    const MemberTaskRecord record = MemberTaskRecord::Read(msg);
    if (GangTaskProxy* proxy = GangTaskProxy::Current())
        proxy->ReceiveCurTaskInfo(record.curTaskId, record.getTaskTime, record.giveUpTaskTime,
                                  record.completeCount);
}

// Ties each opcode to its decoder; a further message needs its own row here.
void GangTaskMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_GUILD_TASK_LIST), &GangTaskMessage::GetGangTaskList);
    table.Register(Opcode(ProtocolOut::CMD_GUILD_TASK), &GangTaskMessage::GetGangTask);
    table.Register(Opcode(ProtocolOut::CMD_GUILD_ACCEPT_TASK), &GangTaskMessage::GetGangTaskSuccess);
    table.Register(Opcode(ProtocolOut::CMD_GUILD_MEMBER_TASK), &GangTaskMessage::GetMemberTaskInfo);
}

}  // namespace Message
