/*
 * Turns the circle's incoming messages into state on CircleProxy and then tells the rest of the
 * client. Each message that carries data has a decoder, which reads a record from the bytes, and a
 * handler, which takes the finished record. The handlers store first and notify afterwards, so a
 * listener that reads the proxy finds the new values. The proxy may be absent, and each handler
 * checks for that.
 */
#include "features/circle/messages/CircleMessage.h"

#include <utility>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "features/circle/service/CircleProxy.h"
#include "features/circle/CircleSeams.h"
#include "features/circle/messages/PersonalInfoVO.h"
#include "features/circle/messages/SplitVO.h"
#include "host/mvc/FacadeLookup.h"
#include "role/RoleInfoProxy.h"

namespace Message {

namespace {

CircleProxy* Circle() { return host::Registered<CircleProxy>(); }

// With no current role the answer is false, so OnGiftInfo then treats the message as being about
// somebody else.
bool IsOwnRole(std::int64_t roleId) {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role && role->roleBaseInfo().roleid == roleId;
}

// Each pair lands in the slot it names; a slot the list does not have is no slot.
void StoreSlots(std::vector<SplitVO>& slots, const std::vector<SplitVO>& pairs) {
    // With four slots, "2|1001,9|5" fills slot 2 and drops the second pair. When two pairs name
    // the same slot, the later one stays.
    for (const SplitVO& pair : pairs)
        if (pair.arg1 >= 0 && static_cast<std::size_t>(pair.arg1) < slots.size())
            slots[static_cast<std::size_t>(pair.arg1)] = pair;
}

}  // namespace

void CircleMessage::GetCircleData(ByteArray& msg) { OnCircleData(PersonalInfoVO::Read(msg)); }

void CircleMessage::getGiftInfo(ByteArray& msg) { OnGiftInfo(CircleGiftInfoRecord::Read(msg)); }

void CircleMessage::GetReceiveGiftRecord(ByteArray& msg) {
    OnReceiveGiftRecord(CircleGiftRecordsRecord::Read(msg));
}

void CircleMessage::CircleNew(ByteArray&) { NotifyFacade(NotificationConstant::CIRCLE_NEW); }

void CircleMessage::OnCircleData(PersonalInfoVO record) {
    // The server list's name of the server wins over the one the card carries.
    if (std::optional<std::string> name = CircleSeams::Instance().serverName(record.serverId))
        record.serverName = std::move(*name);
    if (CircleProxy* circle = Circle()) {
        // The message does not decide whose card this is; the proxy's flag does, so it must match
        // the role asked for by the time the reply arrives.
        if (circle->getMyDataOrOtherData) {
            circle->personalInfoVo = record;
            NotifyFacade(NotificationConstant::UPDATE_MYCIRCLE_BASEDATA);
        } else {
            circle->otherInfoVo = record;
            NotifyFacade(NotificationConstant::UPDATE_OTHERCIRCLE_BASEDATA);
        }
    }
    // Stands outside the proxy check, so the card goes on even when there is no proxy.
    CircleSeams::Instance().updateTSInfo(record);
}

void CircleMessage::OnGiftInfo(const CircleGiftInfoRecord& record) {
    CircleProxy* circle = Circle();
    if (!circle) return;
    const bool mine = IsOwnRole(record.roleId);
    // Field by field: a bad pair stops the message there, and what was stored before it stays.
    if (!SplitVO::IsBlank(record.gifts)) {
        // Another role's list is parsed too, although the result is dropped; a bad pair there
        // still ends the message before the notification.
        std::vector<SplitVO> gifts = SplitVO::ParseList(record.gifts);
        if (mine) circle->receiveGiftVolist = std::move(gifts);
    }
    // The whole text is parsed before StoreSlots runs, so a bad pair leaves the slots as they
    // were. A blank text also changes nothing.
    if (!SplitVO::IsBlank(record.giftSlots))
        StoreSlots(mine ? circle->GiftPoslist : circle->OtherGiftPoslist,
                   SplitVO::ParseList(record.giftSlots));
    if (!SplitVO::IsBlank(record.medals)) {
        std::vector<SplitVO> medals = SplitVO::ParseList(record.medals);
        if (mine) circle->Medaolist = std::move(medals);
    }
    if (!SplitVO::IsBlank(record.medalSlots)) {
        const std::vector<SplitVO> medalSlots = SplitVO::ParseList(record.medalSlots);
        // Medal slots are kept for the own role alone; for another role just the gift slots are
        // stored.
        if (mine) StoreSlots(circle->MedaPoslist, medalSlots);
    }
    NotifyFacade(mine ? NotificationConstant::UPDATE_EGIFT_AND_MEDALIST
                      : NotificationConstant::UPDATE_OTHERGIFT);
}

void CircleMessage::OnReceiveGiftRecord(CircleGiftRecordsRecord record) {
    // The new list replaces the old one whole. The notification below goes out even without a
    // proxy.
    if (CircleProxy* circle = Circle()) circle->receiveGiftRecordVolist = std::move(record.records);
    NotifyFacade(NotificationConstant::UPDATE_RECEIVEGIFT_RECORD);
}

void CircleMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_FRIEND_ZONE_QUREY_ONE), &CircleMessage::GetCircleData);
    table.Register(Opcode(ProtocolOut::CMD_FRIEND_ZONE_QUERY_PRESENTSLOTS_POS), &CircleMessage::getGiftInfo);
    table.Register(Opcode(ProtocolOut::CMD_FRIEND_ZONE_GET_RECEIVE_POP_ITEMS_INFO),
                   &CircleMessage::GetReceiveGiftRecord);
    table.Register(Opcode(ProtocolOut::CMD_FRIEND_ZONE_NOTICE), &CircleMessage::CircleNew);
}

}  // namespace Message
