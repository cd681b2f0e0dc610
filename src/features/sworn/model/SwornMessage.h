#pragma once

#include <memory>

#include "features/sworn/model/SwornRecords.h"

class ByteArray;
class CommandManager;
class NewSwornSVO;

namespace Message {

// The sworn groups' server messages: each reads its record and hands it to the sworn model.
class SwornMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void CMD_FRIENDLY_SEARCH(ByteArray& msg);
    static void CMD_SWORNSHIP(ByteArray& msg);
    static void CMD_SWORN_CREATE(ByteArray& msg);
    static void CMD_SWORN_UP(ByteArray& msg);
    static void CMD_SWORNSHIP1(ByteArray& msg);
    static void CMD_SWORN_UI(ByteArray& msg);
    static void CMD_SWORN_VOTE(ByteArray& msg);
    static void CMD_SWORN_IMG(ByteArray& msg);
    static void CMD_SWORN_TITLE_QUALITY(ByteArray& msg);
    static void CMD_SWORNSHIP_SEARCHHandler(ByteArray& msg);

    static void OnFriendlySearch(const FriendlySearchRecord& record);
    static void OnSwornShip(const SwornShipRecord& record);
    static void OnSwornCreate(const SwornCreateAnswer& record);
    static void OnSwornUp(const SwornUpAnswer& record);
    static void OnSwornShip1(const SwornShip1Record& record);
    static void OnTitleQuality(const SwornByteAnswer& record);

    // A group record as the model keeps it: members added in the order read.
    static std::shared_ptr<NewSwornSVO> ReadGroup(const SwornGroupRecord& record);
};

}  // namespace Message
