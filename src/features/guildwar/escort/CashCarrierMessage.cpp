/*
 * Turns the escort's server messages into calls on the registered escort proxy. Each handler reads
 * its whole record first, then either shows a failure tip or passes the fields on; without a proxy
 * the message has no further effect. The state changes and the notifications to the window happen
 * in the proxy, so a handler must store the funds before it calls the method that triggers the
 * redraw.
 */
#include "features/guildwar/escort/CashCarrierMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/guildwar/escort/CashCarrierProxy.h"
#include "features/guildwar/escort/CashCarrierRecords.h"
#include "ui/tips/PopTips.h"

namespace Message {

using namespace escort;

void CashCarrierMessage::onInitCashCarrierResponse(ByteArray& msg) {
    const ApplyDartRecord record = ApplyDartRecord::Read(msg);
    // Only result 1 goes on; after a refusal the cart list and funds stay as they were and the
    // window is not opened.
    if (record.result != 1) {
        PopTips::ShowPopTips("押镖申请失败");
        return;
    }
    CashCarrierProxy* proxy = CashCarrierProxy::Current();
    if (!proxy) return;
    // The funds go in first: updateCashCarrier notifies the window, which colours its prices by
    // comparing them with guildMoney.
    proxy->guildMoney = record.guildMoney;
    proxy->updateCashCarrier(record.carrierId);
}

void CashCarrierMessage::onUpgradeCashCarrierResponse(ByteArray& msg) {
    const UpgradeDartRecord record = UpgradeDartRecord::Read(msg);
    CashCarrierProxy* proxy = CashCarrierProxy::Current();
    if (!proxy) return;
    // Same order as for the application, since onUpgradeResponse also ends in updateCashCarrier
    // and its redraw.
    proxy->guildMoney = record.guildMoney;
    proxy->onUpgradeResponse(record.carrierId);
}

void CashCarrierMessage::onRunCashCarrierResponse(ByteArray& msg) {
    const DartStartRecord record = DartStartRecord::Read(msg);
    if (record.result != 1) {
        PopTips::ShowPopTips("其他帮会刚领取了镖车，请稍候再试");
        return;
    }
    // The run becomes active only here, on the server's consent, and not when the request is sent.
    if (CashCarrierProxy* proxy = CashCarrierProxy::Current()) proxy->onRunCashCarrierResponse(record.scene);
}

void CashCarrierMessage::onFindCashCarrierResponse(ByteArray& msg) {
    const DartTraceRecord record = DartTraceRecord::Read(msg);
    // The position is passed on as text; the proxy splits and checks it.
    if (CashCarrierProxy* proxy = CashCarrierProxy::Current())
        proxy->onFindCashCarrierResponse(record.position);
}

void CashCarrierMessage::onBroadCast(ByteArray& msg) {
    const DartBroadcastRecord record = DartBroadcastRecord::Read(msg);
    if (CashCarrierProxy* proxy = CashCarrierProxy::Current())
        proxy->startBroadcast(record.camp, record.guildName, record.scene, record.carrierId);
}

void CashCarrierMessage::onSuccess(ByteArray& msg) {
    const DartSuccessRecord record = DartSuccessRecord::Read(msg);
    CashCarrierProxy* proxy = CashCarrierProxy::Current();
    if (!proxy) return;
    // Every outcome other than 1 counts as a failure. Both calls end the run in the same way and
    // differ in the line they announce.
    if (record.outcome == 1)
        proxy->successGuildAnnounce();
    else
        proxy->failGuildAnnounce();
}

void CashCarrierMessage::onChangeName(ByteArray& msg) {
    const DartChangeNameRecord record = DartChangeNameRecord::Read(msg);
    if (CashCarrierProxy* proxy = CashCarrierProxy::Current())
        proxy->changeName(record.characterId, record.prefix);
}

void CashCarrierMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_GUILDDART_APPLY_DART),
                   &CashCarrierMessage::onInitCashCarrierResponse);
    table.Register(Opcode(ProtocolOut::CMD_GUILDDART_UPGRADE_DART),
                   &CashCarrierMessage::onUpgradeCashCarrierResponse);
    table.Register(Opcode(ProtocolOut::CMD_GUILDDART_DART_START),
                   &CashCarrierMessage::onRunCashCarrierResponse);
    table.Register(Opcode(ProtocolOut::CMD_GUILDDART_DART_TRACE),
                   &CashCarrierMessage::onFindCashCarrierResponse);
    table.Register(Opcode(ProtocolOut::CMD_GUILDDART_DART_BROADCAST), &CashCarrierMessage::onBroadCast);
    table.Register(Opcode(ProtocolOut::CMD_GUILDDART_DART_SUCCESS), &CashCarrierMessage::onSuccess);
    table.Register(Opcode(ProtocolOut::CMD_GUILDDART_DART_CHANGE_NAME), &CashCarrierMessage::onChangeName);
}

}  // namespace Message
