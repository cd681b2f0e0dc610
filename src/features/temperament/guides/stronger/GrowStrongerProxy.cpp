/*
 * Works out how strong the role is against table references and leads the player to ways of
 * improving. Init groups the stronger rows by type. Total power is rated against a reference for
 * the role's level. Each single row is scored by GetValueByReferenceValue, which picks a ValueBy
 * method by referenceType; GetReferenceLv and GetReferenceName turn such a score into a step and a
 * coloured label. The ValueBy methods score 0 until the role is above the row's level, and their
 * results are capped at 1. Live figures come from the seams and proxies, while references come
 * from "|" lists in the tables.
 */
#include "features/temperament/guides/stronger/GrowStrongerProxy.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/text/LocalizationText.h"
#include "core/data/StaticDataManager.h"
#include "core/records/BackAtbPo.h"
#include "core/records/ItemVO.h"
#include "core/records/NewItemPo.h"
#include "core/records/NewMonsterPo.h"
#include "core/records/SystemParamPo.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/temperament/GrowStrongerSeams.h"
#include "features/temperament/GrowUpSeams.h"
#include "host/log/Log.h"
#include "host/mvc/FacadeLookup.h"
#include "role/PowerProxy.h"
#include "role/RoleInfoProxy.h"
#include "settings/ElfProxy.h"
#include "util/color/ColorUtil.h"
#include "util/string/StringUtil.h"
#include "world/scene/SceneController.h"

namespace {

// The entries of a "|" list that read as ints; empty ones are skipped.
std::vector<std::int32_t> IntList(const std::string& text) {
    // Dropping an entry moves the later ones up: "10|x|30" becomes 10, 30. Use RawEntry where the
    // position in the text has to hold.
    std::vector<std::int32_t> values;
    for (const std::string& entry : StringUtil::Split(text, '|'))
        if (const std::optional<std::int32_t> value = StringUtil::TryParseInt(entry)) values.push_back(*value);
    return values;
}

// The raw entry at the index, or at the last one past the end; the entries are not skipped.
std::string RawEntry(const std::string& text, std::int32_t index) {
    const std::vector<std::string> entries = StringUtil::Split(text, '|');
    if (entries.empty()) return {};
    // Clamped at both ends: with three entries, index -1 reads the first and 7 the last.
    const std::size_t at =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(index, 0)), entries.size() - 1);
    return entries[at];
}

// No value means the row is missing; a row with an empty parameter gives an empty string.
std::optional<std::string> Param(std::int32_t id) {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(id);
    if (!row) return std::nullopt;
    return row->param;
}

// A parameter's steps, each divided by 10000; empty entries skipped.
std::vector<float> Steps(std::int32_t id) {
    // "5000|8000" becomes 0.5 and 0.8. A missing parameter gives no steps.
    std::vector<float> steps;
    if (const std::optional<std::string> text = Param(id))
        for (const std::string& entry : StringUtil::Split(*text, '|'))
            if (const std::optional<float> value = StringUtil::TryParseFloat(entry)) steps.push_back(*value / 10000.0f);
    return steps;
}

// A share of the reference, at most 1; a reference of 0 or less gives no share.
float Share(float current, float reference) {
    // Written as a negated comparison so that a NaN reference is caught too.
    if (!(reference > 0)) return 0;
    return std::min(current / reference, 1.0f);
}

// The list may contain null entries, so every loop over it tests the item first.
std::vector<const ItemVO*> Worn() { return GrowStrongerSeams::Instance().getRoleEquip(); }

// The mean of an item's line scores; an item without lines counts 0.
template <class Score>
float MeanOver(const std::vector<EquipmentAttributeVO>& lines, Score score) {
    // The early return also avoids dividing by zero. Taking the mean gives an item with many lines
    // the same weight as one with few.
    if (lines.empty()) return 0;
    float sum = 0;
    for (const EquipmentAttributeVO& line : lines) sum += score(line);
    return sum / static_cast<float>(lines.size());
}

}  // namespace

GrowStrongerProxy::GrowStrongerProxy() : host::Proxy(NAME) {}

GrowStrongerProxy* GrowStrongerProxy::Current() { return host::Registered<GrowStrongerProxy>(); }

void GrowStrongerProxy::Init() {
    // Grouping runs only while m_BInit is set and clears it, so repeated calls cost nothing.
    if (!m_BInit) return;
    m_BInit = false;
    Dic_Type_List_StrongerPo.clear();
    for (const StrongerPo& row : StaticDataManager::Instance().GetStaticData<StrongerPo>()) {
        // A linear search over a list of pairs keeps the types in the order in which the table
        // first names them.
        auto it = std::find_if(Dic_Type_List_StrongerPo.begin(), Dic_Type_List_StrongerPo.end(),
                               [&row](const auto& category) { return category.first == row.type; });
        if (it == Dic_Type_List_StrongerPo.end()) {
            Dic_Type_List_StrongerPo.push_back({row.type, {}});
            // push_back may move the elements and invalidate iterators, so the new last element is
            // fetched afresh.
            it = std::prev(Dic_Type_List_StrongerPo.end());
        }
        it->second.push_back(row);
    }
}

// Without a role the level is 0, for which ReferencePower has no entry.
std::int32_t GrowStrongerProxy::lv() const {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? role->roleBaseInfo().level : 0;
}

// Level 1 reads the first entry, so level 30 reads index 29. A level outside the list gives no
// value instead of the nearest entry, and callers treat that as no rating.
std::optional<float> GrowStrongerProxy::ReferencePower() const {
    const std::optional<std::string> text = Param(kReferencePower);
    const std::vector<std::int32_t> powers = text ? IntList(*text) : std::vector<std::int32_t>{};
    const std::int32_t level = lv();
    if (level >= 1 && static_cast<std::size_t>(level) <= powers.size())
        return static_cast<float>(powers[level - 1]);
    // Reading past the entries would take another level's reference, or none at all.
    if (!loggedPastReference_) {
        loggedPastReference_ = true;
        host::Log::Warning("grow-stronger: level " + std::to_string(level) +
                           " has no reference power in parameter " + std::to_string(kReferencePower));
    }
    return std::nullopt;
}

// Returns the index of the first step above the ratio of total power to the reference. With steps
// 0.5, 0.8 and 1.0, power 6000 against 10000 gives 0.6 and so 1. A ratio that no step exceeds
// gives 5, however many steps there are; a missing reference gives 0.
std::int32_t GrowStrongerProxy::GetPowerLv() const {
    const std::optional<float> reference = ReferencePower();
    if (!reference) return 0;
    RoleInfoProxy* role = RoleInfoProxy::Current();
    const float power = role ? static_cast<float>(role->roleBaseInfo().totalPower) : 0.0f;
    const float ratio = power / *reference;
    const std::vector<float> steps = Steps(kPowerSteps);
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps[i] > ratio) return static_cast<std::int32_t>(i);
    return 5;
}

// The power needed for each step: reference 10000 with steps 0.5 and 0.8 gives 5000 and 8000,
// fractions cut. Without a reference the list is empty.
std::vector<std::int32_t> GrowStrongerProxy::GetPowerList() const {
    std::vector<std::int32_t> powers;
    const std::optional<float> reference = ReferencePower();
    if (!reference) return powers;
    for (float step : Steps(kPowerSteps)) powers.push_back(static_cast<std::int32_t>(*reference * step));
    return powers;
}

// referenceType decides which figure of the role is measured and how the row's referenceValue is
// read. An unknown type scores 0, so a new type needs a case here.
float GrowStrongerProxy::GetValueByReferenceValue(const StrongerPo& po) const {
    switch (po.referenceType) {
        case 1:
            return ValueByQianghua(po);
        case 2:
            return ValueByDiaoluo(po);
        case 3:
            return ValueBySkillUpgrade(po);
        case 4:
            return ValueByXiangqian(po);
        case 5:
            return ValueByJinjie(po);
        case 6:
            return ValueByChongzhu(po);
        case 7:
            return ValueByXilian(po);
        case 8:
            return ValueByJinglian(po);
        case 9:
            return ValueByLiupai(po);
        case 10:
            return ValueByXiulian(po);
        case 11:
            return ValueByTovanLv(po);
        default:
            return 0;
    }
}

// Returns the index of the first step above the score, or 4 when none is. With
// 2500|5000|7500|10000 a score of 0.6 gives 2, and a full score of 1 gives 4 because the
// comparison is strict.
std::int32_t GrowStrongerProxy::GetReferenceLv(float f) {
    const std::optional<std::string> text = Param(kRatingSteps);
    // NaN is sent to 0 here because every comparison with it is false, which would otherwise end
    // in the top step.
    if (!text || text->empty() || std::isnan(f)) return 0;
    std::vector<float> steps;
    for (const std::string& entry : StringUtil::Split(*text, '|')) {
        const std::optional<float> value = StringUtil::TryParseFloat(entry);
        // Unlike Steps, one unreadable entry voids the whole rating: dropping it would shift the
        // index of every later step.
        if (!value) return 0;
        steps.push_back(*value / 10000.0f);
    }
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps[i] > f) return static_cast<std::int32_t>(i);
    return 4;
}

// Steps 0 to 3 take their text from the localization table in colours 2 to 5; the top step has a
// fixed text and shares colour 5 with step 3.
std::string GrowStrongerProxy::GetReferenceName(float f) {
    switch (GetReferenceLv(f)) {
        case 0:
            return ColorUtil::GetColorStringByQuality(LocalizationText::GetText("GrowStronger_jxts"), 2);
        case 1:
            return ColorUtil::GetColorStringByQuality(LocalizationText::GetText("GrowStronger_cjpp"), 3);
        case 2:
            return ColorUtil::GetColorStringByQuality(LocalizationText::GetText("GrowStronger_clbc"), 4);
        case 3:
            return ColorUtil::GetColorStringByQuality(LocalizationText::GetText("GrowStronger_csrh"), 5);
        default:
            return ColorUtil::GetColorStringByQuality("出神入化", 5);
    }
}

// leadType decides how leadParam is read: a window id, an activity id, a monster id or a position.
// A missing row, an unreadable parameter or an unknown type does nothing.
void GrowStrongerProxy::growStrongGoTo(std::int32_t id) const {
    const StrongerPo* row = StaticDataManager::Instance().GetStaticData<StrongerPo>(id);
    if (!row) return;
    switch (row->leadType) {
        case 1:
            if (const std::optional<std::int32_t> window = StringUtil::TryParseInt(row->leadParam))
                ElfProxy::OpenUIByID(*window);
            return;
        case 2:
            if (const std::optional<std::int32_t> activity = StringUtil::TryParseInt(row->leadParam))
                if (QOVActivityProxy* hall = QOVActivityProxy::Current()) hall->activityGoTo(*activity);
            return;
        case 3: {
            // The monster's table row supplies the scene to walk to, so an id without a row starts
            // no walk.
            const std::optional<std::int32_t> monster = StringUtil::TryParseInt(row->leadParam);
            const NewMonsterPo* target =
                monster ? StaticDataManager::Instance().GetStaticData<NewMonsterPo>(*monster) : nullptr;
            if (target)
                SceneController::autoFindRoad(2, target->sceneId, target->id, glm::vec3(0), 0, 0, {}, "",
                                              false, 0, 0);
            return;
        }
        case 4: {
            // The text is "scene|x|y|z": "12|40|0|65" walks to (40, 0, 65) in scene 12.
            const std::vector<std::string> parts = StringUtil::Split(row->leadParam, '|');
            std::int32_t values[4] = {};
            if (parts.size() < 4) return;
            for (int i = 0; i < 4; ++i) {
                // All four numbers are read before the walk starts, so a broken entry cannot send
                // the role to a half-read position.
                const std::optional<std::int32_t> value = StringUtil::TryParseInt(parts[i]);
                if (!value) return;
                values[i] = *value;
            }
            SceneController::autoFindRoad(4, values[0], 0, glm::vec3(values[1], values[2], values[3]), 0, 0,
                                          {}, "", false, 0, 0);
            return;
        }
        default:
            return;
    }
}

// The difference serves both as gate and as list index. Role level 32 on a row of level 30 gives
// 2, which reads the third entry; at or below the row's level there is no value and the score is
// 0.
std::optional<std::int32_t> GrowStrongerProxy::LevelsAbove(const StrongerPo& po) const {
    const std::int32_t above = lv() - po.lv;
    if (above < 1) return std::nullopt;
    return above;
}

namespace {

// The entry of an int list for the levels above the row's, the last one past the end.
std::optional<float> ListReference(const std::string& text, std::int32_t above) {
    // Unreadable entries are dropped before indexing, so the index counts readable numbers only. A
    // list without any gives no reference.
    const std::vector<std::int32_t> references = IntList(text);
    if (references.empty()) return std::nullopt;
    const std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(above), references.size() - 1);
    return static_cast<float>(references[at]);
}

// Reads the entry by its position in the text; an unreadable one becomes 0, for which Share gives
// no score.
float RawFloat(const std::string& text, std::int32_t above) {
    return StringUtil::TryParseFloat(RawEntry(text, above)).value_or(0.0f);
}

}  // namespace

// The strengthen levels added up, as a share of the reference: 60 of 80 scores 0.75.
float GrowStrongerProxy::ValueByQianghua(const StrongerPo& po) const {
    const std::optional<std::int32_t> above = LevelsAbove(po);
    if (!above) return 0;
    std::int64_t sum = 0;
    for (std::int32_t level : GrowStrongerSeams::Instance().strengthenLevels()) sum += level;
    const std::optional<float> reference = ListReference(po.referenceValue, *above);
    return reference ? Share(static_cast<float>(sum), *reference) : 0.0f;
}

// Each worn item adds its quality plus a fifth of its level: quality 4 at level 50 gives 4 + 10 =
// 14. Empty slots and items without a table row add nothing.
float GrowStrongerProxy::ValueByDiaoluo(const StrongerPo& po) const {
    const std::optional<std::int32_t> above = LevelsAbove(po);
    if (!above) return 0;
    float sum = 0;
    for (const ItemVO* item : Worn()) {
        const NewItemPo* row =
            item ? StaticDataManager::Instance().GetStaticData<NewItemPo>(item->itemId) : nullptr;
        if (row) sum += static_cast<float>(row->quality) + static_cast<float>(row->lv) / 10.0f * 2.0f;
    }
    const std::optional<float> reference = ListReference(po.referenceValue, *above);
    return reference ? Share(sum, *reference) : 0.0f;
}

float GrowStrongerProxy::ValueBySkillUpgrade(const StrongerPo& po) const {
    const std::optional<std::int32_t> above = LevelsAbove(po);
    if (!above) return 0;
    std::int64_t sum = 0;
    // The slots are optional; without them the sum stays 0 and so does the score.
    if (const auto slots = GrowUpSeams::Instance().skillSlots())
        for (const GrowUpSeams::SkillSlot& slot : *slots) sum += slot.lv;
    return Share(static_cast<float>(sum), RawFloat(po.referenceValue, *above));
}

// The total gem level as a share of the reference, which is read with unreadable entries dropped.
float GrowStrongerProxy::ValueByXiangqian(const StrongerPo& po) const {
    const std::optional<std::int32_t> above = LevelsAbove(po);
    if (!above) return 0;
    const std::optional<float> reference = ListReference(po.referenceValue, *above);
    const auto current = static_cast<float>(GrowStrongerSeams::Instance().allGemLevel());
    return reference ? Share(current, *reference) : 0.0f;
}

// Compares the advance power with the entry at its raw position. Without a registered power proxy
// the current value is 0.
float GrowStrongerProxy::ValueByJinjie(const StrongerPo& po) const {
    const std::optional<std::int32_t> above = LevelsAbove(po);
    if (!above || po.referenceValue.empty()) return 0;
    const PowerProxy* power = host::Registered<PowerProxy>();
    const float current = power ? power->AdvancePower() : 0.0f;
    return Share(current, RawFloat(po.referenceValue, *above));
}

// Rates how close the recast lines of the worn items come to their top values. The level only
// gates the score here; the row's referenceValue is not read.
float GrowStrongerProxy::ValueByChongzhu(const StrongerPo& po) const {
    if (!LevelsAbove(po)) return 0;
    StaticDataManager& tables = StaticDataManager::Instance();
    float sum = 0;
    for (const ItemVO* item : Worn()) {
        if (!item) continue;
        const NewItemPo* itemRow = tables.GetStaticData<NewItemPo>(item->itemId);
        sum += MeanOver(item->equipmentRecastAttrList, [&](const EquipmentAttributeVO& line) {
            // Only kinds 1 and 2 have a top. Other lines score 0 but still count in the item's
            // mean.
            if (line.mul != 1 && line.mul != 2) return 0.0f;
            const BackAtbPo* attr = tables.GetStaticData<BackAtbPo>(line.attrKey);
            if (!attr || !itemRow) return 0.0f;
            // A maximum of 500 with a base of 20 gives 10000 * 0.01 = 100, and 200 for kind 2. The
            // product is taken in 64 bits to avoid overflow.
            float top = static_cast<float>(std::int64_t{attr->atbValueMax} * itemRow->backAtbBase) * 0.01f;
            if (line.mul == 2) top *= 2;
            // A line without a top cannot be placed on its bar.
            if (!(top != 0)) return 0.0f;
            // Maps half of the top to 0 and the full top to 1: 75 of 100 gives 0.5. Lines below
            // half score negative and pull the mean down.
            return static_cast<float>(line.attrValue) / top * 2 - 1;
        });
    }
    // Each item weighs one eighth, so eight items at their top reach 1. Only the upper end is
    // capped.
    return std::min(sum * 0.125f, 1.0f);
}

// Same scheme as ValueByChongzhu, but for the ordinary attribute lines, whose tops come from the
// item's own atbExp text instead of a separate table.
float GrowStrongerProxy::ValueByXilian(const StrongerPo& po) const {
    if (!LevelsAbove(po)) return 0;
    float sum = 0;
    for (const ItemVO* item : Worn()) {
        if (!item) continue;
        const NewItemPo* itemRow = StaticDataManager::Instance().GetStaticData<NewItemPo>(item->itemId);
        std::vector<std::pair<std::int32_t, std::int32_t>> tops;
        if (itemRow)
            for (const std::string& pair : StringUtil::Split(itemRow->atbExp, ',')) {
                const std::vector<std::string> parts = StringUtil::Split(pair, '|');
                if (parts.size() < 2) continue;
                const std::optional<std::int32_t> key = StringUtil::TryParseInt(parts[0]);
                const std::optional<std::int32_t> top = StringUtil::TryParseInt(parts[1]);
                if (key && top) tops.emplace_back(*key, *top);
            }
        sum += MeanOver(item->equipmentAttrList, [&](const EquipmentAttributeVO& line) {
            std::optional<std::int32_t> top;
            // The search does not stop at the first match, so for a repeated key the last pair
            // counts.
            for (const auto& [key, value] : tops)
                if (key == line.attrKey) top = value;
            if (!top || *top == 0) return 0.0f;
            // The bar runs to twice the listed value: with 100 listed, 150 gives 150 / 200 * 2 - 1
            // = 0.5, 100 gives 0 and 200 gives 1.
            return static_cast<float>(line.attrValue) / (2.0f * static_cast<float>(*top)) * 2 - 1;
        });
    }
    return std::min(sum * 0.125f, 1.0f);
}

float GrowStrongerProxy::ValueByJinglian(const StrongerPo& po) const {
    if (!LevelsAbove(po)) return 0;
    // The reference is one number for all levels, not a list, so a text with "|" in it is not
    // indexed here.
    const std::optional<std::int32_t> reference = StringUtil::TryParseInt(po.referenceValue);
    if (!reference) return 0;
    std::int64_t sum = 0;
    for (const ItemVO* item : Worn())
        if (item) sum += item->refineLv;
    return Share(static_cast<float>(sum), static_cast<float>(*reference));
}

// All or nothing, unlike the other scores: with reference 100, 99 points give 0 and 250 give 2
// steps, capped to 1.
float GrowStrongerProxy::ValueByLiupai(const StrongerPo& po) const {
    const std::optional<std::int32_t> above = LevelsAbove(po);
    if (!above) return 0;
    const std::optional<float> reference = ListReference(po.referenceValue, *above);
    // Tested before the integer division below, which must not see a zero divisor.
    if (!reference || *reference == 0) return 0;
    // Whole steps of the reference only: below it 0, at or above it 1.
    const std::int64_t steps =
        GrowStrongerSeams::Instance().genreAllPoint() / static_cast<std::int64_t>(*reference);
    return std::min(static_cast<float>(steps), 1.0f);
}

// The train level as a share of the entry at its raw position; 15 of 20 scores 0.75.
float GrowStrongerProxy::ValueByXiulian(const StrongerPo& po) const {
    const std::optional<std::int32_t> above = LevelsAbove(po);
    if (!above || po.referenceValue.empty()) return 0;
    const std::int32_t reference = StringUtil::TryParseInt(RawEntry(po.referenceValue, *above)).value_or(0);
    // An unreadable entry was read as 0 and ends here too.
    if (reference < 1) return 0;
    return Share(static_cast<float>(GrowStrongerSeams::Instance().trainLevel()),
                 static_cast<float>(reference));
}

// Works like ValueByXiulian, with the total from tovanAllLevel as the current value.
float GrowStrongerProxy::ValueByTovanLv(const StrongerPo& po) const {
    const std::optional<std::int32_t> above = LevelsAbove(po);
    if (!above) return 0;
    const std::int32_t reference = StringUtil::TryParseInt(RawEntry(po.referenceValue, *above)).value_or(0);
    if (reference < 1) return 0;
    return Share(static_cast<float>(GrowStrongerSeams::Instance().tovanAllLevel()),
                 static_cast<float>(reference));
}
