/*
 * Decodes the bonfire commands from the server and passes them on. RegisterDecoders ties each
 * opcode to a handler that reads a record from the bytes, and a matching On method then acts on
 * that record: game state goes to the proxy, while drinks and the award phase only produce a tip.
 * Without a proxy the state messages are dropped.
 */
#include "features/guildwar/bonfire/FactionBonfireMessage.h"

#include <charconv>
#include <cstdint>

#include "base/log/DebugUtil.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/guildwar/bonfire/FactionBonfireProxy.h"
#include "features/guildwar/bonfire/FactionBonfireRecords.h"
#include "host/log/UserLines.h"
#include "ui/tips/PopTips.h"
#include "util/string/StringUtil.h"

namespace Message {

using namespace bonfire;

// The state comes first because Timed() is asked right after it; only timed states are followed by
// three more integers. Reading them for another state would consume bytes that do not belong to
// the record.
BonFireStateRecord BonFireStateRecord::Read(ByteArray& msg) {
    BonFireStateRecord record;
    record.state = msg.ReadInt();
    if (record.Timed()) {
        record.leftTime = msg.ReadInt();
        record.rightNum = msg.ReadInt();
        record.curQuestionId = msg.ReadInt();
    }
    return record;
}

// Mirrors Read field by field, so a change of order or condition has to be made in both.
void BonFireStateRecord::Write(ByteArray& out) const {
    out.WriteInt(state);
    if (!Timed()) return;
    out.WriteInt(leftTime);
    out.WriteInt(rightNum);
    out.WriteInt(curQuestionId);
}

FactionBonfireProxy* FactionBonfireMessage::Proxy() { return FactionBonfireProxy::Current(); }

// Turns hundredths into the shortest decimal text: 1050 gives "10.5" and 300 gives "3". If the
// conversion fails, the whole part alone is used.
std::string FactionBonfireMessage::RateText(std::int32_t rate) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, static_cast<float>(rate) / 100.0F);
    // to_chars writes no terminating zero, so the string is bounded by end.
    return error == std::errc() ? std::string(text, end) : std::to_string(rate / 100);
}

void FactionBonfireMessage::GetBonFireData(ByteArray& msg) { OnBonFireData(BonFireDataRecord::Read(msg)); }
void FactionBonfireMessage::GetBonFireState(ByteArray& msg) { OnBonFireState(BonFireStateRecord::Read(msg)); }
void FactionBonfireMessage::GetDiceNumbers(ByteArray& msg) { OnDiceNumbers(DiceNumbersRecord::Read(msg)); }
void FactionBonfireMessage::GetDiceBank(ByteArray& msg) { OnDiceBank(DiceRankRecord::Read(msg)); }
void FactionBonfireMessage::BonFireDrink(ByteArray& msg) { OnDrink(DrinkRecord::Read(msg)); }
void FactionBonfireMessage::BonFireSomebodyDrink(ByteArray& msg) {
    OnSomebodyDrink(DrinkRateRecord::Read(msg));
}

void FactionBonfireMessage::OnBonFireData(const BonFireDataRecord& record) {
    if (FactionBonfireProxy* proxy = Proxy())
        proxy->ReceiveBonFireData(record.bonfireTime, record.peopleNum, record.exp, record.questionCount);
}

void FactionBonfireMessage::OnBonFireState(const BonFireStateRecord& record) {
    // Tested before Timed(), so the award phase gives the tip and leaves the proxy's phase as it
    // was.
    if (record.state == FactionBonfireProxy::BonFireState::SendAward) {
        PopTips::ShowPopTips("地图内出现宝箱，大家快去抢吧！");
        return;
    }
    // Other untimed states stop here, since their time, count and question fields were not read
    // from the message.
    if (!record.Timed()) return;
    if (FactionBonfireProxy* proxy = Proxy())
        proxy->ReceiveBonFireState(record.state, record.leftTime, record.rightNum, record.curQuestionId);
}

void FactionBonfireMessage::OnDiceNumbers(const DiceNumbersRecord& record) {
    if (FactionBonfireProxy* proxy = Proxy())
        proxy->ReceiveDiceResult(record.dice1, record.dice2, record.dice3);
}

// Hands the ranking over entry by entry in the order received. An empty ranking still counts as
// having arrived.
void FactionBonfireMessage::OnDiceBank(const DiceRankRecord& record) {
    FactionBonfireProxy* proxy = Proxy();
    if (!proxy) return;
    for (const DiceRankEntry& row : record.rows)
        proxy->ReceiveAllDiceResult({row.name, row.dice1, row.dice2, row.dice3});
    // The flag and the check follow the loop, so the check does not run on a half-delivered
    // ranking.
    proxy->m_otherIsReady = true;
    proxy->CheckAllReady();
}

void FactionBonfireMessage::OnDrink(const DrinkRecord& record) {
    // A tip is shown only for result 0, and then only for reasons 1 and 2; other combinations pass
    // silently.
    if (record.result != 0) return;
    if (record.reason == 2) PopTips::ShowPopTips("元宝不够，请酒失败！");
    if (record.reason == 1) PopTips::ShowPopTips("提升倍率已达上限！");
}

void FactionBonfireMessage::OnSomebodyDrink(const DrinkRateRecord& record) {
    // The name is escaped because the tip text is built as one rich-text string and markup inside
    // the name would change it. A rate of 1050 ends the line with "10.5%".
    PopTips::ShowPopTips("玩家 " + StringUtil::EscapeRichText(record.name) + " 请大家喝酒，倍率已达" +
                         RateText(record.rate) + "%");
}

void FactionBonfireMessage::RegisterDecoders(CommandManager& table) {
    using M = FactionBonfireMessage;
    table.Register(Opcode(ProtocolOut::CMD_GUILDFIRE_LEFTTIME), &M::GetBonFireData);
    table.Register(Opcode(ProtocolOut::CMD_GUILDFIRE_STATE), &M::GetBonFireState);
    table.Register(Opcode(ProtocolOut::CMD_GUILDFIRE_DICENUMBER), &M::GetDiceNumbers);
    table.Register(Opcode(ProtocolOut::CMD_GUILDFIRE_DICERANK), &M::GetDiceBank);
    table.Register(Opcode(ProtocolOut::CMD_GUILDFIRE_DRINK), &M::BonFireDrink);
    table.Register(Opcode(ProtocolOut::CMD_GUILDFIRE_DRINK_RATE), &M::BonFireSomebodyDrink);
}

}  // namespace Message
