/*
 * Holds the paid sum and the state of every first-recharge reward, and derives from them which
 * page, day and amount the window shows. The list is built from the static table on first use with
 * each state at -1, then patched by server messages. The clan is looked up anew for each query, so
 * the list itself holds the rewards of all clans.
 */
#include "features/welfare/cards/FirstRechargeProxy.h"

#include <algorithm>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/net/WireRecord.h"
#include "features/welfare/cards/FirstChargeRewardPo.h"
#include "features/welfare/cards/FirstRechargeMessage.h"
#include "host/mvc/FacadeLookup.h"
#include "role/RoleInfoProxy.h"
#include "util/math/MathC.h"

FirstRechargeProxy::FirstRechargeProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

FirstRechargeProxy* FirstRechargeProxy::Current() { return host::Registered<FirstRechargeProxy>(); }

std::int32_t FirstRechargeProxy::Clan() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? role->roleBaseInfo().clan : 0;
}

// The returned reference is to the stored list, so changes through it persist; Reset ends its
// validity.
std::vector<firstRechargeVO>& FirstRechargeProxy::rechargeList() {
    if (!rechargeList_) {
        rechargeList_.emplace();
        for (const FirstChargeRewardPo& row :
             StaticDataManager::Instance().GetStaticData<FirstChargeRewardPo>())
            rechargeList_->push_back({row.id, row.Career, -1, row.firstCharge});
    }
    return *rechargeList_;
}

std::vector<firstRechargeVO> FirstRechargeProxy::getCRechargeList() {
    std::vector<firstRechargeVO> list;
    for (const firstRechargeVO& vo : rechargeList())
        if (vo.career == 0) list.push_back(vo);
    return list;
}

std::vector<firstRechargeVO> FirstRechargeProxy::getThreeDayReward() {
    const std::int32_t clan = Clan();
    std::vector<firstRechargeVO> list;
    for (const firstRechargeVO& vo : rechargeList())
        if (vo.career == clan) list.push_back(vo);
    return list;
}

bool FirstRechargeProxy::IsShowFirstRecharge() {
    for (const firstRechargeVO& vo : getCRechargeList())
        if (vo.sec < 1) return true;
    for (const firstRechargeVO& vo : getThreeDayReward())
        if (vo.sec <= 0) return true;
    return false;
}

// Gives the highest earned day, at least 1, until day 3 is taken; then the first day still open,
// or 0 if none is. In day order, states 1, 0, -1 give 2; 1, 0, 1 also give 2, as day 2 is still
// open; 1, 1, 1 give 0.
std::int32_t FirstRechargeProxy::getUIType() {
    const std::vector<firstRechargeVO> days = getThreeDayReward();
    std::int32_t m = 1;
    for (const firstRechargeVO& vo : days) {
        if (vo.sec >= 0 && vo.firstCharge > m) m = vo.firstCharge;
        if (m == 3 && vo.sec > 0) {
            for (const firstRechargeVO& open : days)
                if (open.sec <= 0) return open.firstCharge;
            return 0;
        }
    }
    return m;
}

bool FirstRechargeProxy::getShowNextDay() {
    for (const firstRechargeVO& vo : getThreeDayReward())
        if (vo.sec < 1) return true;
    return false;
}

std::int32_t FirstRechargeProxy::getCanUseType() {
    for (const firstRechargeVO& vo : getThreeDayReward())
        if (vo.sec < 1) return vo.firstCharge;
    return 1;
}

std::int32_t FirstRechargeProxy::GetNeedCharge() const {
    const std::int32_t clan = Clan();
    std::optional<std::int32_t> next;
    // The comparison is strict, so a threshold paid exactly counts as reached: with 30 paid and
    // thresholds 6, 30 and 100, next is 100 and the result 70. The clan's own rows count beside
    // the common ones.
    for (const FirstChargeRewardPo& row : StaticDataManager::Instance().GetStaticData<FirstChargeRewardPo>())
        if ((row.Career == 0 || row.Career == clan) && row.capital > payAddMoney)
            next = next ? std::min(*next, row.capital) : row.capital;
    if (!next) return 0;
    // A total paid below zero is no sum a server means, but it arrives as sent: the difference is
    // taken wide (exact in a double) and held inside int32 rather than wrapping negative.
    return MathC::truncToInt32(static_cast<double>(*next) - payAddMoney);
}

void FirstRechargeProxy::SendGetReward(std::int32_t id) {
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_PAYAWARD_AWARDTYPE, Message::FirstRechargeTakeRequest{id}));
}

// The message is a partial update: rewards it does not name keep their state, and an id without a
// row is ignored. The notification goes last because the window redraws from these fields.
void FirstRechargeProxy::OnAwardData(const Message::FirstRechargeAwardsRecord& record) {
    payAddMoney = record.payAddMoney;
    std::vector<firstRechargeVO>& list = rechargeList();
    for (const Message::FirstRechargeStateRecord& entry : record.states)
        for (firstRechargeVO& vo : list)
            if (vo.id == entry.id) vo.sec = entry.state;
    SendNotification(NotificationConstant::FIRSTRECHARGEVIEWUPDATE);
}

// Dropping the list, not just emptying it, makes the next use rebuild it with every state at -1.
void FirstRechargeProxy::Reset() {
    payAddMoney = 0;
    rechargeList_.reset();
}
