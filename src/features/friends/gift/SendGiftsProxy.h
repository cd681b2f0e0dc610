#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/friends/friend/FriendGiftData.h"
#include "host/mvc/Proxy.h"

// The gift model: it asks whether the giver is the receiver's friend before a friend gift, asks for
// the gift counts so far, gives, and shows the notice of a received popularity gift. The server
// moves the items and keeps the counts. The double-experience panel also spends several of the
// player's own items at once through the gift request.
class SendGiftsProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "SendGiftsProxy";

    SendGiftsProxy();

    // The proxy of the current facade; nullptr without one.
    static SendGiftsProxy* Current();

    // Friend gifts waiting for the answer of 6017; the window empties it before it queues one.
    std::vector<FriendGiftData> giftList;
    std::optional<FriendGiftNum> friendGiftNum;

    void SendToSendGifts(std::int32_t itemId, std::int32_t count, std::int64_t roleId);
    void SendFriendIsHisfriend(std::int64_t roleId);
    void SendFriendItemPlus(std::int64_t roleId, std::int32_t itemId);
    // Gives the first queued friend gift to the role; nothing with an empty queue.
    void SendGifts(std::int64_t roleId);

    void ReceiveFriendIsHisfriend(std::int64_t roleId, std::int32_t result);
    void ReceiveFriendItemPlus(std::int64_t roldId, std::int32_t itemid, std::int32_t uselimit,
                               std::int32_t receiveLimit);
    void ReceiveRenqiItem(std::int32_t itemId, std::int32_t itemNum, const std::string& sender);

    void Reset() override;

    // Lets the role screens send it.
    static void InstallForRole();
};
