/*
 * Sends the enter request with the task id, then idles; a run begun inside the camp scene sends no
 * second request.
 */
#include "features/quests/executors/TaskFinishCondi743.h"

#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "features/quests/TaskMessage.h"

void TaskFinishCondi743::InitActions() {
    AddOwnAction(&TaskFinishCondi743::SendRequestAction);
    AddAction(&NewTaskFinishCondi::DoNothingAction);
}

void TaskFinishCondi743::SendRequestAction() {
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_ENTER_FAKE_PVP, Message::TaskIdRequest{GetTaskID()}));
}

void TaskFinishCondi743::RedressTaskAction() {
    // Index 1 is DoNothingAction, index 0 the request.
    SetActionProcess(CurrentSceneId() == m_Task.CampScene ? 1 : 0);
}
