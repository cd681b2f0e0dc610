#include "features/items/stove/StoveMessage.h"

#include <algorithm>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/items/model/ItemMessage.h"
#include "features/items/stove/StoveProxy.h"
#include "features/shops/StallVO.h"

namespace Message {

namespace {

StoveProxy* Stove() { return StoveProxy::Current(); }

StallPropVO ReadGood(ByteArray& in) {
    StallPropVO good;
    good.idx = in.ReadVarint32();
    good.itemId = in.ReadVarint32();
    good.quantity = in.ReadVarint32();
    good.priceItemId = in.ReadVarint32();
    good.price = in.ReadVarint32();
    good.tradeSec = in.ReadVarint32();
    if (in.ReadInt() > 0) good.itemVo = ItemMessage::analysisItemVo(in);
    return good;
}

StallVO ReadBooth(ByteArray& in) {
    StallVO booth;
    booth.roleId = in.ReadLong();
    booth.name = in.ReadString();
    booth.status = in.ReadVarint32();
    booth.closeSec = in.ReadInt();
    booth.capacity = in.ReadVarint32();
    booth.size = in.ReadShort();
    // A negative count reads as no goods; each good is read whole before it joins the list.
    for (std::int32_t i = 0; i < booth.size; ++i) booth.stallPropList.push_back(ReadGood(in));
    return booth;
}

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
    stove->StoveBaseInfo.index = record.index;
    stove->setRewardItemList(std::move(record.items));
}

void StoveMessage::StoveBaseInfo(ByteArray& msg) {
    const StoveBaseRecord record = StoveBaseRecord::Read(msg);
    StoveProxy* stove = Stove();
    if (!stove) return;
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
    list.clear();
    const std::int32_t count = msg.ReadShort();
    for (std::int32_t i = 0; i < count; ++i) {
        StallCanBuyVo entry;
        entry.itemId = msg.ReadVarint32();
        entry.have = msg.ReadByte() == 1;
        if (entry.have) entry.stallVo = ReadBooth(msg);
        list.push_back(std::move(entry));
    }
    NotifyFacade(NotificationConstant::ONEKEYADD_RESPONSE);
}

}  // namespace Message
