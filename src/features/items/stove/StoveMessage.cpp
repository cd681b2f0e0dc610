/*
 * Turns the stove's five incoming messages into state on StoveProxy. RegisterDecoders ties each
 * opcode to a static function that reads its record from the message and passes the values to a
 * setter of the current proxy, which notifies the listeners. The market answer differs: it fills
 * the proxy's list directly and sends its own notification.
 */
#include "features/items/stove/StoveMessage.h"

#include <algorithm>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/items/stove/StoveProxy.h"
#include "features/shops/StallVO.h"

namespace Message {

namespace {

StoveProxy* Stove() { return StoveProxy::Current(); }

}  // namespace

void StoveMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_STOVE), &StoveMessage::OpenStoveNeedMaterail);
    table.Register(Opcode(ProtocolOut::CMD_STOVE_EXP), &StoveMessage::StoveExp);
    table.Register(Opcode(ProtocolOut::CMD_STOVE_RESULT), &StoveMessage::OpenStoveRewardMaterail);
    table.Register(Opcode(ProtocolOut::CMD_STOVE_PRE), &StoveMessage::StoveBaseInfo);
    table.Register(Opcode(ProtocolOut::CMD_GET_MIN_PRICE_STALL), &StoveMessage::OneKeyAddResponse);
}

void StoveMessage::OpenStoveNeedMaterail(ByteArray& msg) {
    StoveNeedRecord record = StoveNeedRecord::Read(msg);
    if (StoveProxy* stove = Stove()) stove->setNeedItemList(std::move(record.items));
}

void StoveMessage::StoveExp(ByteArray& msg) {
    const StoveExpRecord record = StoveExpRecord::Read(msg);
    if (StoveProxy* stove = Stove()) stove->setStoveExp(record.StoveLevel, record.StoveEXP);
}

void StoveMessage::OpenStoveRewardMaterail(ByteArray& msg) {
    StoveRewardRecord record = StoveRewardRecord::Read(msg);
    StoveProxy* stove = Stove();
    if (!stove) return;
    // The index is stored before the list because setRewardItemList sends the reward notification;
    // a listener reading the index at that point would otherwise find the one from the previous
    // opening.
    stove->StoveBaseInfo.index = record.index;
    stove->setRewardItemList(std::move(record.items));
}

void StoveMessage::StoveBaseInfo(ByteArray& msg) {
    const StoveBaseRecord record = StoveBaseRecord::Read(msg);
    StoveProxy* stove = Stove();
    if (!stove) return;
    // The lists and the index of this temporary stay at their defaults. That does no harm, since
    // setStoveBase copies only the numbers.
    StoveVO vo;
    vo.StoveLevel = record.StoveLevel;
    vo.StoveEXP = record.StoveEXP;
    vo.ResetTimes = record.ResetTimes;
    vo.stepPerCount = record.stepPerCount;
    vo.StoveCount = record.StoveCount;
    vo.RoundItemId = record.RoundItemId;
    vo.RoundItemQuantity = record.RoundItemQuantity;
    vo.isOpen = record.isOpen;
    stove->setStoveBase(vo);
}

void StoveMessage::OneKeyAddResponse(ByteArray& msg) {
    StoveProxy* stove = Stove();
    if (!stove) return;
    std::vector<StallCanBuyVo>& list = stove->StallCanBuyList;
    // Clearing first drops the previous answer. A count of zero or less then leaves the list
    // empty, and the notification still goes out.
    list.clear();
    const std::int32_t count = msg.ReadShort();
    for (std::int32_t i = 0; i < count; ++i) {
        // Each entry is read whole (the booth as the market reads it) before it joins the list.
        StallCanBuyVo entry;
        entry.itemId = msg.ReadVarint32();
        entry.have = msg.ReadByte() == 1;
        // Booth data is read only after a flag byte of 1; reading it for other entries would
        // consume bytes of the next one.
        if (entry.have) {
            StallVO booth;
            wire::StallBooth::ReadInto(msg, booth);
            entry.stallVo = std::move(booth);
        }
        list.push_back(std::move(entry));
    }
    NotifyFacade(NotificationConstant::ONEKEYADD_RESPONSE);
}

}  // namespace Message
