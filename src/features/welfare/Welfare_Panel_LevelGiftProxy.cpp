/*
 * Keeps the level-up gifts sorted by what the player can do with them. initData builds the list
 * once from the level table and asks which gifts are taken; setData recomputes each state from the
 * role level and that answer, then hands the list to rankItemData. There the order is renewed and
 * the tab's red point reported. While redPoint is set, the view is not told to refresh.
 */
#include "features/welfare/Welfare_Panel_LevelGiftProxy.h"

#include <algorithm>
#include <string_view>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/net/WireRecord.h"
#include "core/records/NewLvConfigPo.h"
#include "features/welfare/WelfareProxy.h"
#include "host/log/Log.h"
#include "host/mvc/FacadeLookup.h"
#include "role/RoleInfoProxy.h"
#include "util/string/StringUtil.h"

namespace {

// 17204 asked: 0 for the taken gifts, or the gift to take.
struct LevelGiftRequestRecord {
#define LEVEL_GIFT_REQUEST_FIELDS(FIELD) FIELD(std::int32_t, id, wire::Int32)
    WIRE_FIELDS(LevelGiftRequestRecord, LEVEL_GIFT_REQUEST_FIELDS)
#undef LEVEL_GIFT_REQUEST_FIELDS
};

// The integers of a comma-separated list; pieces that are no integer are skipped.
std::vector<std::int32_t> Ids(std::string_view list) {
    std::vector<std::int32_t> ids;
    std::size_t start = 0;
    // The bound includes the size so that a last empty piece is still visited, which substr
    // allows. After the final piece, start is one past the size and the loop ends.
    while (start <= list.size()) {
        std::size_t at = list.find(',', start);
        if (at == std::string_view::npos) at = list.size();
        const std::string_view piece = list.substr(start, at - start);
        if (const std::optional<std::int32_t> value = StringUtil::TryParseInt(piece)) ids.push_back(*value);
        start = at + 1;
    }
    return ids;
}

}  // namespace

Welfare_Panel_LevelGiftProxy::Welfare_Panel_LevelGiftProxy() : host::Proxy(NAME) {
    DataModelManager::RegisterDataModel(this);
}

Welfare_Panel_LevelGiftProxy* Welfare_Panel_LevelGiftProxy::Current() {
    return host::Registered<Welfare_Panel_LevelGiftProxy>();
}

std::int32_t Welfare_Panel_LevelGiftProxy::RoleLevel() const {
    // Looked up on each call, so the role proxy may be registered later than this one. Level 0
    // stands in until then, and gifts above it count as not reached.
    RoleInfoProxy* role = host::Registered<RoleInfoProxy>();
    return role ? role->roleBaseInfo().level : 0;
}

void Welfare_Panel_LevelGiftProxy::initData() {
    // The table is read only while the list is empty, but the request below goes out on each call,
    // so the taken gifts are asked for again.
    if (LevelGiftDataList.empty()) {
        const std::int32_t level = RoleLevel();
        for (const NewLvConfigPo& row : StaticDataManager::Instance().GetStaticData<NewLvConfigPo>()) {
            if (row.lvUpAward.empty()) continue;
            auto gift = std::make_shared<LevelGiftVO>();
            // The table row's id serves as both gift id and required level, so a row with id 30
            // can be taken from level 30 on.
            gift->id = gift->level = row.id;
            gift->AwardString = row.lvUpAward;
            gift->state = level >= gift->level ? LevelGiftVO::CanTake : LevelGiftVO::NotReached;
            LevelGiftDataList.push_back(std::move(gift));
        }
    }
    RequestLevelRward();
}

void Welfare_Panel_LevelGiftProxy::RequestLevelRward() {
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_LEVELGIFT_REWARD, LevelGiftRequestRecord{0}));
}

void Welfare_Panel_LevelGiftProxy::RequestGetLevelRward(std::int32_t id) {
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_LEVELGIFT_REWARD, LevelGiftRequestRecord{id}));
    // The flag is cleared so that the answer refreshes the gift view as well as the red point.
    redPoint = false;
}

void Welfare_Panel_LevelGiftProxy::setData(const std::string& idState) {
    const std::int32_t level = RoleLevel();
    // All states start again from the level, which drops earlier Taken marks, so idState has to
    // name every taken gift and not just the newest.
    for (const auto& gift : LevelGiftDataList)
        gift->state = level >= gift->level ? LevelGiftVO::CanTake : LevelGiftVO::NotReached;
    if (!idState.empty()) {
        if (LevelGiftDataList.empty()) return;
        for (const std::int32_t id : Ids(idState))
            for (const auto& gift : LevelGiftDataList)
                if (gift->id == id) gift->state = LevelGiftVO::Taken;
    }
    rankItemData(LevelGiftDataList);
}

// Replaces the list with copies in the order claimable, not reached, taken. With gifts at 10, 20,
// 30 and 40, role level 30 and 20 taken, the result is 10, 30, 40, 20. Pointers taken from the
// list earlier keep the old objects and no longer follow it.
void Welfare_Panel_LevelGiftProxy::rankItemData(std::vector<std::shared_ptr<LevelGiftVO>>& list) {
    std::vector<std::shared_ptr<LevelGiftVO>> canTake, notReached, taken;
    for (const auto& gift : list) {
        auto copy = CopyVOData(*gift);
        if (gift->state == LevelGiftVO::CanTake)
            canTake.push_back(std::move(copy));
        else if (gift->state == LevelGiftVO::NotReached)
            notReached.push_back(std::move(copy));
        else if (gift->state == LevelGiftVO::Taken)
            taken.push_back(std::move(copy));
    }
    // Only the taken group is sorted by level; the other two keep the order they had in the list.
    std::stable_sort(taken.begin(), taken.end(),
                     [](const auto& a, const auto& b) { return a->level < b->level; });
    // Copied and not moved, because canTake is checked again below for the red point.
    list = canTake;
    list.insert(list.end(), notReached.begin(), notReached.end());
    list.insert(list.end(), taken.begin(), taken.end());
    const int point = canTake.empty() ? 0 : 1;
    WelfareProxy* welfare = WelfareProxy::Current();
    // In this mode even an empty list reports its point, as 0; in the other mode an empty list
    // sends nothing.
    if (redPoint) {
        if (welfare) welfare->setReadPoint(2, point);
        return;
    }
    if (list.empty()) return;
    NotifyFacade(NotificationConstant::REFRESH_FULI_DENGJIJIANGLIVIEW);
    if (welfare) welfare->setReadPoint(2, point);
}

std::shared_ptr<LevelGiftVO> Welfare_Panel_LevelGiftProxy::CopyVOData(const LevelGiftVO& vo) {
    return std::make_shared<LevelGiftVO>(vo);
}

void Welfare_Panel_LevelGiftProxy::Reset() {
    // Emptying the list makes the next initData rebuild it, with states worked out from the role
    // level at that time.
    LevelGiftDataList.clear();
    isFirstOpen = true;
    redPoint = false;
}
