#pragma once

#include "core/wire/ByteArray.h"
#include "features/guild/model/GangMemberVO.h"
#include "features/guild/model/GangSevenDaysVO.h"
#include "features/guild/model/GangSimpleVO.h"
#include "features/guild/model/GangVO.h"
#include "features/guild/model/GangWireRecords.h"

class CommandManager;

namespace Message {

// Reads the guild messages and hands their values to the guild model. Each decoder reads its whole
// message before the model hears of it, so a message cut short (WireFormatError, logged by the
// dispatch with its command id) changes nothing. The server's 22021 has no decoder.
class GangMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void GuildInfo(ByteArray& msg);                   // 22000
    static void GuildMember(ByteArray& msg);                 // 22001
    static void GuildList(ByteArray& msg);                   // 22002
    static void GuildCreate(ByteArray& msg);                 // 22003
    static void GuildApply(ByteArray& msg);                  // 22004
    static void GuildApplyList(ByteArray& msg);              // 22005
    static void GuildDealwithApplication(ByteArray& msg);    // 22006
    static void GuildGiveUpApplication(ByteArray& msg);      // 22007
    static void GuildExit(ByteArray& msg);                   // 22008
    static void GuildChangePositionPower(ByteArray& msg);    // 22009
    static void GuildChangePosition(ByteArray& msg);         // 22010
    static void GuildKickOff(ByteArray& msg);                // 22011
    static void GuildJoinPrize(ByteArray& msg);              // 22012
    static void GuildOff(ByteArray& msg);                    // 22013
    static void GuildDealwithOffing(ByteArray& msg);         // 22014
    static void GuildBuilding(ByteArray& msg);               // 22015
    static void GuildApplyAll(ByteArray& msg);               // 22016
    static void GuildRelatios(ByteArray& msg);               // 22017
    static void GuildCreateBrocast(ByteArray& msg);          // 22018
    static void GuildEditDeclaration(ByteArray& msg);        // 22019
    static void GuildMemberRemoved(ByteArray& msg);          // 22020
    static void GuildReceiveJoinInvitation(ByteArray& msg);  // 22022
    static void GuildAcceptJoinInvitation(ByteArray& msg);   // 22023
    static void GuildEditNotice(ByteArray& msg);             // 22024
    static void GuildRefuseNotice(ByteArray& msg);           // 22025
    static void GuildKickOffAlert(ByteArray& msg);           // 22027
    static void GuildDisposeAlert(ByteArray& msg);           // 22028
    static void GuildSevenHeavenOpenNpc(ByteArray& msg);     // 19571
    static void GuildSevenHeavenViewRank(ByteArray& msg);    // 19572
    static void GuildSevenHeavenIsPop(ByteArray& msg);       // 19573

    // The plant field (GangMessagePlant.cpp), registered by RegisterPlantDecoders.
    static void RegisterPlantDecoders(CommandManager& table);
    static void ResponseSeedRandomInfo(ByteArray& msg);    // 15100
    static void ResponseFlowerInfo(ByteArray& msg);        // 15101
    static void ResponseFlowerRemoveInfo(ByteArray& msg);  // 15102
    static void ResponseFlowerWaterNum(ByteArray& msg);    // 15103

    // The records as the model keeps them. A position listed twice merges its rights, and a right
    // is kept once per position.
    static GangVO ToGangVO(const gang::GuildRecord& record);
    static GangMemberVO ToMember(const gang::MemberRecord& record);
    static GangSimpleVO ToEntry(const gang::ListEntryRecord& record);
    // A ranking row with its names split at ",", empty pieces kept.
    static GangSevenDaysVO ToSevenDaysRow(const gang::SevenDaysRow& row);
};

}  // namespace Message
