/*
 * Values an item by multiplying each attribute by the weight the role's school gives it, then
 * scaling and adding the parts. Both public item methods run through Power and differ only in the
 * strengthen level they use; isEquipBetter runs the current-level one on the candidate and on the
 * worn item. Role, slots and tables are read anew on each call, so a result holds only until one
 * of them changes.
 */
#include "role/PowerProxy.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "base/log/DebugUtil.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/AdvanvedData.h"
#include "core/records/AffinagePo.h"
#include "core/records/AttributePo.h"
#include "core/records/BackAtbPo.h"
#include "core/records/EquipPowerPo.h"
#include "core/records/EquipSpecialAtbPo.h"
#include "core/records/GemVO.h"
#include "core/records/ItemVO.h"
#include "core/records/NewItemPo.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleSeams.h"

namespace {

StaticDataManager& tables() { return StaticDataManager::Instance(); }

// The role's record, or an empty one when no role model is up (school 0 weighs nothing).
const RoleBaseInfoVO& role() {
    // Static because the function returns a reference, which must outlive the call.
    static const RoleBaseInfoVO none;
    RoleInfoProxy* proxy = RoleInfoProxy::Current();
    return proxy ? proxy->roleBaseInfo() : none;
}

// percentAtb is in hundredths: 50 gives 0.5 + 1 = 1.5. A level without a row leaves the power
// unscaled.
float strengthenFactor(std::int32_t level) {
    const EquipPowerPo* row = tables().GetStaticData<EquipPowerPo>(level);
    return row ? static_cast<float>(row->percentAtb) / 100.0f + 1.0f : 1.0f;
}

float refineFactor(std::int32_t refineLv) {
    // The level is matched by column, not by row id, hence the scan; the first match wins.
    // propertyRaise is in ten-thousandths: 500 gives 1.05.
    for (const AffinagePo& row : tables().GetStaticData<AffinagePo>())
        if (row.affinageLevel == refineLv) return static_cast<float>(row.propertyRaise) / 10000.0f + 1.0f;
    return 1.0f;
}

// Truncated toward zero, held inside int32 (a power beyond it is a broken table, not a number to
// wrap).
std::int32_t truncated(float power) {
    // NaN must be caught first, since it fails both comparisons below and converting it to an
    // integer is undefined.
    if (std::isnan(power)) return 0;
    // 2147483520 is the largest float below 2^31. Casting anything above it would be undefined, so
    // from here on the result is pinned to the int32 maximum.
    if (power >= 2147483520.0f) return std::numeric_limits<std::int32_t>::max();
    if (power <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(power);
}

}  // namespace

PowerProxy::PowerProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

float PowerProxy::getClanPlus(std::int32_t AttributeId, std::int32_t clanId) {
    const AttributePo* row = tables().GetStaticData<AttributePo>(AttributeId);
    return row ? ClanWeight(*row, clanId) : 0.0f;
}

float PowerProxy::ClanWeight(const AttributePo& row, std::int32_t clanId) {
    // Schools count from 1, so school 3 reads entry 2. The test for less than 1 must come before
    // the cast, which would turn a negative id into a huge index.
    if (clanId < 1 || static_cast<std::size_t>(clanId) > row.battlePowerParamArr.size()) return 0.0f;
    const std::string& text = row.battlePowerParamArr[static_cast<std::size_t>(clanId - 1)];
    float weight = 0.0f;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), weight);
    // The whole text must be consumed: "1.5" passes, while "1.5x" stops early and " 1.5" fails at
    // the blank, as from_chars skips no whitespace.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("AttributePo " + std::to_string(row.id) + ": battlePowerParam '" + text +
                                    "' is not a number");
    return weight;
}

float PowerProxy::getStrengthen(std::int32_t subType) {
    // A slot with no strengthen level counts as level 0, whose factor still comes from the table
    // if it has such a row.
    return strengthenFactor(RoleSeams::SlotStrengthenLevel(subType).value_or(0));
}

float PowerProxy::getNetstrengthen(std::int32_t subType) {
    return strengthenFactor(RoleSeams::SlotStrengthenLevel(subType).value_or(0) + 1);
}

std::int32_t PowerProxy::getEquipmentPower(const ItemVO& item) const { return Power(item, false); }

std::int32_t PowerProxy::getPlayerPower(const ItemVO& item) const { return Power(item, true); }

std::int32_t PowerProxy::Power(const ItemVO& item, bool nextStrengthen) const {
    if (item.type != NewItemPo::kEquipmentType) {
        DebugUtil::log("该道具不是装备 ID：" + std::to_string(item.itemId));
        return 0;
    }
    // The slot comes from the item's table row, and it selects both the strengthen level and the
    // gems below.
    const NewItemPo* row = tables().GetStaticData<NewItemPo>(item.itemId);
    if (!row) {
        DebugUtil::log("NewItemPo: no row for item " + std::to_string(item.itemId), DebugUtil::ERROR);
        return 0;
    }
    const std::int32_t slot = row->subType;
    const std::int32_t clan = role().clan;
    auto w = [clan](std::int32_t attribute) { return getClanPlus(attribute, clan); };

    // Strengthening belongs to the slot, not the item, so a bag item is valued with the level
    // already reached there.
    const float S = nextStrengthen ? getNetstrengthen(slot) : getStrengthen(slot);
    const float R = refineFactor(item.refineLv);
    const float E = item.enhance != 0 ? 1.1f : 1.0f;

    float base = 0.0f;
    for (const EquipmentAttributeVO& attr : item.equipmentAttrList)
        base += R * (w(attr.attrKey) * static_cast<float>(attr.attrValue));
    float recast = 0.0f;
    for (const EquipmentAttributeVO& attr : item.equipmentRecastAttrList) {
        // A recast attribute's key names a BackAtbPo row, not an attribute; the row's atbId is
        // what carries a weight.
        const BackAtbPo* recastRow = tables().GetStaticData<BackAtbPo>(attr.attrKey);
        recast += w(recastRow ? recastRow->atbId : 0) * static_cast<float>(attr.attrValue);
    }
    float inscription = 0.0f;
    for (const EquipmentAttributeVO& attr : item.equipmentInscriptionAttrList)
        inscription += w(attr.attrKey) * static_cast<float>(attr.attrValue);
    float special = 0.0f;
    if (item.speId != 0) {
        if (const EquipSpecialAtbPo* specialRow = tables().GetStaticData<EquipSpecialAtbPo>(item.speId))
            special = w(specialRow->atbExpArr.id) * static_cast<float>(specialRow->atbExpArr.value);
    }

    // The gems belong to the slot: a bag item is valued with the gems of the slot it would go into.
    // The weight of the last fitting gem weighs the whole sum.
    std::int32_t gemAttr = 0;
    float gemSum = 0.0f;
    if (const GemVO* gems = RoleSeams::GemVOByType(slot)) {
        for (const std::int32_t hole : {gems->Gem1Id, gems->Gem2Id, gems->Gem3Id}) {
            // Empty holes are skipped, as are gems without an item row.
            if (hole <= GemVO::kEmpty) continue;
            const NewItemPo* gem = tables().GetStaticData<NewItemPo>(hole);
            if (!gem) continue;
            // The positions are tried in order, so a gem that fits the slot by both counts once,
            // with its first attribute.
            if (gem->gemPositon1 == slot) {
                gemAttr = gem->gemAtb1List ? gem->gemAtb1List->id : 0;
                gemSum += gem->gemAtb1List ? static_cast<float>(gem->gemAtb1List->value) : 0.0f;
            } else if (gem->gemPositon2 == slot) {
                gemAttr = gem->gemAtb2List ? gem->gemAtb2List->id : 0;
                gemSum += gem->gemAtb2List ? static_cast<float>(gem->gemAtb2List->value) : 0.0f;
            }
        }
    }
    const float gemPower = gemAttr != 0 ? gemSum * w(gemAttr) : 0.0f;
    // Strengthening scales base and recast, while enhancement and refinement touch only the base.
    // With S 1.5, E 1.1, base 100, recast 20, gems 40, inscription 10 and special 5: 165 + 40 + 30
    // + 10 + 5 = 250. Keep the grouping: float addition rounds at each step, and another order
    // could tip the truncated result by one.
    const float power = special + (inscription + (S * recast + (S * (E * base) + gemPower)));
    return truncated(power);
}

float PowerProxy::AdvancePower() const {
    const std::int32_t clan = role().clan;
    float sum = 0.0f;
    for (const AdvanvedData* stage : RoleSeams::AdvancedStages()) {
        if (!stage) continue;
        // Sums the mOldAttr values of each stage, weighted by school; the float is returned
        // untruncated, unlike the item powers.
        for (const RoleStepAtbPo& attr : stage->mOldAttr)
            sum += getClanPlus(attr.atbExpArr.id, clan) * static_cast<float>(attr.atbExpArr.value);
    }
    return sum;
}

bool PowerProxy::isEquipBetter(const ItemVO& item) const {
    const NewItemPo* row = tables().GetStaticData<NewItemPo>(item.itemId);
    // The row, level and type tests come before the valuation, so unfit items cost no power
    // calculation and log nothing.
    if (!row) return false;
    const RoleBaseInfoVO& record = role();
    if (record.level < row->useLimitLevel) return false;
    if (row->type != NewItemPo::kEquipmentType) return false;
    const std::int32_t p = getEquipmentPower(item);
    const ItemVO* worn = RoleSeams::RoleEquipByType(item.subType);
    // An empty slot counts as power 0, so an item must be worth at least 1 to beat it.
    const std::int32_t q = worn ? getEquipmentPower(*worn) : 0;
    // Career 0 fits every school.
    if (row->career != 0 && row->career != record.clan) return false;
    // Equal power is not better: the comparison is strict on the truncated values, so 250.9
    // against 250.1 is a tie.
    return record.level >= row->lv && q < p;
}
