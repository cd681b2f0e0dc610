/*
 * Keeps the stove's state, derives the two red points from it and sends the stove's requests.
 * Decoded messages arrive through the setters, which store first and notify afterwards, so
 * listeners read the new values. The setters that change what the stove's red point depends on
 * also recompute it. The send methods leave the state alone; it changes when an answer is decoded.
 * Both red point checks combine that state with the role level, the bag and the static tables.
 */
#include "features/items/stove/StoveProxy.h"

#include <string>
#include <string_view>

#include "base/singleton/TestReset.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/GameSystemPo.h"
#include "core/records/NewItemPo.h"
#include "core/records/OpenSystemPo.h"
#include "core/records/SystemParamPo.h"
#include "core/records/SystemParamType.h"
#include "core/wire/ByteArray.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/stove/StoveLvPo.h"
#include "features/items/stove/StoveMessage.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "role/RoleInfoProxy.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

// Initialising this constant is what files the reset function; its value is never read, hence the
// attribute.
[[maybe_unused]] const bool kStoveProxyResetFiled = TestReset::File(&StoveProxy::ResetForTests);

// Without a role proxy the level is 0, which keeps the red points dark for any positive unlock
// level.
std::int32_t RoleLevel() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? role->roleBaseInfo().level : 0;
}

// Whether the role has reached the stove's unlock level; a missing unlock row keeps it shut.
bool StoveUnlocked() {
    const OpenSystemPo* open =
        StaticDataManager::Instance().GetStaticData<OpenSystemPo>(StoveProxy::kStoveSystem);
    return open && RoleLevel() >= open->openLv;
}

// Null means the row is missing, which callers can tell apart from a row whose text is empty. The
// pointer refers into the table row, not to a copy.
const std::string* Param(std::int32_t id) {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(id);
    return row ? &row->param : nullptr;
}

// The role-level band of the culture red point; none when the parameter is missing or no band.
bool InCultureBand(std::int32_t level) {
    const std::string* text = Param(StoveProxy::kCultureLevelBand);
    if (!text) return false;
    const std::string_view band(*text);
    const std::size_t bar = band.find('|');
    const std::optional<std::int32_t> lower =
        bar == std::string_view::npos ? std::nullopt : StringUtil::TryParseInt(band.substr(0, bar));
    const std::optional<std::int32_t> upper =
        bar == std::string_view::npos ? std::nullopt : StringUtil::TryParseInt(band.substr(bar + 1));
    if (!lower || !upper) {
        host::Log::Warning("parameter 329 '" + *text + "' is no pair of role levels");
        return false;
    }
    // Both ends belong to the band: with "10|20", levels 10 and 20 pass and 21 does not.
    return *lower <= level && level <= *upper;
}

std::int32_t StoveBagCount(std::int32_t itemId) {
    const ItemProxy* items = ItemProxy::Current();
    return items ? items->GetParcelItemNumByID(itemId) : 0;
}

void Send(const ByteArray& request) { NetMgr::Instance().SendRequest(request); }

}  // namespace

StoveProxy::StoveProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

StoveProxy* StoveProxy::Current() { return host::Registered<StoveProxy>(); }

// The flags are static and outlive any one proxy, so a new instance would not clear them.
void StoveProxy::ResetForTests() {
    showRedPoint = false;
    CultureStoveRedPoint = false;
}

void StoveProxy::setStoveBase(const StoveVO& vo) {
    // Copied number by number because assigning the whole object would replace the material and
    // reward lists with the absent ones of vo.
    StoveBaseInfo.StoveLevel = vo.StoveLevel;
    StoveBaseInfo.StoveEXP = vo.StoveEXP;
    StoveBaseInfo.ResetTimes = vo.ResetTimes;
    StoveBaseInfo.stepPerCount = vo.stepPerCount;
    StoveBaseInfo.StoveCount = vo.StoveCount;
    StoveBaseInfo.RoundItemId = vo.RoundItemId;
    StoveBaseInfo.RoundItemQuantity = vo.RoundItemQuantity;
    StoveBaseInfo.isOpen = vo.isOpen;
    SendNotification(N::STOVE_UPDATE);
    checkRedPoint();
}

void StoveProxy::setNeedItemList(std::vector<StoveIDandCount> list) {
    // Even an empty list makes the optional present. With isOpen at 1, checkRedPoint then finds
    // nothing lacking and lights the red point, whereas an absent list keeps it dark.
    StoveBaseInfo.needItemList = std::move(list);
    SendNotification(N::STOVE_NEEDMATERAIL);
    checkRedPoint();
}

// The stove's red point does not depend on the rewards, so it is not recomputed here.
void StoveProxy::setRewardItemList(std::vector<StoveIDandCount> list) {
    StoveBaseInfo.rewardItemList = std::move(list);
    SendNotification(N::STOVE_REWARED);
}

// Level and experience play no part in checkRedPoint, so only the update is announced.
void StoveProxy::setStoveExp(std::int32_t StoveLevel, std::int32_t StoveEXP) {
    StoveBaseInfo.StoveLevel = StoveLevel;
    StoveBaseInfo.StoveEXP = StoveEXP;
    SendNotification(N::STOVE_UPDATE);
}

void StoveProxy::checkRedPoint() {
    showRedPoint = false;
    if (StoveUnlocked()) {
        // While materials are awaited, the red point means the bag can fill the list; otherwise it
        // means openings are left in the allowance.
        if (StoveBaseInfo.isOpen == 1) {
            if (StoveBaseInfo.needItemList) {
                // Starts lit and goes dark at the first shortage: needing 3 of an item with 2 in
                // the bag is enough.
                showRedPoint = true;
                for (const StoveIDandCount& need : *StoveBaseInfo.needItemList)
                    if (StoveBagCount(need.itemId) < need.itemCount) showRedPoint = false;
            }
        } else {
            const GameSystemPo* row =
                StaticDataManager::Instance().GetStaticData<GameSystemPo>(kStoveActivity);
            // With a recommendTimes of 10, a count of 9 lights it and 10 does not. A missing row
            // keeps it dark.
            showRedPoint = row && StoveBaseInfo.StoveCount < row->recommendTimes;
        }
    }
    SendNotification(N::STOVE_REDPOINT);
}

// Lights when the experience already gained plus what the feed items in the bag would give reaches
// the current level's requirement. The setters do not run this check, so it needs its own call
// after a change.
void StoveProxy::checkCultureStoveRedPoint() {
    CultureStoveRedPoint = false;
    const std::int32_t level = RoleLevel();
    // Level 0 is excluded because no state has arrived yet, and the top level because there is
    // nothing further to reach.
    if (StoveUnlocked() && InCultureBand(level) && StoveBaseInfo.StoveLevel < kMaxLevel &&
        StoveBaseInfo.StoveLevel != 0) {
        const StoveLvPo* row =
            StaticDataManager::Instance().GetStaticData<StoveLvPo>(StoveBaseInfo.StoveLevel);
        const std::string* itemText = Param(SystemParamType::Stove_Up_Item);
        const std::optional<std::int32_t> parsed = itemText ? StringUtil::TryParseInt(*itemText) : std::nullopt;
        // A missing or unreadable parameter gives id 0. No item row is looked up then, the bag
        // adds nothing, and the stove's own experience alone decides.
        const std::int32_t itemId = parsed.value_or(0);
        if (itemText && !parsed)
            host::Log::Warning("parameter 21 '" + *itemText + "' is no item id");
        const NewItemPo* item =
            itemId ? StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId) : nullptr;
        if (row) {
            // Wide: a large stack of a strong item must not wrap into a negative sum.
            const std::int64_t held = std::int64_t{StoveBagCount(itemId)} * (item ? item->useValue : 0);
            // With 40 experience, a requirement of 100 and items worth 20 each, three items give
            // 60 + 40 - 100 = 0 and light it; two give -20 and do not.
            CultureStoveRedPoint = held + StoveBaseInfo.StoveEXP - row->stoveExp >= 0;
        }
    }
    SendNotification(N::CULTURE_STOVE_REDPOINT);
}

void StoveProxy::SendGetStoveNeedmaterail() {
    Send(wire::Outgoing(ProtocolIn::CMD_STOVE, Message::StoveAskRecord{0, 0}));
}

// Shares its opcode with SendGetStoveNeedmaterail; only the flag byte tells the two requests
// apart.
void StoveProxy::SendResetOpenMaterial() {
    Send(wire::Outgoing(ProtocolIn::CMD_STOVE, Message::StoveAskRecord{0, 1}));
}

void StoveProxy::SendStoveExp() {
    Send(wire::Outgoing(ProtocolIn::CMD_STOVE_EXP, Message::StoveAskRecord{0, 1}));
}

void StoveProxy::SendOpenStove() {
    Send(wire::Outgoing(ProtocolIn::CMD_STOVE_RESULT, Message::StoveOpenRecord{0}));
}

void StoveProxy::GetStoveReaward() { Send(ByteArray::Create(ProtocolIn::CMD_STOVE_RESULT_GET)); }

// Asks for one booth per list element, in list order and without merging repeated items.
// OneKeyAddResponse decodes the answer into StallCanBuyList.
void StoveProxy::SendOneKeyAddInquiry(const std::vector<StoveIDandCount>& list) {
    Message::OneKeyInquiryRecord record;
    record.items.reserve(list.size());
    // The braces fill the entry by position. All three fields are int32, so swapping two would
    // still compile but send the wrong request.
    for (const StoveIDandCount& need : list)
        record.items.push_back({need.itemId, kInquiryCurrency, need.itemCount});
    Send(wire::Outgoing(ProtocolIn::CMD_GET_MIN_PRICE_STALL, record));
}
