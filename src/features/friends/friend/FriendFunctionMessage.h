#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

class ByteArray;
class CommandManager;

namespace Message {

// The friend messages: each is read whole into its record, then handed to the friend model (and
// the two gift answers to the gift model).
class FriendFunctionMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void LoadAllFriendData(ByteArray& msg);
    static void LoadOneData(ByteArray& msg);
    static void LoadGroupInfo(ByteArray& msg);
    static void LoadPerAttr(ByteArray& msg);
    static void SearchRoleInfo(ByteArray& msg);
    static void GetSearchInfo(ByteArray& msg);
    static void ReceiveDelFri(ByteArray& msg);
    static void LoadRecommendFri(ByteArray& msg);
    static void FriendsNotify(ByteArray& msg);
    static void ReceiveFriendIsHisfriend(ByteArray& msg);
    static void ReceiveFriendItemPlus(ByteArray& msg);
    static void ReceiveRoleWish(ByteArray& msg);
    static void ReceiveRoleWishType(ByteArray& msg);
    static void ReceiveRoleWishNotify(ByteArray& msg);
    static void FriendOnlineStateUpdate(ByteArray& msg);

    // The member ids of a group: decimal int64 ids joined by ","; empty: none. Any other token
    // (an empty one from a trailing "," included) throws std::invalid_argument.
    static std::vector<std::int64_t> ParseMemberIds(std::string_view text);
};

}  // namespace Message
