/*
 * Turns the ceremony's server messages into calls on MarryingProxy. RegisterDecoders ties each
 * opcode to a static handler, which reads its record from the bytes and passes the values on. The
 * handlers keep no state, and the proxy tells the screen. The red-packet reward differs: it goes
 * straight to a tip.
 */
#include "features/marriage/ceremony/MarryingMessage.h"

#include <string>

#include "core/net/CommandManager.h"
#include "core/net/Opcode.h"
#include "core/net/ProtocolOut.h"
#include "features/marriage/ceremony/MarryingProxy.h"
#include "features/marriage/ceremony/MarryingRecords.h"
#include "ui/tips/PopTips.h"

namespace Message {

void MarryingMessage::RegisterDecoders(CommandManager& table) {
    using P = ProtocolOut;
    table.Register(Opcode(P::CMD_ENTER_WEDDING), &MarryingMessage::MarryEnterWeddingScene);
    table.Register(Opcode(P::CMD_MARRY_BONUS), &MarryingMessage::MarryWeddingBonus);
    table.Register(Opcode(P::CMD_MARRY_GET_BONUS), &MarryingMessage::MarryGetBonus);
    table.Register(Opcode(P::CMD_MARRY_CANDY_NUMBER), &MarryingMessage::MarryRefreshCandy);
    table.Register(Opcode(P::CMD_MARRY_END), &MarryingMessage::MarryWeddingEnd);
    table.Register(Opcode(P::CMD_MARRY_FIRE_MESSAGE), &MarryingMessage::MarryFlyYanHua);
}

void MarryingMessage::MarryEnterWeddingScene(ByteArray& msg) {
    const auto record = marrying::EnterWeddingRecord::Read(msg);
    // The values are matched by position, and all six are int32: a change of order here or in
    // MarryWeddingVO would still compile and mix up the fields.
    const MarryWeddingVO mwv{record.Step,          record.TimeLeft,      record.CandyLeft,
                             record.BonusTimeLeft, record.NextBonusTime, record.Identity};
    WeddingListVO wlv;
    wlv.HusbandId = record.husband.id;
    wlv.HusbandClan = record.husband.clan;
    wlv.HusbandLv = record.husband.level;
    wlv.HusbandName = record.husband.name;
    wlv.WifeId = record.wife.id;
    wlv.WifeClan = record.wife.clan;
    wlv.WifeLv = record.wife.level;
    wlv.WifeName = record.wife.name;
    // The message is read even when no proxy is registered; its values are then dropped.
    if (MarryingProxy* proxy = MarryingProxy::Current()) proxy->ReveiveEnterScene(mwv, wlv);
}

void MarryingMessage::MarryWeddingBonus(ByteArray& msg) {
    const auto record = marrying::BonusRecord::Read(msg);
    // The start code is passed on unchecked; ReceiveRefreshBonus decides what it means.
    if (MarryingProxy* proxy = MarryingProxy::Current())
        proxy->ReceiveRefreshBonus(record.start, record.time, record.count);
}

void MarryingMessage::MarryGetBonus(ByteArray& msg) {
    const auto record = marrying::CountRecord::Read(msg);
    // The amount is just shown: neither the model nor the screen changes.
    PopTips::ShowPopTips("恭喜你获得红包：" + std::to_string(record.value) + "铜钱！");
}

void MarryingMessage::MarryRefreshCandy(ByteArray& msg) {
    const auto record = marrying::CountRecord::Read(msg);
    if (MarryingProxy* proxy = MarryingProxy::Current()) proxy->ReceiveRefreshCandy(record.value);
}

// The end carries nothing to read, so the bytes are ignored and the proxy just passes the close
// on.
void MarryingMessage::MarryWeddingEnd(ByteArray&) {
    if (MarryingProxy* proxy = MarryingProxy::Current()) proxy->ReceiveCloseWeddingView();
}

void MarryingMessage::MarryFlyYanHua(ByteArray& msg) {
    const auto record = marrying::FireworksRecord::Read(msg);
    // The role id may belong to a character who is not in the scene; FlyYanHua handles that case.
    if (MarryingProxy* proxy = MarryingProxy::Current()) proxy->FlyYanHua(record.roleId);
}

}  // namespace Message
