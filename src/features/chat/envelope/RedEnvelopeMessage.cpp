/*
 * Turns the incoming envelope messages into calls on the current RedEnvelopeProxy. A handler first
 * reads its wire record, then converts and checks the values, and looks the proxy up last, so bad
 * data is reported even when no proxy is registered, and good data is then simply dropped.
 * Envelope lists pass through ToEnvelope, which builds the view object and parses the taker text
 * inside it. RegisterDecoders ties the opcodes to the handlers and has to run before the command
 * table can reach them.
 */
#include "features/chat/envelope/RedEnvelopeMessage.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "core/wire/WireErrors.h"
#include "features/chat/ChatMarkup.h"
#include "features/chat/envelope/RedEnvelopeProxy.h"
#include "features/chat/envelope/RedEnvelopeWireRecords.h"
#include "util/string/StringUtil.h"

namespace Message {

namespace {

// The most welfare packets one 17121 may give: a count past it is no packet list of a player.
constexpr std::int64_t kMostWelfarePackets = 1000;

// There is no fallback value: text that does not parse throws, which ends the decoding of the
// whole message, and the error quotes the text with the field it stood in.
std::int32_t Decimal(std::string_view text, std::string_view what) {
    const std::optional<std::int32_t> value = StringUtil::TryParseInt(text);
    if (!value)
        throw WireFormatError("not a decimal " + std::string(what) + ": \"" + std::string(text) + "\"");
    return *value;
}

// The owner's name and gold are stored twice, as plain fields and as the owner pair that
// RedEnvelopDetailVo copies. A malformed taker text throws from here, before the caller has handed
// anything to the proxy.
RedEnvelopeVO ToEnvelope(const envelope::EnvelopeRecord& record) {
    RedEnvelopeVO vo;
    vo.sendType = record.sendType;
    vo.redType = record.redType;
    vo.ownID = record.ownID;
    vo.ownName = record.ownName;
    vo.id = record.id;
    vo.costItem = record.costItem;
    vo.gold = record.gold;
    vo.owner = PersonMoney{record.ownName, record.gold};
    vo.worst = PersonMoney{record.worstName, record.worstMoney};
    vo.best = PersonMoney{record.bestName, record.bestMoney};
    vo.key = record.key;
    // A player's message draws in the banner as rich text: it keeps only what a chat line of
    // another player keeps. Copper and bind-silver envelopes come from the server itself.
    const bool fromServer =
        record.redType == RedEnvelopeType::COPPER || record.redType == RedEnvelopeType::BINDSILVER;
    // The test names the server's kinds, so a redType it doesn't know counts as a player's and is
    // sanitized.
    vo.content = fromServer ? record.content : ChatMarkup::SanitizePlayerLine(record.content);
    vo.status = record.status;
    // The takers sit behind a shared pointer to const, so copying an envelope into a filtered list
    // or a notification does not copy them.
    vo.listPlayer =
        std::make_shared<const std::vector<PersonMoney>>(RedEnvelopeMessage::ParseTakers(record.takers));
    vo.createTime = record.createTime;
    vo.isGold = record.isGold;
    vo.expireTime = record.expireTime;
    return vo;
}

}  // namespace

void RedEnvelopeMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_REDPACKET_DEL), &RedEnvelopeMessage::delRedPacket);
    table.Register(Opcode(ProtocolOut::CMD_REDPACKET_INFO), &RedEnvelopeMessage::redPacketInfo);
    table.Register(Opcode(ProtocolOut::CMD_REDPACKET_ADD), &RedEnvelopeMessage::addRedPacket);
    table.Register(Opcode(ProtocolOut::CMD_REDPACKET_ROB), &RedEnvelopeMessage::robRedPacket);
    table.Register(Opcode(ProtocolOut::CMD_ROLE_REDPACKET_INFO), &RedEnvelopeMessage::roleRedPacketInfo);
    table.Register(Opcode(ProtocolOut::CMD_ROLE_REDPACKETITEM_INFO),
                   &RedEnvelopeMessage::roleRedPacketItemInfo);
}

// "a|30,b|5" gives {a, 30} and {b, 5}. An item is cut at its first bar, so "a|b|5" leaves "b|5" as
// the amount and throws.
std::vector<PersonMoney> RedEnvelopeMessage::ParseTakers(std::string_view text) {
    std::vector<PersonMoney> takers;
    // Empty text means no takers. Returning here keeps an empty item from ever reaching the bar
    // check, which would throw.
    if (text.empty()) return takers;
    for (const std::string& item : StringUtil::Split(text, ',')) {
        const std::size_t bar = item.find('|');
        if (bar == std::string::npos) throw WireFormatError("a taker without its amount: \"" + item + "\"");
        takers.push_back(
            PersonMoney{item.substr(0, bar), Decimal(std::string_view(item).substr(bar + 1), "amount")});
    }
    return takers;
}

// For "x|30|y" the first bar leaves "30|y" and the second cuts that to "30". With only "x|30" the
// second find gives npos, and substr then keeps the whole rest.
std::int32_t RedEnvelopeMessage::ParseRobValue(std::string_view text) {
    const std::size_t bar = text.find('|');
    if (bar == std::string_view::npos) throw WireFormatError("a grab answer without its amount");
    std::string_view rest = text.substr(bar + 1);
    rest = rest.substr(0, rest.find('|'));
    return Decimal(rest, "amount");
}

void RedEnvelopeMessage::delRedPacket(ByteArray& msg) {
    const auto record = envelope::DelRecord::Read(msg);
    if (RedEnvelopeProxy* proxy = RedEnvelopeProxy::Current()) proxy->delRedEnvelope(record.id);
}

void RedEnvelopeMessage::redPacketInfo(ByteArray& msg) {
    const auto info = envelope::InfoRecord::Read(msg);
    std::vector<RedEnvelopeVO> list;
    list.reserve(info.envelopes.size());
    for (const envelope::EnvelopeRecord& record : info.envelopes) list.push_back(ToEnvelope(record));
    RedEnvelopeProxy* proxy = RedEnvelopeProxy::Current();
    if (!proxy) return;
    // A message with exactly one envelope is merged by id and leaves the others alone. Any other
    // count replaces the list, so an empty message empties it.
    if (list.size() == 1)
        proxy->addRedEnvelop(list.front());
    else
        proxy->updatelistRedEnvelope(std::move(list));
}

// No state waits for this answer: the proxy asks the sending screen to close as soon as its
// posting call returns.
void RedEnvelopeMessage::addRedPacket(ByteArray& msg) { envelope::AddAnswerRecord::Read(msg); }

void RedEnvelopeMessage::robRedPacket(ByteArray& msg) {
    const auto answer = envelope::RobAnswerRecord::Read(msg);
    const std::int32_t value = ParseRobValue(answer.text);
    if (RedEnvelopeProxy* proxy = RedEnvelopeProxy::Current())
        proxy->takeAnswer(answer.id, answer.sendType, answer.redType, value);
}

void RedEnvelopeMessage::roleRedPacketInfo(ByteArray& msg) {
    const auto taken = envelope::TakenRecord::Read(msg);
    if (RedEnvelopeProxy* proxy = RedEnvelopeProxy::Current()) proxy->setTakedNum(taken.world, taken.guild);
}

void RedEnvelopeMessage::roleRedPacketItemInfo(ByteArray& msg) {
    const auto welfare = envelope::WelfareListRecord::Read(msg);
    std::int64_t packets = 0;
    // The sum is 64-bit so that large counts can't overflow it. Negative counts are taken as 0, as
    // addWelfareRed adds nothing for them: 600, -500 and 600 make 1200 and are refused, where a
    // plain sum of 700 would pass.
    for (const envelope::WelfareRecord& record : welfare.records) packets += std::max(0, record.num);
    // addWelfareRed stores one copy per packet, so this bounds the memory a message can claim. It
    // has to come before clearWelfare, or a refused message would lose the packets already held.
    if (packets > kMostWelfarePackets)
        throw WireFormatError("a welfare list of " + std::to_string(packets) + " packets");
    RedEnvelopeProxy* proxy = RedEnvelopeProxy::Current();
    if (!proxy) return;
    // addWelfareRed only appends, so without this a repeated message would double the list.
    proxy->clearWelfare();
    for (const envelope::WelfareRecord& record : welfare.records)
        proxy->addWelfareRed(record.idx, record.num, record.itemId, record.createTime, record.expireTime);
}

}  // namespace Message
