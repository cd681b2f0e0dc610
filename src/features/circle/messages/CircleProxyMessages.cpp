// The requests of the circle's proxy that go over the game connection, and the zodiac sign.

#include <stdexcept>

#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "features/circle/service/CircleProxy.h"
#include "features/circle/messages/CircleRequests.h"
#include "util/string/StringUtil.h"

namespace {

// Throws std::invalid_argument rather than falling back to a default, so a bad month or day never
// yields a sign.
std::int32_t Decimal(const std::string& text) {
    if (const std::optional<std::int32_t> value = StringUtil::TryParseInt(text)) return *value;
    throw std::invalid_argument("not a number: \"" + text + "\"");
}

}  // namespace

// The reply comes in through CircleMessage::OnCircleData, which files the card by
// getMyDataOrOtherData and not by role, so that flag has to suit this request.
void CircleProxy::SendSomeOneCircleBaseData(std::int64_t roleId) {
    const Message::CircleRoleRequest request{roleId};
    NetMgr::Instance().SendWritten(ProtocolIn::CMD_FRIEND_ZONE_QUREY_ONE, wire::Fields(request));
}

void CircleProxy::ChangeHeadIcon(const std::string& url) {
    const Message::CircleTextRequest request{url};
    NetMgr::Instance().SendWritten(ProtocolIn::CMD_FRIEND_ZONE_CHANGE_HEAD, wire::Fields(request));
}

// Unlike the card, the reply is sorted by the role id it carries, so no flag has to be set
// beforehand.
void CircleProxy::GetGiftInfo(std::int64_t roleId) {
    const Message::CircleRoleRequest request{roleId};
    NetMgr::Instance().SendWritten(ProtocolIn::CMD_FRIEND_ZONE_QUERY_PRESENTSLOTS_POS, wire::Fields(request));
}

void CircleProxy::ChangeGiftInfo(const std::string& changeInfo) {
    const Message::CircleTextRequest request{changeInfo};
    NetMgr::Instance().SendWritten(ProtocolIn::CMD_FRIEND_ZONE_CHANGE_PRESENTSLOTS_POS,
                                   wire::Fields(request));
}

void CircleProxy::GetReceiveGiftRecord(std::int32_t itemId) {
    const Message::CircleGiftRecordRequest request{itemId};
    NetMgr::Instance().SendWritten(ProtocolIn::CMD_FRIEND_ZONE_GET_RECEIVE_POP_ITEMS_INFO,
                                   wire::Fields(request));
}

// The request is the command alone, with no fields after it.
void CircleProxy::Receive() { NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_ITEM_FZONE_RECEIVE)); }

// Each slot starts with its own index in arg1 and 0 in arg2: Slots(3) gives 0|0, 1|0, 2|0. The
// size matters later, as StoreSlots drops pairs whose index lies beyond it.
std::vector<SplitVO> CircleProxy::Slots(std::size_t count) {
    std::vector<SplitVO> slots(count);
    for (std::size_t i = 0; i < count; ++i) slots[i].arg1 = static_cast<std::int32_t>(i);
    return slots;
}

std::string CircleProxy::CheckConstell(const std::string& mon, const std::string& days) {
    struct Range {
        int from;
        int to;
        const char* sign;
    };
    // Bounds are month * 100 + day, both ends included. March 15 becomes 315 and falls in 219 to
    // 320.
    static constexpr Range kSigns[] = {
        {120, 218, "水瓶座"},  {219, 320, "双鱼座"},   {321, 419, "白羊座"},   {420, 520, "金牛座"},
        {521, 621, "双子座"},  {622, 722, "巨蟹座"},   {723, 822, "狮子座"},   {823, 922, "处女座"},
        {923, 1023, "天枰座"}, {1024, 1122, "天蝎座"}, {1123, 1221, "射手座"},
    };
    // Wide enough that no two numbers of int range overflow.
    const long long v = static_cast<long long>(Decimal(mon)) * 100 + Decimal(days);
    for (const Range& range : kSigns)
        if (v >= range.from && v <= range.to) return range.sign;
    // The remaining sign spans the turn of the year, which one range cannot express: 1225 and 105
    // both match nothing above and end here. So does a number that is no real date, such as 0.
    return "摩羯座";
}
