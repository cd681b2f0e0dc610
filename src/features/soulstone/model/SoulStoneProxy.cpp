/*
 * Keeps the soul-stone cells, suit stages and luck, works out suit progress and stone power from
 * them and the static tables, and sends the requests. The lists are built on first use with zero
 * levels, stages and points, and SoulStoneMessage then writes into them through the pointers that
 * getSoulStoneCellVoById and StageRecordOf return. The suit order and the affix index are filled
 * together with the suit dictionary, so SoulStoneSuitDic has to run before either is read.
 * UpdateRedPoint compares bag stones with worn ones by GetSoulStonePower. The Send methods change
 * no state here; the answers do.
 */
#include "features/soulstone/model/SoulStoneProxy.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/math/BoundedInt.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/AttributePo.h"
#include "core/records/CareerPo.h"
#include "core/records/CommonEnum.h"
#include "core/records/ItemVO.h"
#include "core/records/NewItemPo.h"
#include "core/records/NewLvConfigPo.h"
#include "core/records/SystemParamPo.h"
#include "core/wire/ByteArray.h"
#include "features/items/model/ItemProxy.h"
#include "features/soulstone/model/SoulStoneMessage.h"
#include "features/soulstone/model/SoulStoneSuitPo.h"
#include "host/log/Log.h"
#include "host/mvc/FacadeLookup.h"
#include "role/RoleInfoProxy.h"
#include "util/math/MathC.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

// A parameter read as a number; a missing row or a text that is none counts 0.
float ParamNumber(std::int32_t id) {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(id);
    if (!row) return 0;
    return StringUtil::TryParseFloat(row->param).value_or(0);
}

void Send(const ByteArray& message) { NetMgr::Instance().SendRequest(message); }

}  // namespace

// The manager is handed this very object, so the destructor has to take it out again.
SoulStoneProxy::SoulStoneProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

SoulStoneProxy::~SoulStoneProxy() { DataModelManager::UnregisterDataModel(this); }

SoulStoneProxy* SoulStoneProxy::Current() { return host::Registered<SoulStoneProxy>(); }

// Built on first use as cells 1 to kCells at level 0. The reference, and any cell pointer taken
// from it, is good only until SetSoulStoneCellList or Reset replaces the list.
std::vector<SoulStoneCellVO>& SoulStoneProxy::SoulStoneCellList() {
    if (!_SoulStoneCellList) {
        std::vector<SoulStoneCellVO> cells;
        for (std::int32_t id = 1; id <= kCells; ++id) cells.push_back({id, 0});
        _SoulStoneCellList = std::move(cells);
    }
    return *_SoulStoneCellList;
}

void SoulStoneProxy::SetSoulStoneCellList(std::vector<SoulStoneCellVO> cells) {
    _SoulStoneCellList = std::move(cells);
}

// Groups the suit table by suit id and fills suitOrder_ and affixRows_ in the same pass, so the
// three always describe the same rows. The rows are borrowed from the static data, not copied, and
// must outlive this cache.
std::map<std::int32_t, std::vector<const SoulStoneSuitPo*>>& SoulStoneProxy::SoulStoneSuitDic() {
    if (!_SoulStoneSuitDic) {
        std::map<std::int32_t, std::vector<const SoulStoneSuitPo*>> suits;
        suitOrder_.clear();
        affixRows_.clear();
        for (const SoulStoneSuitPo& row : StaticDataManager::Instance().GetStaticData<SoulStoneSuitPo>()) {
            auto [at, added] = suits.try_emplace(row.suitid);
            // The map sorts by suit id, so the order in which the table first names each suit is
            // kept separately.
            if (added) suitOrder_.push_back(row.suitid);
            at->second.push_back(&row);
            // If two rows share an id, the first one stays in the index, though both are in the
            // suit's list.
            affixRows_.try_emplace(row.id, &row);
        }
        _SoulStoneSuitDic = std::move(suits);
    }
    return *_SoulStoneSuitDic;
}

const std::vector<std::int32_t>& SoulStoneProxy::SuitOrder() {
    // Called for its side effect: it fills suitOrder_ when the dictionary is not built yet.
    SoulStoneSuitDic();
    return suitOrder_;
}

// Makes one record per suit in table order, at stage 0, with one entry of 0 points per affix row.
// The number of entries matters beyond this class: SoulStoneSuitInfo refuses a message with fewer
// entries than this list has.
std::vector<SoulStoneSuitStageVO>& SoulStoneProxy::SoulStoneSuitStageInfoList() {
    if (!_SoulStoneSuitStageInfoList) {
        std::vector<SoulStoneSuitStageVO> stages;
        // Must come before the loop, as suitOrder_ is empty until the dictionary is built.
        auto& suits = SoulStoneSuitDic();
        for (const std::int32_t suitId : suitOrder_) {
            SoulStoneSuitStageVO record{suitId, 0, {}};
            for (const SoulStoneSuitPo* row : suits[suitId]) record.StageList.push_back({row->id, 0});
            stages.push_back(std::move(record));
        }
        _SoulStoneSuitStageInfoList = std::move(stages);
    }
    return *_SoulStoneSuitStageInfoList;
}

void SoulStoneProxy::SetSoulStoneSuitStageInfoList(std::vector<SoulStoneSuitStageVO> stages) {
    _SoulStoneSuitStageInfoList = std::move(stages);
}

std::int32_t SoulStoneProxy::getSoulStoneAllLevel() {
    // Summed in 64 bits, so large levels cannot overflow before the total is brought back to 32
    // bits.
    std::int64_t sum = 0;
    for (const SoulStoneCellVO& cell : SoulStoneCellList()) sum += cell.SoulStoneCellLevel;
    return bounded::Clamp(sum);
}

// Counts the rows ahead of the first one without a seat cost, so it relies on the table's row
// order. If rows 1 to 80 have a cost and row 81 has none, the result is 80, whatever later rows
// hold.
std::int32_t SoulStoneProxy::getMaxLeveUp() {
    std::int32_t count = 0;
    for (const NewLvConfigPo& row : StaticDataManager::Instance().GetStaticData<NewLvConfigPo>()) {
        if (row.soulStoneSeatLvupCost.empty()) break;
        ++count;
    }
    return count;
}

std::int32_t SoulStoneProxy::MaxLeveUp() {
    // Zero means not counted yet; a table that really yields 0 is counted again on each call.
    if (_maxLeveUp == 0) _maxLeveUp = getMaxLeveUp();
    return _maxLeveUp;
}

SoulStoneCellVO* SoulStoneProxy::getSoulStoneCellVoById(std::int32_t cellId) {
    for (SoulStoneCellVO& cell : SoulStoneCellList())
        if (cell.SoulStoneCellId == cellId) return &cell;
    return nullptr;
}

// Hands out the cached list itself, so a caller that reorders it, as getSoulStoneSuitVOBySuitId
// does, reorders it for the callers after it.
std::vector<const SoulStoneSuitPo*>& SoulStoneProxy::getSoulStoneSuitPartsListBySuitId(std::int32_t suitId) {
    auto& suits = SoulStoneSuitDic();
    if (const auto it = suits.find(suitId); it != suits.end()) return it->second;
    host::Log::Error("soul stone: no suit " + std::to_string(suitId) + " in the suit table");
    static std::vector<const SoulStoneSuitPo*> none;
    // The empty list is shared by all misses, so anything an earlier caller put into it is dropped
    // first.
    none.clear();
    return none;
}

// The pointer leads into the live list, which lets SoulStoneSuitInfo update the record in place.
// It must not be kept across SetSoulStoneSuitStageInfoList or Reset. Null means the suit has no
// record.
SoulStoneSuitStageVO* SoulStoneProxy::StageRecordOf(std::int32_t suitId) {
    for (SoulStoneSuitStageVO& record : SoulStoneSuitStageInfoList())
        if (record.SuitId == suitId) return &record;
    return nullptr;
}

std::int32_t SoulStoneProxy::getSoulStoneSuitStageLvBySuitID(std::int32_t suitId) {
    if (const SoulStoneSuitStageVO* record = StageRecordOf(suitId)) return record->Stage;
    host::Log::Error("soul stone: no stage record of suit " + std::to_string(suitId));
    return 0;
}

// Collects the affix ids on all worn stones. Being a set, it counts an affix found on two stones
// once, so duplicates do not advance a suit. Without an ItemProxy it is empty.
std::set<std::int32_t> SoulStoneProxy::getSoulStoneSuitAffixDic() const {
    std::set<std::int32_t> affixes;
    if (const ItemProxy* items = ItemProxy::Current())
        for (const ItemVOPtr& stone : items->equip_soulStoneList)
            affixes.insert(stone->soulStoneSuitAffixList.begin(), stone->soulStoneSuitAffixList.end());
    return affixes;
}

// Describes a suit for display: the shared facts come from its first part, and each part is marked
// as held if a worn stone carries its affix. An unknown suit gives a default record.
SoulStoneSuitAffixVO SoulStoneProxy::getSoulStoneSuitVOBySuitId(std::int32_t suitId) {
    std::vector<const SoulStoneSuitPo*>& rows = getSoulStoneSuitPartsListBySuitId(suitId);
    // Sorts the cached rows themselves by part number, so the first row below is the lowest part.
    // Rows with equal numbers keep their order.
    std::stable_sort(rows.begin(), rows.end(), [](const SoulStoneSuitPo* a, const SoulStoneSuitPo* b) {
        return a->partsid < b->partsid;
    });
    if (rows.empty()) return {};
    const std::set<std::int32_t> worn = getSoulStoneSuitAffixDic();
    const SoulStoneSuitPo& first = *rows.front();
    SoulStoneSuitAffixVO suit;
    suit.Id = suitId;
    suit.Rank = first.rank;
    suit.SuitIcon = first.icon;
    suit.SuitCount = first.partsNumber;
    suit.SuitInfo = first.description;
    suit.SuitName = first.suitname;
    for (const SoulStoneSuitPo* row : rows) {
        const bool held = worn.count(row->id) != 0;
        // A held part adds 1, one that is not adds 0.
        suit.HaveSuitPartCount += held;
        suit.SuitAffixList.push_back({row->id, row->SuitPartsName(), held});
    }
    // Compared with the number of rows found, not with SuitCount, which comes from the partsNumber
    // column.
    suit.UnLockSuit = suit.HaveSuitPartCount == static_cast<std::int32_t>(rows.size());
    return suit;
}

// Gives the same test as UnLockSuit above without building the display record or sorting the rows.
bool SoulStoneProxy::getUnLockSuit(std::int32_t suitId) {
    const std::vector<const SoulStoneSuitPo*>& rows = getSoulStoneSuitPartsListBySuitId(suitId);
    const std::set<std::int32_t> worn = getSoulStoneSuitAffixDic();
    return std::all_of(rows.begin(), rows.end(),
                       [&worn](const SoulStoneSuitPo* row) { return worn.count(row->id); });
}

const SoulStoneSuitPo* SoulStoneProxy::AffixRow(std::int32_t affixId) {
    SoulStoneSuitDic();
    const auto it = affixRows_.find(affixId);
    return it == affixRows_.end() ? nullptr : it->second;
}

// The key joins the id and the text, so one affix can still report two different faults.
// GetSoulStonePower needs this because UpdateRedPoint runs it for many stones and would repeat the
// same line each time.
void SoulStoneProxy::ReportOnce(std::int32_t rowId, const std::string& what) {
    if (reported_.insert(std::to_string(rowId) + " " + what).second)
        host::Log::Error("soul stone: affix " + std::to_string(rowId) + " " + what);
}

// Goes from the affix to its row, from the row to its suit, and then looks through that suit's
// stage record. A stored 0 is returned silently, while a break anywhere on the way is logged and
// also gives 0.
std::int32_t SoulStoneProxy::getAffixPointById(std::int32_t affixId) {
    if (const SoulStoneSuitPo* row = AffixRow(affixId)) {
        if (const SoulStoneSuitStageVO* record = StageRecordOf(row->suitid)) {
            for (const StageVO& entry : record->StageList)
                if (entry.SuitAffixId == affixId) return entry.point;
        }
    }
    host::Log::Error("soul stone: no points of affix " + std::to_string(affixId));
    return 0;
}

// Finds the points the affix needs for the step after its suit's current stage. With needs {10,
// 20, 30}, stage 0 gives 10, stage 1 gives 20, and stage 2 as well as stage 3 gives 30.
std::int32_t SoulStoneProxy::getAffixUpPointById(std::int32_t affixId) {
    const SoulStoneSuitPo* row = AffixRow(affixId);
    if (!row) {
        host::Log::Error("soul stone: no affix " + std::to_string(affixId) + " in the suit table");
        return 0;
    }
    const std::int32_t stage = getSoulStoneSuitStageLvBySuitID(row->suitid);
    const std::vector<std::int32_t>& need = row->levelUpNeedArr;
    // A full suit shows the need of its last step.
    const std::int32_t at = stage >= 3 ? 2 : stage;
    // A negative stage or a list too short for it would index outside the needs, so both are
    // logged and count as 0.
    if (at < 0 || static_cast<std::size_t>(at) >= need.size()) {
        host::Log::Error("soul stone: affix " + std::to_string(affixId) + " names no need for stage " +
                         std::to_string(stage));
        return 0;
    }
    return need[static_cast<std::size_t>(at)];
}

// Reads the passive skills of a suit at one stage. Commas part the stages and "|" the skills
// within one: with "11|12,13,14,15", stage 0 gives {11, 12} and stage 1 gives {13}. No value means
// the stage, the text or the part is missing, which differs from an empty list, where the stage
// was found but names no skill.
std::optional<std::vector<std::int32_t>> SoulStoneProxy::getSuitAttrBySuitIdAndState(std::int32_t suitId,
                                                                                     std::int32_t stage) {
    for (const SoulStoneSuitPo* row : getSoulStoneSuitPartsListBySuitId(suitId)) {
        // Only the text on part 1 is used; the other parts' texts are not looked at.
        if (row->partsid != 1) continue;
        const std::vector<std::string> groups = StringUtil::Split(row->suitPassiveSkillId, ',');
        if (groups.size() != SoulStoneSuitPo::kStages) {
            host::Log::Error("soul stone: suit " + std::to_string(suitId) + " passive skills \"" +
                             row->suitPassiveSkillId + "\" are not four groups");
            return std::nullopt;
        }
        if (stage < 0 || stage >= static_cast<std::int32_t>(SoulStoneSuitPo::kStages)) return std::nullopt;
        std::vector<std::int32_t> skills;
        for (const std::string& piece : StringUtil::Split(groups[static_cast<std::size_t>(stage)], '|'))
            if (const std::optional<std::int32_t> skill = StringUtil::TryParseInt(piece))
                skills.push_back(*skill);
        return skills;
    }
    return std::nullopt;
}

// Splits the suggested suits of the role's career at "|", so "3|x|7" gives {3, 7}: a piece that is
// no number is left out. Without a role or a career row the list is empty.
std::vector<std::int32_t> SoulStoneProxy::getAdviseSoulStoneSuid() const {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    if (!role) return {};
    const CareerPo* career = StaticDataManager::Instance().GetStaticData<CareerPo>(role->roleBaseInfo().clan);
    if (!career) return {};
    std::vector<std::int32_t> suits;
    for (const std::string& piece : StringUtil::Split(career->adviseSoulStoenSuit, '|'))
        if (const std::optional<std::int32_t> suit = StringUtil::TryParseInt(piece)) suits.push_back(*suit);
    return suits;
}

// Ids of 0 or less mark places without an affix, and GetSoulStonePower skips them in the same way.
bool SoulStoneProxy::HaveSuitAffix(const ItemVO& item) {
    return std::any_of(item.soulStoneSuitAffixList.begin(), item.soulStoneSuitAffixList.end(),
                       [](std::int32_t affix) { return affix > 0; });
}

// Clans count from 1 and the array from 0, so clan 1 takes element 0. A missing row, a clan
// outside the array or a text that is no number gives 0.
float SoulStoneProxy::getClanPlus(std::int32_t attributeId, std::int32_t clanId) {
    const AttributePo* row = StaticDataManager::Instance().GetStaticData<AttributePo>(attributeId);
    if (!row || clanId < 1 || static_cast<std::size_t>(clanId) > row->battlePowerParamArr.size()) return 0;
    return StringUtil::TryParseFloat(row->battlePowerParamArr[static_cast<std::size_t>(clanId - 1)])
        .value_or(0);
}

// Keeps the parsed value, including the 0 of a missing row, so a later change in the table is not
// seen here.
float SoulStoneProxy::ParamOnce(std::int32_t id) {
    if (const auto it = params_.find(id); it != params_.end()) return it->second;
    return params_.emplace(id, ParamNumber(id)).first->second;
}

// Gives the value of getClanPlus but parses an attribute's whole row once and keeps it, as the
// power sum asks for it once per attribute of each stone.
float SoulStoneProxy::ClanFactorOnce(std::int32_t attributeId, std::int32_t clanId) {
    auto it = clanFactors_.find(attributeId);
    if (it == clanFactors_.end()) {
        std::vector<float> factors;
        if (const AttributePo* row = StaticDataManager::Instance().GetStaticData<AttributePo>(attributeId))
            for (const std::string& piece : row->battlePowerParamArr)
                factors.push_back(StringUtil::TryParseFloat(piece).value_or(0));
        // A missing row is stored as an empty list, so the range test below gives 0 and the table
        // is not searched again.
        it = clanFactors_.emplace(attributeId, std::move(factors)).first;
    }
    if (clanId < 1 || static_cast<std::size_t>(clanId) > it->second.size()) return 0;
    return it->second[static_cast<std::size_t>(clanId - 1)];
}

// For a soul stone the item's subType is its cell. Any other item, or one with no row, gets 0,
// which is below the first cell.
std::int32_t SoulStoneProxy::StoneCellOnce(std::int32_t itemId) {
    if (const auto it = itemCells_.find(itemId); it != itemCells_.end()) return it->second;
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
    const bool stone = row && row->type == static_cast<std::int32_t>(CommonEnum::ItemType::SoulStone);
    return itemCells_.emplace(itemId, stone ? row->subType : 0).first->second;
}

std::int32_t SoulStoneProxy::CellLevelOf(std::int32_t cellId) {
    const SoulStoneCellVO* cell = getSoulStoneCellVoById(cellId);
    return cell ? cell->SoulStoneCellLevel : 0;
}

// Adds the stage power of the affixes to the attributes weighted by clan, colour and cell level.
// With a colour parameter of 2500, a cell parameter of 5000, cell level 1, an attribute sum of
// 1000 and 50 from affixes, it is 50 + 1.5 * (1.25 * 1000) = 1925. The affix part gets neither
// bonus. Without a role the clan is 0, so the attributes add nothing.
std::int32_t SoulStoneProxy::GetSoulStonePower(const ItemVO* item, bool isClear) {
    if (!item) return 0;
    RoleInfoProxy* role = RoleInfoProxy::Current();
    const std::int32_t clan = role ? role->roleBaseInfo().clan : 0;
    float colour = 1;
    // The parameters are in ten-thousandths, so 2500 makes the factor 1.25; a missing one leaves
    // it at 1.
    if (item->IsColorStone == 1) colour = ParamOnce(kColourBonusParam) / 10000 + 1;
    const std::int32_t level = CellLevelOf(StoneCellOnce(item->itemId));
    const float perLevel = ParamOnce(kCellBonusParam);

    float affixPower = 0;
    for (const std::int32_t affix : item->soulStoneSuitAffixList) {
        if (affix <= 0) continue;
        const SoulStoneSuitPo* row = AffixRow(affix);
        if (!row || !row->battlePowerArr) {
            // The affixes after a broken one add nothing, as the attributes still do.
            ReportOnce(affix,
                       row ? "has a battlePower that is not four numbers" : "is not in the suit table");
            break;
        }
        // The clamp keeps the index inside the four powers of the row, whatever stage the server
        // sent.
        const std::int32_t stage = std::clamp(getSoulStoneSuitStageLvBySuitID(row->suitid), 0, 3);
        affixPower += static_cast<float>((*row->battlePowerArr)[static_cast<std::size_t>(stage)]);
    }

    float sum = 0;
    // isClear takes both lists from the washed attributes instead of the ones in force; the
    // affixes are the same either way.
    const auto& main = isClear ? item->soulStoneClearAttrList : item->soulStoneAttrList;
    const auto& extra = isClear ? item->soulStoneClearHAttrList : item->soulStoneHAttrList;
    for (const auto* list : {&main, &extra})
        for (const EquipmentAttributeVO& attribute : *list)
            sum += ClanFactorOnce(attribute.attrKey, clan) * static_cast<float>(attribute.attrValue);

    const float power = affixPower + (perLevel / 10000 * static_cast<float>(level) + 1) * (colour * sum);
    return MathC::truncToInt32(power);
}

// The multiplier a stone gets from its cell's level: level 3 with a parameter of 5000 gives 2.5.
// It takes the cell from the item's own subType, without the item table.
float SoulStoneProxy::getIncrease(const ItemVO& item) {
    return static_cast<float>(CellLevelOf(item.subType)) * ParamOnce(kCellBonusParam) / 10000 + 1;
}

// The role level at which a cell opens: cell 5 at 60, cell 6 at 68, cell 11 at 70.
std::int32_t SoulStoneProxy::CellOpenLevel(std::int32_t cellId) {
    if (cellId <= 5) return 60;
    if (cellId <= 10) return 68;
    return 70;
}

// Sets the flag if a bag stone beats the worn stone of its cell, or if an open cell is empty and
// the bag has a stone for it. The notification goes out whether or not the flag changed.
void SoulStoneProxy::UpdateRedPoint() {
    haveRedPoint = false;
    const ItemProxy* items = ItemProxy::Current();
    RoleInfoProxy* role = RoleInfoProxy::Current();
    const std::int32_t level = role ? role->roleBaseInfo().level : 0;
    if (items) {
        // The bag's stones by cell in bag order, sorted out in one pass rather than once a cell.
        std::array<std::vector<const ItemVO*>, kCells + 1> bag;
        for (const ItemVOPtr& item : items->parcel_itemList) {
            const std::int32_t cell = StoneCellOnce(item->itemId);
            // Slot 0 stays unused so that a cell id can index the array directly. The range test
            // keeps out items that are no soul stones, whose cell is 0.
            if (cell >= 1 && cell <= kCells) bag[static_cast<std::size_t>(cell)].push_back(item.get());
        }
        for (std::int32_t cell = 1; cell <= kCells; ++cell) {
            const ItemVO* worn = nullptr;
            for (const ItemVOPtr& stone : items->equip_soulStoneList) {
                if (StoneCellOnce(stone->itemId) == cell) {
                    worn = stone.get();
                    break;
                }
            }
            const std::vector<const ItemVO*>& candidates = bag[static_cast<std::size_t>(cell)];
            if (worn) {
                const std::int32_t wornPower = GetSoulStonePower(worn, false);
                // The comparison is strict, so a stone of equal power raises no hint.
                const bool better = std::any_of(
                    candidates.begin(), candidates.end(),
                    [&](const ItemVO* stone) { return GetSoulStonePower(stone, false) > wornPower; });
                if (better) haveRedPoint = true;
                continue;
            }
            // The level matters only for an empty cell; a worn stone is compared without asking
            // it. One hit settles the flag, so the loop can stop.
            if (level >= CellOpenLevel(cell) && !candidates.empty()) {
                haveRedPoint = true;
                break;
            }
        }
    }
    NotifyFacade(N::UPDATESOULSTONE_REDPOINT);
}

// Carries no cell; the answer names the one that went up, and SoulStoneUpgradeSuc raises its
// level.
void SoulStoneProxy::SendUpgradeRequest() { Send(ByteArray(ProtocolIn::CMD_SOULSTONE_GRID_UPLEVEL)); }

void SoulStoneProxy::SendEquipSoulStone(std::int32_t index) {
    Send(wire::Outgoing(ProtocolIn::CMD_SOULSTONE_EQUIP, Message::SoulStoneOneRequest{index}));
}

void SoulStoneProxy::SendUnEquipSoulStone(std::int32_t SoulStoneIndex) {
    Send(wire::Outgoing(ProtocolIn::CMD_SOULSTONE_REMOVE, Message::SoulStoneOneRequest{SoulStoneIndex}));
}

void SoulStoneProxy::SendUnlockSoulStonHoleRequest(std::int32_t chooseItemIndex, std::int32_t index) {
    Send(wire::Outgoing(ProtocolIn::CMD_SOULSTONE_HOLE_UNLOCK,
                        Message::SoulStoneTwoRequest{chooseItemIndex, index}));
}

void SoulStoneProxy::SendMeltingRequest(std::int32_t chooseItemIndex, std::int32_t MeltingAffixId,
                                        std::int32_t index) {
    Send(wire::Outgoing(ProtocolIn::CMD_SOULSTONE_RECAST,
                        Message::SoulStoneThreeRequest{chooseItemIndex, MeltingAffixId, index}));
}

void SoulStoneProxy::SendMakeSoulStone(std::int32_t itemId,
                                       const std::vector<std::int32_t>& TempSelectItemDic,
                                       bool IsUseColorStone) {
    // Written by hand, field by field: the item id, then the chosen indexes with no count before
    // them, then 1 or 0 for the colour stone. The order is all that tells the fields apart.
    ByteArray message(ProtocolIn::CMD_SOULSTONE_BUILD);
    message.WriteInt(itemId);
    for (const std::int32_t index : TempSelectItemDic) message.WriteInt(index);
    message.WriteInt(IsUseColorStone ? 1 : 0);
    Send(message);
}

// The record puts the indexes before the melting stones, the reverse of the parameters here.
void SoulStoneProxy::SendDecomposeRequest(std::int32_t num, const std::vector<std::int32_t>& itemIndexList) {
    Send(wire::Outgoing(ProtocolIn::CMD_SOULSTONE_DECOMPOSE,
                        Message::SoulStoneDecomposeRequest{itemIndexList, num}));
}

void SoulStoneProxy::SendClearRequest(std::int32_t chooseItemIndex) {
    Send(
        wire::Outgoing(ProtocolIn::CMD_SOULSTONE_ATTR_REMAKE, Message::SoulStoneOneRequest{chooseItemIndex}));
}

// Keeps the result of an earlier SendClearRequest; the two requests differ only in their opcode.
void SoulStoneProxy::SendClearRequestSave(std::int32_t chooseItemIndex) {
    Send(wire::Outgoing(ProtocolIn::CMD_SOULSTONE_ATTR_SAVE, Message::SoulStoneOneRequest{chooseItemIndex}));
}

void SoulStoneProxy::SendTransferRequest(std::int32_t chooseItemIndex, std::int32_t tempItemIndex) {
    // The stone put in from the add panel first, then the one chosen in the list.
    Send(wire::Outgoing(ProtocolIn::CMD_SOULSTONE_ATTR_MOVE,
                        Message::SoulStoneTwoRequest{tempItemIndex, chooseItemIndex}));
}

void SoulStoneProxy::SendAffixAddPointRequest(std::int32_t suitId, std::int32_t soulindiaIndex) {
    Send(wire::Outgoing(ProtocolIn::CMD_SOULSTONE_SUIT_UPGRADEE,
                        Message::SoulStoneTwoRequest{suitId, soulindiaIndex}));
}

// Drops the lists, so the next access builds them again from zero, and pointers taken from them
// earlier are no longer valid. The suit order and affix index go with the dictionary they were
// built from. The parameter, clan factor and item cell caches stay, as they hold only table
// values.
void SoulStoneProxy::Reset() {
    _SoulStoneCellList.reset();
    _SoulStoneSuitStageInfoList.reset();
    _SoulStoneSuitDic.reset();
    suitOrder_.clear();
    affixRows_.clear();
}
