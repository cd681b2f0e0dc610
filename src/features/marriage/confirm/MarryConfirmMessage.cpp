/*
 * Decodes the server's messages about a running wedding confirmation and passes them on.
 * RegisterDecoders ties each opcode to a static handler. Answers and a partner's leaving go to the
 * current MarryConfirmProxy and are dropped when there is none, while the two rose messages become
 * tips for the player. No state is kept between messages.
 */
#include "features/marriage/confirm/MarryConfirmMessage.h"

#include <string>

#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "core/net/Opcode.h"
#include "core/net/ProtocolOut.h"
#include "core/records/NewItemPo.h"
#include "features/items/getway/QuickBuyViewMediator.h"
#include "features/marriage/confirm/MarryConfirmProxy.h"
#include "ui/tips/PopTips.h"

namespace Message {

void MarryConfirmMessage::MarryAffirm(ByteArray& msg) {
    const MarryAffirmRecord record = MarryAffirmRecord::Read(msg);
    // The step comes first in the call although the role id comes first on the wire.
    if (MarryConfirmProxy* proxy = MarryConfirmProxy::Current())
        proxy->ReceiveAgree(record.step, record.roleId, record.isAgree, record.param);
}

void MarryConfirmMessage::LoverLeave(ByteArray&) {
    if (MarryConfirmProxy* proxy = MarryConfirmProxy::Current()) proxy->LoverLeave();
}

void MarryConfirmMessage::MarryUseRole(ByteArray& msg) {
    const MarryRoseRecord record = MarryRoseRecord::Read(msg);
    PopTips::ShowPopTips("已使用您背包内的" + std::to_string(record.count) +
                         "朵玫瑰增加好友度，请继续结婚！");
}

void MarryConfirmMessage::MarryShouldUseRole(ByteArray& msg) {
    const MarryRoseRecord record = MarryRoseRecord::Read(msg);
    PopTips::ShowPopTips("好友度不足，还需赠送" + std::to_string(record.count) + "朵玫瑰!");
    // The item's record may be missing; the quick-buy view is then still opened, with an empty
    // text for the ways to get it.
    const NewItemPo* rose = StaticDataManager::Instance().GetStaticData<NewItemPo>(kRoseItem);
    QuickBuyViewMediator::getWaysIdByStr(kRoseItem, record.count, rose ? rose->getWay : "");
}

void MarryConfirmMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_MARRY_AFFIRM), &MarryConfirmMessage::MarryAffirm);
    table.Register(Opcode(ProtocolOut::CMD_MARRY_PLAYER_LEAVE), &MarryConfirmMessage::LoverLeave);
    table.Register(Opcode(ProtocolOut::CMD_MARRY_USE_ROSE), &MarryConfirmMessage::MarryUseRole);
    table.Register(Opcode(ProtocolOut::CMD_MARRY_NEEDBUY_ROSE), &MarryConfirmMessage::MarryShouldUseRole);
}

}  // namespace Message
