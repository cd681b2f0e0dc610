/*
 * Holds the local role's base record and attribute list and answers questions about them. The
 * record is made on first access. The attribute list arrives whole through its setter, and
 * ROLE_ATTRIBUTE_UPDATE goes out from AttributesChanged. The text, experience, equipment and gem
 * queries change nothing in the list: they combine the held state with static table rows and with
 * the worn and bag items that RoleSeams supplies. Reset drops both objects, so pointers and
 * references handed out earlier end there.
 */
#include "role/RoleInfoProxy.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <unordered_set>

#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/constants/OpenSystemType.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/GemVO.h"
#include "core/records/GemsSlotPo.h"
#include "core/records/ItemVO.h"
#include "core/records/NewItemPo.h"
#include "core/records/NewLvConfigPo.h"
#include "core/records/OpenSystemPo.h"
#include "core/records/SystemParamPo.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "role/PowerProxy.h"
#include "role/RoleSeams.h"
#include "util/string/StringUtil.h"

namespace {

// A value in hundredths of a percent with one decimal, rounded half away from zero: 1234 is
// "12.3", 250 is "2.5".
std::string percentText(std::int32_t hundredths) {
    // Widened before taking the magnitude, because the lowest 32-bit value has no positive 32-bit
    // counterpart.
    const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(hundredths));
    // Adding 5 to the magnitude rounds halves away from zero for both signs: 1235 gives 124
    // tenths, shown as "12.4%".
    const std::int64_t tenths = (magnitude + 5) / 10;
    // The sign is dropped when the value rounds to zero: -4 shows as "0.0%", while -5 shows as
    // "-0.1%".
    std::string text = (hundredths < 0 && tenths != 0) ? "-" : "";
    text += std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "%";
    return text;
}

constexpr std::int32_t kGemSystem = OpenSystemType::OPEN_SYSTEM_ROLE_GEM;
// Row id of the system parameter whose "|" list gives one gem kind per equipment type.
constexpr std::int32_t kGemKindsParam = 13;
constexpr std::int32_t kGemSubType = 17;

// Entry `index` of a "|" list as a whole number; none when the list has no such entry or it is not
// a number.
std::optional<std::int32_t> listEntry(std::string_view list, std::int32_t index) {
    // GemRedPoint passes the equipment type less one, so a type of 0 or below ends here.
    if (index < 0) return std::nullopt;
    std::size_t from = 0;
    for (std::int32_t i = 0; i < index; ++i) {
        const std::size_t bar = list.find('|', from);
        if (bar == std::string_view::npos) return std::nullopt;
        // Moves to the character after the bar. For index 2 of "3|5|8" the start goes 0, 2, 4 and
        // the entry is "8".
        from = bar + 1;
    }
    // For the last entry no bar is found; the length is then far too large and substr cuts it at
    // the end of the list.
    return StringUtil::TryParseInt(list.substr(from, list.find('|', from) - from));
}

PowerProxy* powerProxy() { return host::Registered<PowerProxy>(); }

}  // namespace

RoleInfoProxy::RoleInfoProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

RoleInfoProxy* RoleInfoProxy::Current() { return host::Registered<RoleInfoProxy>(); }

// The reference is good until Reset destroys the record, so fetch it anew instead of keeping it
// across messages.
RoleBaseInfoVO& RoleInfoProxy::roleBaseInfo() {
    if (!_RoleBaseInfoVO) _RoleBaseInfoVO = std::make_unique<RoleBaseInfoVO>();
    return *_RoleBaseInfoVO;
}

// Takes ownership and destroys the list held before, so pointers from the getter go stale. A null
// value clears the list and raises nothing.
void RoleInfoProxy::roleAttributes(std::unique_ptr<RoleAttributesVO> value) {
    _RoleAttributesVO = std::move(value);
    AttributesChanged();
}

void RoleInfoProxy::AttributesChanged() {
    if (_RoleAttributesVO) NotifyFacade(NotificationConstant::ROLE_ATTRIBUTE_UPDATE, *_RoleAttributesVO);
}

std::int32_t RoleInfoProxy::GetAttriValueInt(std::int32_t attriType) const {
    return _RoleAttributesVO ? _RoleAttributesVO->GetRoleAttrValue(attriType) : 0;
}

// A missing list and a missing id both show as zero in the id's own format. A value of 1234 reads
// "12.3%" for id 20 but "1234" for id 37.
std::string RoleInfoProxy::GetAttriValueString(std::int32_t attriType) const {
    const RoleAttributePair* pair = _RoleAttributesVO ? _RoleAttributesVO->Find(attriType) : nullptr;
    if (IsFloatAttribute(attriType)) return pair ? percentText(pair->value) : "0.0%";
    return pair ? std::to_string(pair->value) : "0";
}

bool RoleInfoProxy::IsFloatAttribute(std::int32_t attriType) {
    return std::find(flotTypeArray.begin(), flotTypeArray.end(), attriType) != flotTypeArray.end();
}

std::string RoleInfoProxy::StringOutBoxProcess(const std::string& str, std::int32_t num) {
    return StringUtil::StringOutBoxProcess(str, num);
}

std::int64_t RoleInfoProxy::getExpByLevel(std::int32_t lv) {
    if (const NewLvConfigPo* row = StaticDataManager::Instance().GetStaticData<NewLvConfigPo>(lv))
        return row->exp;
    DebugUtil::log("NewLvConfigPo: no row for level " + std::to_string(lv), DebugUtil::ERROR);
    return 0;
}

// With 1000 and 1200 experience for levels 10 and 11, going from level 10 with 900 to level 12
// with 50 gives 50 + 2200 - 900 = 1350. When the level did not rise the sum stays 0 and the result
// is the plain difference, which may be negative.
std::int64_t RoleInfoProxy::calExpChangeByLvl(std::int32_t lastLv, std::int32_t newLv, std::int64_t lastExp,
                                              std::int64_t curExp) {
    // Summed wide: the server's experience values are taken as sent, and only an answer that
    // leaves 64 bits is refused, not one whose terms merely pass the limit on the way.
    __int128 sum = 0;
    if (newLv > lastLv) {
        const std::vector<NewLvConfigPo>& rows = StaticDataManager::Instance().GetStaticData<NewLvConfigPo>();
        // Subtracted in 64 bits, since two extreme levels can lie further apart than 32 bits hold.
        const std::int64_t span = static_cast<std::int64_t>(newLv) - lastLv;
        std::int64_t found = 0;
        // Looks up level by level only while that takes no more steps than the table has rows,
        // which bounds the work for a wild range.
        if (span <= static_cast<std::int64_t>(rows.size())) {
            for (std::int32_t level = lastLv; level < newLv; ++level) {
                if (const NewLvConfigPo* row =
                        StaticDataManager::Instance().GetStaticData<NewLvConfigPo>(level)) {
                    sum += row->exp;
                    ++found;
                }
            }
        } else {
            // More levels than rows: walk the rows once, the first row of a level counting.
            std::unordered_set<std::int32_t> counted;
            for (const NewLvConfigPo& row : rows) {
                if (row.id < lastLv || row.id >= newLv || !counted.insert(row.id).second) continue;
                sum += row.exp;
                ++found;
            }
        }
        // One log line covers the whole range, however many levels lack a row.
        if (found < span)
            DebugUtil::log("NewLvConfigPo: " + std::to_string(span - found) + " levels from " +
                               std::to_string(lastLv) + " to " + std::to_string(newLv - 1) + " have no row",
                           DebugUtil::ERROR);
    }
    const __int128 gain = static_cast<__int128>(curExp) + sum - lastExp;
    if (gain < std::numeric_limits<std::int64_t>::min() || gain > std::numeric_limits<std::int64_t>::max())
        throw std::out_of_range("experience from " + std::to_string(lastExp) + " at level " +
                                std::to_string(lastLv) + " to " + std::to_string(curExp) + " at level " +
                                std::to_string(newLv) + ": the gain overflows 64 bits");
    return static_cast<std::int64_t>(gain);
}

bool RoleInfoProxy::hasBetterEquip(std::int32_t equipType) {
    PowerProxy* power = powerProxy();
    if (!power) return false;
    // Starting from 0 lets an item with positive power count as better when nothing of this type
    // is worn.
    std::int32_t wornPower = 0;
    for (const ItemVO* worn : RoleSeams::RoleEquip()) {
        if (worn && worn->subType == equipType) {
            wornPower = power->getEquipmentPower(*worn);
            break;
        }
    }
    const RoleBaseInfoVO& role = roleBaseInfo();
    for (const ItemVO* item : RoleSeams::ParcelEquip()) {
        if (!item || item->subType != equipType) continue;
        const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(item->itemId);
        if (!row) continue;
        // Career 0 in the item row fits every clan.
        if (row->career != 0 && row->career != role.clan) continue;
        if (role.level < row->lv) continue;
        // Strictly greater, so an item of equal power is no improvement.
        if (power->getEquipmentPower(*item) > wornPower) return true;
    }
    return false;
}

bool RoleInfoProxy::CheckGemRedPoint() {
    for (const GemVO* gem : RoleSeams::GemBaseInfo())
        if (gem && GemRedPoint(*gem)) return true;
    return false;
}

bool RoleInfoProxy::GemRedPoint(const GemVO& gem) {
    StaticDataManager& tables = StaticDataManager::Instance();
    const std::int32_t level = roleBaseInfo().level;
    const OpenSystemPo* open = tables.GetStaticData<OpenSystemPo>(kGemSystem);
    if (!open || level < open->openLv) return false;
    const GemsSlotPo* slot = tables.GetStaticData<GemsSlotPo>(gem.EquipType);
    if (!slot) return false;
    // A closed hole whose level is reached shows the point at once, whatever the bag holds.
    if (gem.Gem1Id == GemVO::kClosed && level >= slot->firstGem) return true;
    if (gem.Gem2Id == GemVO::kClosed && level >= slot->secondGem) return true;
    if (gem.Gem3Id == GemVO::kClosed && level >= slot->thirdGem) return true;
    const std::int32_t holes[] = {gem.Gem1Id, gem.Gem2Id, gem.Gem3Id};
    // The holes still closed here are below their opening level; with all three closed, no gem
    // could be placed.
    if (holes[0] == GemVO::kClosed && holes[1] == GemVO::kClosed && holes[2] == GemVO::kClosed) return false;
    // An empty hole counts as level 0, and so does a set gem without an item row, so a matching
    // gem of level 1 betters either.
    std::int32_t holeLevels[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        if (holes[i] <= GemVO::kEmpty) continue;
        const NewItemPo* set = tables.GetStaticData<NewItemPo>(holes[i]);
        holeLevels[i] = set ? set->gemLv : 0;
    }
    const SystemParamPo* kinds = tables.GetStaticData<SystemParamPo>(kGemKindsParam);
    // Equipment types count from 1 and list entries from 0: type 3 reads entry 2.
    const std::optional<std::int32_t> kind =
        kinds ? listEntry(kinds->param, gem.EquipType - 1) : std::nullopt;
    if (!kind) return false;
    for (const ItemVO* item : RoleSeams::ParcelItemBySubType(kGemSubType)) {
        if (!item) continue;
        const NewItemPo* row = tables.GetStaticData<NewItemPo>(item->itemId);
        if (!row || row->gemType != *kind) continue;
        // Closed holes are ruled out by id, as their level entry looks like an empty hole's. With
        // set levels 3 and 0 in open holes, a level 2 gem fails the first and betters the second.
        for (int i = 0; i < 3; ++i)
            if (holes[i] != GemVO::kClosed && holeLevels[i] < row->gemLv) return true;
    }
    return false;
}

// Once the attribute list is gone, the next attribute message is taken as a first, complete list
// instead of being merged.
void RoleInfoProxy::Reset() {
    _RoleBaseInfoVO.reset();
    _RoleAttributesVO.reset();
    RoleSeams::LeaveBattle();
    ResetBuffs();
}
