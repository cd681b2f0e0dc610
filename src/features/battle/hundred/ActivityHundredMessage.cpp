/*
 * Turns the raid's server messages into calls on ActivityHundredProxy. RegisterDecoders ties each
 * opcode to a static handler; a handler with a payload reads its record from the byte array, then
 * looks up the current proxy and passes the values on, repacked into the window's record where the
 * proxy takes one. Nothing is kept here between messages, and without a proxy a message has no
 * effect.
 */
#include "features/battle/hundred/ActivityHundredMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/Opcode.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/battle/hundred/ActivityHundredProxy.h"
#include "features/battle/hundred/ActivityHundredRecords.h"

namespace {

// Converts wire entries in their received order. A rank entry carries no clan, so that field is
// set to 0.
std::vector<ActivityHundredRankVO> Ranks(const std::vector<Message::BaiqiRankEntry>& entries) {
    std::vector<ActivityHundredRankVO> ranks;
    ranks.reserve(entries.size());
    for (const Message::BaiqiRankEntry& entry : entries) ranks.push_back({entry.name, entry.score, 0});
    return ranks;
}

// The counterpart for match lists: the clan is filled and the score is 0. The wire sends the clan
// first while the target starts with the name, so the order changes here.
std::vector<ActivityHundredRankVO> Members(const std::vector<Message::BaiqiMatchEntry>& entries) {
    std::vector<ActivityHundredRankVO> members;
    members.reserve(entries.size());
    for (const Message::BaiqiMatchEntry& entry : entries) members.push_back({entry.name, 0, entry.clan});
    return members;
}

}  // namespace

void ActivityHundredMessage::baiqiCampInfo(ByteArray& msg) {
    // The record is read before the proxy is looked up, so the message is consumed even when there
    // is no proxy.
    const auto r = Message::BaiqiCampInfoRecord::Read(msg);
    if (ActivityHundredProxy* proxy = ActivityHundredProxy::Current())
        proxy->responseBaiqiCampInfo(r.camp, r.leftTime, r.shadowScore, r.windyScore, r.wave, r.allWave);
}

void ActivityHundredMessage::baiqiWaveInfo(ByteArray& msg) {
    const auto r = Message::BaiqiWaveInfoRecord::Read(msg);
    if (ActivityHundredProxy* proxy = ActivityHundredProxy::Current())
        proxy->responseBaiqiWaveInfo({r.success, r.myWave, r.myTime, r.oppositeWave, r.oppositeTime,
                                      r.allWave, r.score, r.award, r.finish});
}

void ActivityHundredMessage::baiqiRaidMonsterInfo(ByteArray& msg) {
    const auto r = Message::BaiqiRaidMonsterInfoRecord::Read(msg);
    if (ActivityHundredProxy* proxy = ActivityHundredProxy::Current())
        proxy->responseBaiqiRaidMonsterInfo({r.leftTime, r.myWave, r.opppositeWave, r.myMonsterNum,
                                             r.myAllMonsterNum, r.oppositeMonsterNum,
                                             r.oppositeAllMonsterNumve});
}

void ActivityHundredMessage::baiqiRankInfo(ByteArray& msg) {
    const auto r = Message::BaiqiRankInfoRecord::Read(msg);
    ActivityHundredProxy* proxy = ActivityHundredProxy::Current();
    if (!proxy) return;
    const ActivityHundredRankInfoVO info{
        r.shadowScore, Ranks(r.shadowRanks), r.windyScore, Ranks(r.windyRanks), r.myScore, r.award};
    // One message serves two windows: kind 0 updates the ranking, while kind 1 goes to the final
    // result, which also closes other windows. Any other kind is read and dropped.
    if (r.kind == 0)
        proxy->responseBaiqiRankInfo(info);
    else if (r.kind == 1)
        proxy->responseBaiqiResultInfo(info);
}

void ActivityHundredMessage::baiqiRaidMatch(ByteArray& msg) {
    const auto r = Message::BaiqiRaidMatchRecord::Read(msg);
    if (ActivityHundredProxy* proxy = ActivityHundredProxy::Current())
        proxy->responseBaiqiRaidMatch(
            {Members(r.shadowMembers), Members(r.windyMembers), r.shadowRaidId, r.windyRaidId});
}

// Nothing is read from the message; its arrival alone tells that the raid has no opponent.
void ActivityHundredMessage::baiqiRaidEmpty(ByteArray&) {
    if (ActivityHundredProxy* proxy = ActivityHundredProxy::Current()) proxy->responseBaiqiRaidEmpty();
}

void ActivityHundredMessage::baiqiRaidCamp(ByteArray& msg) {
    const auto r = Message::BaiqiRaidCampRecord::Read(msg);
    if (ActivityHundredProxy* proxy = ActivityHundredProxy::Current()) proxy->responseBaiqiRaidCamp(r.camp);
}

void ActivityHundredMessage::leaveCamp(ByteArray&) {
    if (ActivityHundredProxy* proxy = ActivityHundredProxy::Current()) proxy->leaveCamp();
}

void ActivityHundredMessage::RegisterDecoders(CommandManager& table) {
    using P = ProtocolOut;
    using M = ActivityHundredMessage;
    // The handlers share one signature, so the compiler cannot catch an opcode paired with the
    // wrong one; its record would then misread the bytes.
    table.Register(Opcode(P::CMD_BAIQI_CAMP_INFO), &M::baiqiCampInfo);
    table.Register(Opcode(P::CMD_BAIQI_WAVE_INFO), &M::baiqiWaveInfo);
    table.Register(Opcode(P::CMD_BAIQI_RAID_MONSTER_INFO), &M::baiqiRaidMonsterInfo);
    table.Register(Opcode(P::CMD_BAIQI_RANK_INFO), &M::baiqiRankInfo);
    table.Register(Opcode(P::CMD_BAIQI_RAID_MATCH), &M::baiqiRaidMatch);
    table.Register(Opcode(P::CMD_BAIQI_RAID_EMPTY), &M::baiqiRaidEmpty);
    table.Register(Opcode(P::CMD_BAIQI_RAID_CAMP), &M::baiqiRaidCamp);
    table.Register(Opcode(P::CMD_BAIQI_LEAVE_CAMP), &M::leaveCamp);
}
