/*
 * Turns the server's unlock messages into changes of SystemOpenProxy. Each decoder only reads a
 * record from the bytes and passes it to its handler, so the handlers can also be run with a
 * record built by hand. A handler does nothing while no proxy is registered.
 */
#include "settings/unlocks/SystemOpenMessage.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/Opcode.h"
#include "core/net/ProtocolOut.h"
#include "host/log/UserLines.h"
#include "settings/unlocks/SystemOpenProxy.h"

namespace Message {

void SystemOpenMessage::updateSystemOpenList(ByteArray& msg) {
    OnSystemOpenList(SystemIdListRecord::Read(msg));
}
void SystemOpenMessage::closeSystemOpenList(ByteArray& msg) {
    OnCloseSystemOpenList(SystemIdListRecord::Read(msg));
}
void SystemOpenMessage::updateSystemOpen(ByteArray& msg) { OnSystemOpen(SystemOpenRecord::Read(msg)); }

void SystemOpenMessage::OnSystemOpenList(const SystemIdListRecord& record) {
    SystemOpenProxy* proxy = SystemOpenProxy::Current();
    if (!proxy) return;
    // The list is the full set, so an id it no longer names must not stay open from an earlier
    // one.
    proxy->clearSystemOpenDic();
    for (const std::int32_t id : record.ids) proxy->updateSystemOpenFromServer(id, true);
}

void SystemOpenMessage::OnCloseSystemOpenList(const SystemIdListRecord& record) {
    SystemOpenProxy* proxy = SystemOpenProxy::Current();
    if (!proxy) return;
    for (const std::int32_t id : record.ids) {
        proxy->updateSystemOpenFromServer(id, false);
        // The close list is a second record that isSystemOpen checks first, so it outweighs the
        // open flag.
        proxy->addListServerClose(id);
    }
}

void SystemOpenMessage::OnSystemOpen(const SystemOpenRecord& record) {
    SystemOpenProxy* proxy = SystemOpenProxy::Current();
    // Only an isOpen of 1 is acted on; closings arrive through the close list.
    if (!proxy || record.isOpen != 1) return;
    // Both earlier states must be read before the update below, or every opening would look like
    // an old one.
    const bool autoBattleWasOpen = proxy->isSystemOpen(SystemOpenProxy::kAutoBattleSystem);
    const bool wasOpen = proxy->isSystemOpen(record.systemId);
    proxy->updateSystemOpenFromServer(record.systemId, true);
    // Asked again after the update because an id on the close list still counts as closed and is
    // not reported.
    if (!wasOpen && proxy->isSystemOpen(record.systemId))
        host::UserLines::Say("unlock: " + std::to_string(record.systemId) + " opened");
    proxy->startTriggerByID(record.systemId);
    // Raised only on the change from closed to open, whereas the trigger above and the stall
    // notification below follow each such message.
    if (record.systemId == SystemOpenProxy::kAutoBattleSystem && !autoBattleWasOpen)
        NotifyFacade(NotificationConstant::START_DO_NOVICE, 7);
    if (record.systemId == SystemOpenProxy::kStallSystem) NotifyFacade(NotificationConstant::SEND_STALL);
}

void SystemOpenMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_OPENEDSYATEM_INFO), &SystemOpenMessage::updateSystemOpenList);
    table.Register(Opcode(ProtocolOut::CMD_CLOSEDSYATEM_INFO), &SystemOpenMessage::closeSystemOpenList);
    table.Register(Opcode(ProtocolOut::CMD_OPENEDSYATEM_SET), &SystemOpenMessage::updateSystemOpen);
}

}  // namespace Message
