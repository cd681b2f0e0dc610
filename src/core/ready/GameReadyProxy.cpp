/*
 * Sends a fixed run of six requests through one injected sender. Four of them first look for a
 * model's own function in GameReadySeams and run that in place of the plain send, so one of the
 * two routes is taken, not both. Nothing here waits for a reply.
 */
#include "core/ready/GameReadyProxy.h"

#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/ready/GameReadySeams.h"

GameReadyProxy::GameReadyProxy()
    : GameReadyProxy(
          [](std::int32_t id, const RequestList& values) { NetMgr::Instance().SendRequest(id, values); }) {}

GameReadyProxy::GameReadyProxy(Sender sender) : host::Proxy(NAME), send_(std::move(sender)) {}

void GameReadyProxy::OnGameReady() {
    // The seam is looked up on every call, so a model that fills it later is used from the next
    // call on.
    if (const auto& requestAllActivity = GameReadySeams::Instance().requestAllActivity;
        requestAllActivity.Filled())
        requestAllActivity();
    else
        send_(ProtocolIn::CMD_OPERATING_ACTIVITY_INFO, {std::int32_t{0}});
    if (const auto& requestVipInfo = GameReadySeams::Instance().requestVipInfo; requestVipInfo.Filled())
        requestVipInfo();
    else
        send_(ProtocolIn::CMD_VIP_INFO, {});
    send_(ProtocolIn::CMD_SERVER_AUC_MSG, {});
    if (const auto& nianOpenState = GameReadySeams::Instance().requestWorldBossNianOpenState;
        nianOpenState.Filled())
        nianOpenState();
    else
        send_(ProtocolIn::CMD_WORLDBOSS_OPENSTATE, {});
    if (const auto& unlockInfo = GameReadySeams::Instance().requestUnLockInfo; unlockInfo.Filled())
        unlockInfo();
    else
        send_(ProtocolIn::CMD_KNIGHT_ISLAND_SEND_UNLOCKINFO, {});
    send_(ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV, {});
}
