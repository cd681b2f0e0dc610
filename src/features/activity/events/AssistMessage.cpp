/*
 * Turns the two assist messages into the program's own records. RegisterDecoders ties each opcode
 * to its decoder; the list goes to AssistProxy, while a request for help skips the model and goes
 * out as the OPEN_ASSIST_REQUEST notification.
 */
#include "features/activity/events/AssistMessage.h"

#include <utility>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "core/net/Opcode.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/activity/events/AssistProxy.h"

namespace Message {

void AssistMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_ASSIST_LIST), &AssistMessage::getAssistList);
    table.Register(Opcode(ProtocolOut::CMD_ASSIST_REQUEST), &AssistMessage::getRequestAssit);
}

void AssistMessage::getAssistList(ByteArray& msg) {
    const assist::AssistListRecord record = assist::AssistListRecord::Read(msg);
    std::vector<AssistVO> list;
    list.reserve(record.records.size());
    // The last member, po, stays empty here; putData looks the row up.
    for (const assist::AssistEntry& entry : record.records)
        list.push_back({entry.assistantId, entry.roleId, entry.exp, entry.justExp, entry.targetRoleId, {}});
    // Without a registered proxy the decoded list is dropped.
    if (AssistProxy* proxy = AssistProxy::Current()) proxy->putData(std::move(list));
}

void AssistMessage::getRequestAssit(ByteArray& msg) {
    assist::RequestRecord record = assist::RequestRecord::Read(msg);
    AssistRequest request{record.targetRoleId, record.level,  std::move(record.name),
                          record.clan,         record.gender, record.assistantId,
                          std::nullopt};
    // An unknown kind leaves po empty, and the request is still announced, so receivers must check
    // po.
    if (const AssistPo* row = StaticDataManager::Instance().GetStaticData<AssistPo>(record.assistantId))
        request.po = *row;
    NotifyFacade(NotificationConstant::OPEN_ASSIST_REQUEST, std::move(request));
}

}  // namespace Message
