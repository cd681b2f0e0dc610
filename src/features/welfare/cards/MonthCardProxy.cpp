/*
 * Holds the last card state the server sent and carries the player's requests back. A request
 * changes nothing locally: counts move only when OnState stores an answer, which then notifies the
 * views and the red points. Taking a reward is followed by a new state request for this reason.
 * Purchases are handed to RechargeProxy.
 */
#include "features/welfare/cards/MonthCardProxy.h"

#include "core/constants/NotificationConstant.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/net/WireRecord.h"
#include "core/records/RechargePo.h"
#include "features/welfare/RechargeProxy.h"
#include "features/welfare/cards/MonthCardMessage.h"
#include "host/log/Log.h"
#include "host/mvc/FacadeLookup.h"
#include "ui/tips/PopTips.h"

MonthCardProxy::MonthCardProxy() : host::Proxy(NAME) {}

MonthCardProxy* MonthCardProxy::Current() { return host::Registered<MonthCardProxy>(); }

// ProtocolIn names what the client sends; the answer is registered under the ProtocolOut constant
// of the same name and ends in OnState.
void MonthCardProxy::getData() { NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_MONTHCARD_TYPE)); }

void MonthCardProxy::GetAward(std::int32_t type) {
    if (type == kWeekAward && weekCardCanTakeTime < 1) {
        PopTips::ShowPopTips("当前可领取周卡次数已用完");
        return;
    }
    if (type == kMonthAward && monthCardCanTakeTime < 1) {
        PopTips::ShowPopTips("当前可领取月卡次数已用完");
        return;
    }
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_GETCARD_AWARD, Message::CardAwardRequest{type}));
    // Sent after the take, so that the state asked for can include its effect.
    getData();
}

void MonthCardProxy::refreshRedPoint() {
    // One flag covers both cards: 0 week takes and 2 month takes give 1. A 0 is sent as well,
    // which lets listeners clear their dots.
    const std::int32_t v = weekCardCanTakeTime > 0 || monthCardCanTakeTime > 0 ? 1 : 0;
    SendNotification(NotificationConstant::MONTHCARD_RED_POINT, v);
    SendNotification(NotificationConstant::MALL_RED_POINT, v);
}

void MonthCardProxy::BuyCard(std::int32_t keyId) {
    // Any key other than the week card's is judged by the month card's count.
    const std::int32_t waiting = keyId == kWeekCardKey ? weekCardCanTakeTime : monthCardCanTakeTime;
    if (waiting >= 1) {
        PopTips::ShowPopTips("您还有奖励未领取");
        return;
    }
    if (RechargeProxy* recharge = host::Registered<RechargeProxy>())
        recharge->buyProductByKeyId(keyId);
    else
        host::Log::Warning("MonthCardProxy.BuyCard: no purchase road for product " + std::to_string(keyId));
}

std::string MonthCardProxy::PriceOf(std::int32_t keyId) {
    const RechargePo* row = RechargeProxy::getRechargePoByKeyId(keyId);
    return row ? row->price : std::string();
}

void MonthCardProxy::OnState(const Message::MonthCardStateRecord& record) {
    isBuyMonthCard = record.isBuyMonthCard;
    monthCardRemainingDays = record.monthCardRemainingDays;
    monthCardCanTakeTime = record.monthCardCanTakeTime;
    isBuyWeekCard = record.isBuyWeekCard;
    weekCardRemainingDays = record.weekCardRemainingDays;
    weekCardCanTakeTime = record.weekCardCanTakeTime;
    // Raised after all six values are stored, because listeners read them from this proxy and not
    // from the notification.
    SendNotification(NotificationConstant::MONTHCARDUPDATEGETSTATE);
    refreshRedPoint();
}
