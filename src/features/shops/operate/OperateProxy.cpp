/*
 * Keeps the running events and the player's progress in them, derives each row's state and times
 * left, and sends the claim and purchase requests. setOperateList builds the events and rows;
 * setOperateInfoState then stores the progress, runs ComputeRow over all rows and announces the
 * update. Rows of a new list therefore hold no derived values until the next progress message
 * arrives. Events and rows are shared pointers, so a window that holds them sees the values
 * ComputeRow writes.
 */
#include "features/shops/operate/OperateProxy.h"

#include <algorithm>
#include <limits>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "features/shops/operate/OperateMessage.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/Engine.h"
#include "role/RoleSeams.h"
#include "util/string/StringUtil.h"

namespace {

// Fills the map from "key|value,key|value"; a key without a value gets 0. Entries absent from the
// text stay: only an empty text clears the map.
void FillPairs(OperateProxy::GearMap& map, std::string_view text) {
    if (text.empty()) {
        map.clear();
        return;
    }
    for (std::string_view entry : StringUtil::SplitViews(text, ',')) {
        const std::vector<std::string_view> parts = StringUtil::SplitViews(entry, '|');
        // "500|2,800" gives 500 the value 2 and 800 the value 0. The 0 entry matters: ComputeRow's
        // holds test asks whether a key is present, while getOperateRewardTime reads its value.
        map[OperateProxy::ToInt(parts[0])] = parts.size() > 1 ? OperateProxy::ToInt(parts[1]) : 0;
    }
}

// Spending events send their progress in other fields than the rest, so setOperateInfoState treats
// them apart.
bool IsSpending(std::int32_t id) {
    return id == OperateProxy::DYNOPERATING_ACTIVITY_CONSUME_CUMULATE ||
           id == OperateProxy::DYNOPERATING_ACTIVITY_CONSUME_DAY;
}

}  // namespace

OperateProxy::OperateProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

OperateProxy* OperateProxy::Current() { return host::Registered<OperateProxy>(); }

// Text that isn't a number becomes 0 instead of an error, so a malformed key or count ends up as
// 0.
std::int32_t OperateProxy::ToInt(std::string_view text) { return StringUtil::TryParseInt(text).value_or(0); }

// Keeps the order and repeated ids, unlike the map of FillPairs: "7|2,7|3" gives two pairs for
// item 7, which callers then handle one by one. An item without a count gets 0.
std::vector<ItemIdAndCount> OperateProxy::SplitPairs(std::string_view text) {
    std::vector<ItemIdAndCount> pairs;
    if (text.empty()) return pairs;
    for (std::string_view entry : StringUtil::SplitViews(text, ',')) {
        const std::vector<std::string_view> parts = StringUtil::SplitViews(entry, '|');
        pairs.push_back({ToInt(parts[0]), parts.size() > 1 ? ToInt(parts[1]) : 0});
    }
    return pairs;
}

OperateActivityType OperateProxy::getActivityType(std::int32_t id) {
    switch (id) {
        case DYNOPERATING_ACTIVITY_CONSUME_CUMULATE:
        case DYNOPERATING_ACTIVITY_CONSUME_DAY:
            return OperateActivityType::CONSUME;
        case DYNOPERATING_ACTIVITY_QIANGGOU_RESET:
        case DYNOPERATING_ACTIVITY_QIANGGOU_NORESET:
            return OperateActivityType::LIMIT_TIME_BUY;
        case DYNOPERATING_ACTIVITY_EXCHANGE:
        case DYNOPERATING_ACTIVITY_EXCHANGE_RESET:
            return OperateActivityType::EXCHANGE;
        // Ids without a case, the recharge events among them, become NONE. That is a working type:
        // ComputeRow treats such rows as claims that the server opens.
        default:
            return OperateActivityType::NONE;
    }
}

bool OperateProxy::isLimitTimeBuyActivity(std::int32_t id) {
    return getActivityType(id) == OperateActivityType::LIMIT_TIME_BUY;
}

bool OperateProxy::isExchangeActivity(std::int32_t id) {
    return getActivityType(id) == OperateActivityType::EXCHANGE;
}

// Builds the new list aside and moves it in at the end. Events a window still holds from the old
// list stay alive through their shared pointers, but are no longer reached by ComputeRow.
void OperateProxy::setOperateList(const Message::OperateListRecord& record) {
    EventList list;
    list.reserve(record.events.size());
    // Time records are made only when an engine exists; OperateMediator::Tick makes a missing one
    // later.
    const bool timed = host::Engine::Current() != nullptr;
    for (const Message::OperateEventRecord& wire : record.events) {
        auto event = std::make_shared<OperateListData>();
        event->activityId = wire.activityId;
        event->startTime = wire.startTime;
        event->endTime = wire.endTime;
        event->closeTime = wire.closeTime;
        event->name = wire.name;
        event->aGearBanner = wire.aGearBanner;
        event->activityType = getActivityType(wire.activityId);
        if (timed) event->Record.emplace();
        event->rewardList.reserve(wire.rows.size());
        for (const Message::OperateGearRecord& gear : wire.rows) {
            auto row = std::make_shared<OperateListRewardData>();
            // The row carries its event's id and type, because a list cell gets the row alone and
            // must send requests from it.
            row->activityId = wire.activityId;
            row->gearId = gear.gearId;
            row->aGearReward = gear.aGearReward;
            row->aGearOrder = gear.aGearOrder;
            row->times = gear.times;
            row->item = gear.item;
            row->desc = gear.desc;
            row->activityType = event->activityType;
            event->rewardList.push_back(std::move(row));
        }
        list.push_back(std::move(event));
    }
    operateList = std::move(list);
    isInOperateActivity = !operateList.empty();
}

// Stores the progress, then recomputes all rows. operateInfos is replaced by each message, while
// the maps are merged: an event the message doesn't mention keeps its earlier entries.
void OperateProxy::setOperateInfoState(const std::vector<Message::OperateInfoRecord>& infos) {
    operateInfos.clear();
    operateInfos.reserve(infos.size());
    for (const Message::OperateInfoRecord& info : infos) {
        operateInfos.push_back({info.activityId, info.startTime, info.endTime, info.closeTime, info.Param0,
                                info.Param1, info.Param2, info.Params, info.Param3, info.Param4,
                                info.Param5});
        const std::int32_t id = info.activityId;
        dicParam0[id] = info.Param0;
        // Indexing creates an empty map for an event seen for the first time.
        GearMap& taken = operateInfoParam3State[id];
        // Spending events list the taken keys in Params: "100,200" marks both with 1. The others
        // send key and count pairs in Param3. In both forms an empty text clears the map, and
        // otherwise earlier keys stay.
        if (IsSpending(id)) {
            if (info.Params.empty()) {
                taken.clear();
            } else {
                for (std::string_view key : StringUtil::SplitViews(info.Params, ',')) taken[ToInt(key)] = 1;
            }
        } else {
            FillPairs(taken, info.Param3);
        }
        GearMap& open = operateInfoParam4State[id];
        // For the two spending events Param0 is the amount spent, which ComputeRow compares with
        // the row's key. Param4 isn't read for them, so their open map gets no entries.
        if (id == DYNOPERATING_ACTIVITY_CONSUME_DAY) {
            DYNOPERATING_ACTIVITY_CONSUME_DAY_Value = info.Param0;
            continue;
        }
        if (id == DYNOPERATING_ACTIVITY_CONSUME_CUMULATE) {
            DYNOPERATING_ACTIVITY_CONSUME_CUMULATE_Value = info.Param0;
            continue;
        }
        FillPairs(open, info.Param4);
    }
    // Runs after the loop above, when the progress of all events in the message is stored.
    for (const auto& event : operateList)
        for (const auto& row : event->rewardList) ComputeRow(*event, *row);
    // Sent last, so that listeners draw finished values.
    NotifyFacade(NotificationConstant::OPERATE_VIEW_UPDATE);
}

// Derives leftTime and state of one row from the stored progress. It overwrites the row but
// changes no map, so it can be run again at will.
void OperateProxy::ComputeRow(const OperateListData& event, OperateListRewardData& row) const {
    const OperateActivityType type = event.activityType;
    const bool byGear = type == OperateActivityType::LIMIT_TIME_BUY || type == OperateActivityType::EXCHANGE;
    // Must match the key the cell sends: the gear id for purchases and exchanges, else the number
    // in aGearReward.
    const std::int32_t key = byGear ? row.gearId : ToInt(row.aGearReward);
    // Kept inside int32 whatever the table and the server hold.
    const std::int64_t left = std::int64_t{row.times} - getOperateRewardTime(event.activityId, key);
    // A row with 5 times and 2 taken has 3 left; with 7 taken it has -2, which the tests for less
    // than 1 treat as used up.
    row.leftTime = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        left, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    // Searches with find, so asking about an unknown event adds no empty entry. The key's presence
    // counts, whatever its value.
    auto holds = [](const std::map<std::int32_t, GearMap>& maps, std::int32_t id, std::int32_t gear) {
        const auto it = maps.find(id);
        return it != maps.end() && it->second.contains(gear);
    };
    // There is no default case, so a new activity type needs its own, or its rows would keep their
    // old state.
    switch (type) {
        case OperateActivityType::LIMIT_TIME_BUY:
            // Used up comes before open: a row without times left is finished even if the server
            // lists its key in Param4.
            row.state = row.leftTime < 1 ? OperateActivityState::FINISHED
                        : holds(operateInfoParam4State, event.activityId, key)
                            ? OperateActivityState::MEET_CONDITION
                            : OperateActivityState::NONE;
            return;
        case OperateActivityType::EXCHANGE: {
            if (row.leftTime < 1) {
                row.state = OperateActivityState::FINISHED;
                return;
            }
            // Assumes the exchange is possible until one given item falls short in the bag. Param4
            // plays no part here.
            row.state = OperateActivityState::MEET_CONDITION;
            for (const ItemIdAndCount& pair : SplitPairs(row.aGearReward)) {
                if (RoleSeams::Instance().getParcelItemNumByID(pair.itemId) < pair.count) {
                    row.state = OperateActivityState::NONE;
                    return;
                }
            }
            return;
        }
        case OperateActivityType::CONSUME: {
            const std::int32_t spent = event.activityId == DYNOPERATING_ACTIVITY_CONSUME_DAY
                                           ? DYNOPERATING_ACTIVITY_CONSUME_DAY_Value
                                           : DYNOPERATING_ACTIVITY_CONSUME_CUMULATE_Value;
            const bool counted = IsSpending(event.activityId) && spent >= key;
            // Taken is tested before the amount. With 300 spent and key 100 taken, the rows for
            // 100, 300 and 500 become FINISHED, MEET_CONDITION and NONE.
            row.state = holds(operateInfoParam3State, event.activityId, key) ? OperateActivityState::FINISHED
                        : counted ? OperateActivityState::MEET_CONDITION
                                  : OperateActivityState::NONE;
            return;
        }
        case OperateActivityType::NONE:
            // A key in both maps counts as taken, so a claimed reward isn't offered again.
            row.state = holds(operateInfoParam3State, event.activityId, key) ? OperateActivityState::FINISHED
                        : holds(operateInfoParam4State, event.activityId, key)
                            ? OperateActivityState::MEET_CONDITION
                            : OperateActivityState::NONE;
            return;
    }
}

// The type argument is the row's key and goes out as gearKey. Nothing is marked as taken here;
// that waits for the next progress message.
void OperateProxy::requestReward(std::int32_t activityId, std::int32_t type, std::int32_t count) {
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_DYNOPERATING_GET_AWARD,
                       Message::OperateRewardRequestRecord{activityId, type, count}));
}

void OperateProxy::requestLimitTimeBuyOrExchange(std::int32_t activityId, std::int32_t gearId) {
    NetMgr::Instance().SendRequest(wire::Outgoing(ProtocolIn::CMD_DYNOPERATING_QIANGGOUORDUIHUAN,
                                                  Message::OperateBuyRequestRecord{activityId, gearId}));
}

// Gives the first event with the id, or null when none matches.
std::shared_ptr<OperateListData> OperateProxy::getOperateListData(std::int32_t activityId) const {
    for (const auto& event : operateList)
        if (event->activityId == activityId) return event;
    return nullptr;
}

// Gives 0 for an event without progress, so callers can't tell that from a true 0.
std::int32_t OperateProxy::getParam0(std::int32_t activityId) const {
    const auto it = dicParam0.find(activityId);
    return it == dicParam0.end() ? 0 : it->second;
}

// Reads how often a row was taken, with 0 for an unknown event or key, so a row without progress
// has all its times left.
std::int32_t OperateProxy::getOperateRewardTime(std::int32_t activityId, std::int32_t aGearReward) const {
    const auto event = operateInfoParam3State.find(activityId);
    if (event == operateInfoParam3State.end()) return 0;
    const auto gear = event->second.find(aGearReward);
    return gear == event->second.end() ? 0 : gear->second;
}

// Empties the list together with the progress, so no old amounts or taken keys apply to a list
// loaded later. It sends no notification.
void OperateProxy::Reset() {
    isInOperateActivity = false;
    DYNOPERATING_ACTIVITY_CONSUME_CUMULATE_Value = 0;
    DYNOPERATING_ACTIVITY_CONSUME_DAY_Value = 0;
    operateList.clear();
    operateInfos.clear();
    dicParam0.clear();
    operateInfoParam3State.clear();
    operateInfoParam4State.clear();
}
