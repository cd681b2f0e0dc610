/*
 * Decodes the two first-recharge answers: the award message is stored through the proxy, while the
 * answer to a take request only becomes a tip.
 */
#include "features/welfare/cards/FirstRechargeMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/welfare/cards/FirstRechargeProxy.h"
#include "ui/tips/PopTips.h"

namespace Message {

void FirstRechargeMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_PAYAWARD_AWARDSTALL), &FirstRechargeMessage::AWARDDATA);
    table.Register(Opcode(ProtocolOut::CMD_PAYAWARD_AWARDTYPE),
                   &FirstRechargeMessage::CMD_PAYAWARD_AWARDTYPE);
}

void FirstRechargeMessage::AWARDDATA(ByteArray& msg) {
    // Read whole before anything is stored: a message cut short leaves every reward as it was.
    const FirstRechargeAwardsRecord record = FirstRechargeAwardsRecord::Read(msg);
    // Without a registered proxy the decoded message is dropped.
    if (FirstRechargeProxy* proxy = FirstRechargeProxy::Current()) proxy->OnAwardData(record);
}

void FirstRechargeMessage::CMD_PAYAWARD_AWARDTYPE(ByteArray& msg) {
    const FirstRechargeTakeRecord record = FirstRechargeTakeRecord::Read(msg);
    // Any result other than 1 reads as failure. The reward's state is left alone here; it changes
    // through AWARDDATA.
    PopTips::ShowPopTips(record.result == 1 ? "领取成功!" : "领取失败!");
}

}  // namespace Message
