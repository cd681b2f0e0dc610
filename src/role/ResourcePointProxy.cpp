/*
 * Keeps the player's balances and lifetime totals, and turns changes into notifications and gain
 * messages. One table, kSlots, ties each held currency id to its field in both value objects and
 * to an optional notification, and every lookup, store and listing goes through it. SetNumById is
 * the path that stores. UpdatePoint only compares the incoming value with what is held, so it has
 * to be called before SetNumById for the same change. Experience is the exception: its gain is
 * worked out from the role record, not from the table.
 */
#include "role/ResourcePointProxy.h"

#include <array>

#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/NewItemPo.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "role/ResourcePointType.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleSeams.h"
#include "ui/tips/CommonDynamicTips.h"
#include "ui/tips/PopTips.h"
#include "ui/widget/CommonWidget.h"

namespace {

using T = ResourcePointType;
using N = NotificationConstant;

// Where each held id lives and what a new value of it raises.
struct Slot {
    std::int32_t id;
    // Pointers to members rather than to data: the table is constant and belongs to no instance,
    // and each proxy applies them to its own value objects.
    std::int32_t AllResourcePointVO::*current;
    std::int64_t AllHisResourcePointVO::*total;
    const char* notification;  // nullptr: none
};

// One field name serves both structs, so a currency needs a field of the same name in
// AllResourcePointVO and AllHisResourcePointVO or the entry does not compile.
#define SLOT(id, field, notification) \
    Slot { id, &AllResourcePointVO::field, &AllHisResourcePointVO::field, notification }

// Entries stand in ascending id order, and HeldBalances relies on that for its own order. An id
// left out, such as GENREPOINT, is not held: it reads as 0 and SetNumById stores nothing for it.
constexpr std::array kSlots = {
    SLOT(T::EXPERIENCE, Exp, nullptr),
    SLOT(T::COPPER, SilverCoin, N::CURRENCY_SILVERCOIN_UPDATE),
    SLOT(T::SILVERINGOT, GoldCoin, N::CURRENCY_GOLDCOIN_UPDATE),
    SLOT(T::GOLDINGOT, GoldBullion, N::CURRENCY_GOLDBULLION_UPDATE),
    SLOT(T::JADE, Jade, N::CURRENCY_BINDGOLDBULLION_UPDATE),
    SLOT(T::GAMGCONTRIBUTION, Gamgcontribution, nullptr),
    SLOT(T::MILITARYEXPLOITS, Militaryexploits, nullptr),
    SLOT(T::CHIVALROUS, Chivalrous, nullptr),
    SLOT(T::CLANCONTRIBUTION, Clancontribution, nullptr),
    SLOT(T::SEAL, Seal, nullptr),
    SLOT(T::EXPERIENC, Experienc, N::EXPERIENC_UPDATE),
    SLOT(T::ENERGY, Enegry, nullptr),
    SLOT(T::GANGFUNDS, Gangfunds, nullptr),
    SLOT(T::LIMITLESSSCORE, LimitlessScore, nullptr),
    SLOT(T::DOUBLEEXP, DoubleExp, nullptr),
    SLOT(T::DAIZHONGTIAN, DaiZhongTian, nullptr),
};

#undef SLOT

// A linear walk is enough for so short a table. The pointer refers to static data and stays valid.
const Slot* slotOf(std::int32_t id) {
    for (const Slot& slot : kSlots)
        if (slot.id == id) return &slot;
    return nullptr;
}

}  // namespace

ResourcePointProxy::ResourcePointProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

ResourcePointProxy* ResourcePointProxy::Current() { return host::Registered<ResourcePointProxy>(); }

std::int32_t ResourcePointProxy::getPoint(std::int32_t id) const {
    const Slot* slot = slotOf(id);
    return slot ? allResourcePointVo.*(slot->current) : 0;
}

std::int64_t ResourcePointProxy::gethistoricalResourcePoint(std::int32_t id) const {
    const Slot* slot = slotOf(id);
    return slot ? allHistoricalResourcePointVo.*(slot->total) : 0;
}

std::optional<std::string> ResourcePointProxy::getPointName(std::int32_t id) const {
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(id);
    if (!row) {
        DebugUtil::log("该资源不存在！", DebugUtil::ERROR);
        return std::nullopt;
    }
    return row->name;
}

void ResourcePointProxy::SetNumById(std::int32_t id, std::int32_t value, std::int64_t total) {
    if (const Slot* slot = slotOf(id)) {
        // Both numbers are stored before anything is raised, so a listener that calls getPoint
        // from its handler already sees the new value.
        allResourcePointVo.*(slot->current) = value;
        allHistoricalResourcePointVo.*(slot->total) = total;
        if (slot->notification) NotifyFacade(slot->notification, value);
    }
    NotifyFacade(N::RESOURCEPOINT_UPDATA, ResourcePointVO{id, value, total});
}

void ResourcePointProxy::UpdatePoint(std::int32_t pointid, std::int32_t pointNum, std::int64_t /*total*/) {
    std::int64_t gain = 0;
    if (pointid == T::EXPERIENCE) {
        RoleInfoProxy* role = RoleInfoProxy::Current();
        // Without a role record no experience gain can be worked out, so nothing is told; the
        // caller still stores the balance afterwards.
        if (!role) return;
        RoleBaseInfoVO& record = role->roleBaseInfo();
        // Experience can fall when the level rises, so a plain difference would mislead; the role
        // proxy gets both levels and both experience values. This must precede the two assignments
        // below, which overwrite its inputs.
        gain = role->calExpChangeByLvl(record.lastLevel, record.level, record.exp, pointNum);
        record.exp = pointNum;
        // Moves the starting point on, so the next experience change is measured from the current
        // level and does not count this level step again.
        record.lastLevel = record.level;
        NotifyFacade(N::ROLE_BASE_INFO_UPDATE, record);
    } else {
        // Widened before subtracting, because the difference of two 32-bit values may not fit 32
        // bits: 2147483647 against a held -1 gives 2147483648.
        gain = static_cast<std::int64_t>(pointNum) - getPoint(pointid);
    }
    // GENREPOINT has no slot, so its held value reads as 0 and any positive amount would look like
    // a gain. Spending and unchanged values end here too, with no message.
    if (pointid == T::GENREPOINT || gain <= 0) return;
    // The gains a player can see fit the balances' 32 bits; a wilder one is shown cut to them.
    const auto shown = static_cast<std::int32_t>(std::min<std::int64_t>(gain, INT32_MAX));

    RoleSeams::ReceiveResourceChat(pointid, shown);
    // These three show a floating number of their own type; every other id shows the item tip
    // instead, never both.
    if (pointid == T::EXPERIENC || pointid == T::COPPER || pointid == T::EXPERIENCE) {
        CommonDynamicTips tips;
        tips.m_type = pointid == T::EXPERIENC ? DynamicTipsType::Experience2
                      : pointid == T::COPPER  ? DynamicTipsType::SilverCoin
                                              : DynamicTipsType::Experience1;
        tips.m_value = shown;
        CommonWidget::CreateCommonDynamicTips(&tips);
    } else {
        PopTips::ShowItems(pointid, shown);
    }
    if (pointid == T::COPPER) RoleSeams::AwardDiamond(shown, "银两");
    if (pointid == T::SILVERINGOT) RoleSeams::AwardDiamond(shown, "银元");
    if (pointid == T::GOLDINGOT) RoleSeams::AwardDiamond(shown, "元宝");
}

// Raised after a whole list is stored. A listener to the single notifications may still see old
// values for balances later in the list; one that waits for this sees them all updated.
void ResourcePointProxy::updateAllPoint() { NotifyFacade(N::RESOURCEPOINT_ALL_UPDATA); }

std::vector<ResourcePointProxy::Held> ResourcePointProxy::HeldBalances() const {
    std::vector<Held> held;
    for (const Slot& slot : kSlots)
        held.push_back(
            {slot.id, allResourcePointVo.*(slot.current), allHistoricalResourcePointVo.*(slot.total)});
    return held;
}

void ResourcePointProxy::Reset() {
    goldCoin = 0;
    silverCoin = 0;
    goldBullion = 0;
    bindgoldBullion = 0;
    // Assigning a fresh object returns every balance to its default of 0 in one step, and no
    // notification is raised for it.
    allResourcePointVo = AllResourcePointVO{};
}
