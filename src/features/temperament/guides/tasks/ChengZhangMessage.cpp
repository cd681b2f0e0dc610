/*
 * Turns the growth tasks' five server messages into calls on ChengZhangProxy. RegisterDecoders
 * ties an opcode to a decoder, the decoder reads the whole record from the bytes, and the On
 * handler of the same name passes the values on. The handlers hold no state of their own, and
 * without a registered proxy a message is read and then dropped.
 */
#include "features/temperament/guides/tasks/ChengZhangMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/Opcode.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/temperament/guides/tasks/ChengZhangProxy.h"

namespace Message {

// Reads the flag first because it decides whether more bytes belong to the chapter. With flag 0
// nothing more is read and rest keeps its defaults; reading on would take bytes that are not the
// chapter's.
GrowChapterState GrowChapterKind::Read(ByteArray& in) {
    GrowChapterState state;
    state.open = wire::Int32::Read(in);
    if (state.open != 0) state.rest = GrowChapterTasks::Read(in);
    return state;
}

// Must mirror Read: a chapter with open 0 is written as its flag alone, even if rest holds tasks.
void GrowChapterKind::Write(ByteArray& out, const Value& value) {
    wire::Int32::Write(out, value.open);
    if (value.open != 0) value.rest.Write(out);
}

void ChengZhangMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_SUBSTASKS_INFO), &ChengZhangMessage::subsTasksInfo);
    table.Register(Opcode(ProtocolOut::CMD_GET_TASKREWARD), &ChengZhangMessage::getTaskReward);
    table.Register(Opcode(ProtocolOut::CMD_FINISH_TASK), &ChengZhangMessage::finishTask);
    table.Register(Opcode(ProtocolOut::CMD_FINISH_TASK_ONE), &ChengZhangMessage::finishTaskOne);
    table.Register(Opcode(ProtocolOut::CMD_REWADBOX_INFO), &ChengZhangMessage::rewardBoxInfo);
}

void ChengZhangMessage::subsTasksInfo(ByteArray& msg) { OnSubsTasksInfo(GrowChapterRecord::Read(msg)); }
void ChengZhangMessage::getTaskReward(ByteArray& msg) { OnGetTaskReward(GrowRewardRecord::Read(msg)); }
void ChengZhangMessage::finishTask(ByteArray& msg) { OnFinishTask(GrowTaskFinishedRecord::Read(msg)); }
void ChengZhangMessage::finishTaskOne(ByteArray& msg) { OnFinishTaskOne(GrowTaskStateRecord::Read(msg)); }
void ChengZhangMessage::rewardBoxInfo(ByteArray& msg) { OnRewardBoxInfo(GrowBoxInfoRecord::Read(msg)); }

void ChengZhangMessage::OnSubsTasksInfo(const GrowChapterRecord& record) {
    ChengZhangZhangJieVO chapter;
    chapter.subtitlesId = record.subtitlesId;
    chapter.open = record.chapter.open;
    if (chapter.open != 0) {
        // This value is not in the message: an open chapter gets 1 here, a closed one keeps the
        // default 0.
        chapter.rewardState = 1;
        for (const GrowTaskRecord& task : record.chapter.rest.tasks) {
            // A row the server left empty.
            if (task.taskId == 0) continue;
            chapter.ChengZhangVoList.push_back(
                {task.taskId, task.finishState, task.rewardStat, task.finishNum});
        }
    }
    // A closed chapter is handed on too, and its empty task list replaces the tasks held before.
    if (ChengZhangProxy* model = ChengZhangProxy::Current()) model->SetChengZhangData(chapter);
}

void ChengZhangMessage::OnGetTaskReward(const GrowRewardRecord& record) {
    ChengZhangProxy* model = ChengZhangProxy::Current();
    if (!model) return;
    model->SetLingQuData(record.subtitlesId, record.type, record.taskId);
    // SetLingQuData only raises a notification, so a claimed box is recorded here. The answer 0,
    // -1, 7 first announces chapter 0 and then adds box 7.
    if (record.type == -1) model->updateRewadTask(record.taskId);
}

void ChengZhangMessage::OnFinishTask(const GrowTaskFinishedRecord& record) {
    if (ChengZhangProxy* model = ChengZhangProxy::Current()) model->UpdateData(record.taskId);
}

void ChengZhangMessage::OnFinishTaskOne(const GrowTaskStateRecord& record) {
    if (ChengZhangProxy* model = ChengZhangProxy::Current())
        model->UpdateOneTask(record.subtitlesId, record.taskId, record.finishState, record.rewardState,
                             record.finishNum);
}

void ChengZhangMessage::OnRewardBoxInfo(const GrowBoxInfoRecord& record) {
    if (ChengZhangProxy* model = ChengZhangProxy::Current())
        model->updateRewadBoxInfo(record.score, record.taskIdList, record.leftTime);
}

}  // namespace Message
