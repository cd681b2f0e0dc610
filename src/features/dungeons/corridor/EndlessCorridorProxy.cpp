/*
 * Holds the corridor's record for the other corridor classes and turns their actions into server
 * requests. Screens find the proxy through Current(), change the record in place, and then ask for
 * a request. Two requests are built from the record, so its fields must be set before the call;
 * the rest are bare command numbers and need no instance. Nothing here waits for or reads a reply.
 */
#include "features/dungeons/corridor/EndlessCorridorProxy.h"

#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/net/WireRecord.h"
#include "core/wire/ByteArray.h"
#include "features/dungeons/corridor/EndlessMessage.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"

namespace {

// Without an existing NetMgr the message is dropped silently, so callers get no sign that a
// request went nowhere.
void Send(const ByteArray& message) {
    if (NetMgr* net = NetMgr::Existing()) net->SendRequest(message);
}

}  // namespace

EndlessCorridorProxy::EndlessCorridorProxy() : host::Proxy(NAME) {
    DataModelManager::RegisterDataModel(this);
}

EndlessCorridorProxy* EndlessCorridorProxy::Current() { return host::Registered<EndlessCorridorProxy>(); }

// Zeroes just the four counters; m_type and the rest of the record stay, so the next challenge
// keeps its mode but carries no blessings.
void EndlessCorridorProxy::EmptyBuff() {
    EndlessRorridorVO& vo = m_endlessRorridorVo;
    vo.m_buff1Num = vo.m_buff2Num = vo.m_buff3Num = vo.m_buff4Num = 0;
}

// The pointer leads into the record itself, so writing through it changes what RequestChallenge
// sends. Callers must test for nullptr before using it.
std::int32_t* EndlessCorridorProxy::BuffCounter(std::int32_t id) {
    EndlessRorridorVO& vo = m_endlessRorridorVo;
    switch (id) {
        case 1:
            return &vo.m_buff1Num;
        case 2:
            return &vo.m_buff2Num;
        case 3:
            return &vo.m_buff3Num;
        case 4:
            return &vo.m_buff4Num;
        default:
            return nullptr;
    }
}

void EndlessCorridorProxy::RequestGuanKaCount() { Send(ByteArray(ProtocolIn::CMD_LIMITLESSTOWER_GATECOUNT)); }

void EndlessCorridorProxy::RequestChallenge() const {
    const EndlessRorridorVO& vo = m_endlessRorridorVo;
    // The braces fill the request by position: the mode first, then the counters of blessings 1 to
    // 4.
    const Message::endless::ChallengeRequest request{vo.m_type, vo.m_buff1Num, vo.m_buff2Num, vo.m_buff3Num,
                                                     vo.m_buff4Num};
    Send(wire::Outgoing(ProtocolIn::CMD_LIMITLESSTOWER_CHALLENGE, request));
}

void EndlessCorridorProxy::RequestNextFloor() { Send(ByteArray(ProtocolIn::CMD_LIMITLESSTOWER_NEXTFLOOR)); }

void EndlessCorridorProxy::RequestPraviaFloor() {
    Send(ByteArray(ProtocolIn::CMD_LIMITLESSTOWER_PRAVIAFLOOR));
}

void EndlessCorridorProxy::RequestExit() { Send(ByteArray(ProtocolIn::CMD_LIMITLESSTOWER_EXIT)); }

void EndlessCorridorProxy::RequestChangeReward() {
    Send(ByteArray(ProtocolIn::CMD_LIMITLESSTOWER_AWARD_CHANGE));
}

// Sends whatever reward id the record holds at this moment, so m_currentRewardId must be set
// first.
void EndlessCorridorProxy::RequestGetDailyReward() const {
    Send(wire::Outgoing(ProtocolIn::CMD_LIMITLESSTOWER_GETAWARD,
                        Message::endless::RewardRequest{m_endlessRorridorVo.m_currentRewardId}));
}

void EndlessCorridorProxy::RequestOpenDailyReward() {
    Send(ByteArray(ProtocolIn::CMD_LIMITLESSTOWER_OPEN_AWARD));
}
