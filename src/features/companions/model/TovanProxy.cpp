/*
 * Holds the companion model and answers questions about it from the static tables. The records in
 * `tovanVOList` are shared objects: the decoders change them through GetTovanVO, and the sorted
 * list and the bag are new vectors pointing to the same records. The second half is arithmetic for
 * attributes, in which growth and aptitude are stored in thousandths and results are cut to whole
 * numbers. Reset empties the collections and drops the chosen and fighting companions.
 */
#include "features/companions/model/TovanProxy.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/text/TextFormat.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/HeroPo.h"
#include "core/records/NewLvConfigPo.h"
#include "features/companions/model/HeroSkillPo.h"
#include "features/companions/model/HeroTrainPo.h"
#include "features/temperament/GrowUpProxy.h"
#include "host/mvc/FacadeLookup.h"
#include "role/RoleInfoProxy.h"
#include "util/math/MathC.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

StaticDataManager& Tables() { return StaticDataManager::Instance(); }

// The first row of a table that matches, in table order.
template <class Row, class Match>
const Row* FirstRow(Match match) {
    for (const Row& row : Tables().GetStaticData<Row>())
        if (match(row)) return &row;
    return nullptr;
}

}  // namespace

// Registers the bare `this` pointer twice, so the destructor has to withdraw both entries, in
// reverse order, before the object is gone.
TovanProxy::TovanProxy() : host::Proxy(NAME) {
    DataModelManager::RegisterDataModel(this);
    DataModelManager::RegisterDataUpdater(this);
}

TovanProxy::~TovanProxy() {
    DataModelManager::UnregisterDataUpdater(this);
    DataModelManager::UnregisterDataModel(this);
}

TovanProxy* TovanProxy::Current() { return host::Registered<TovanProxy>(); }

// Returns the list's own record, so writing through it changes the model; null if the id is
// unknown. Entries are read without a null check, so the list must not hold empty pointers.
TovanProxy::Tovan TovanProxy::GetTovanVO(std::int64_t id) const {
    for (const Tovan& vo : tovanVOList)
        if (vo->id == id) return vo;
    return nullptr;
}

// Puts the fighting companion first, then those with a battle position by position, then the rest
// by template. With D fighting, A at 1, B at 0 and C unplaced, the result is D, B, A, C.
// Companions with equal templates come in no fixed order.
std::vector<TovanProxy::Tovan> TovanProxy::GetSortTovanVOListData() const {
    std::vector<Tovan> result;
    std::vector<Tovan> ordered;
    std::vector<Tovan> unordered;
    for (const Tovan& vo : tovanVOList) {
        (vo->order >= 0 ? ordered : unordered).push_back(vo);
        if (vo->isFight == 1) result.push_back(vo);
    }
    std::sort(ordered.begin(), ordered.end(),
              [](const Tovan& a, const Tovan& b) { return a->order < b->order; });
    std::sort(unordered.begin(), unordered.end(),
              [](const Tovan& a, const Tovan& b) { return a->templateId < b->templateId; });
    for (const std::vector<Tovan>* group : {&ordered, &unordered})
        for (const Tovan& vo : *group)
            if (vo->isFight != 1) result.push_back(vo);
    return result;
}

// Fills the bag up to six entries with blank records, so four companions give two blanks; more
// than six are all kept. Callers must expect records with default fields.
std::vector<TovanProxy::Tovan> TovanProxy::GetTovanBagList() {
    TovanBagList = GetSortTovanVOListData();
    while (TovanBagList.size() < 6) TovanBagList.push_back(std::make_shared<TovanVO>());
    return TovanBagList;
}

// Stops at the first holder, relying on HeroLineUp to keep one companion per position. The value
// -1 means unplaced, as sorting counts 0 and above as placed.
void TovanProxy::ResetTovanBattlePos(std::int32_t pos) {
    for (const Tovan& vo : tovanVOList) {
        if (vo->order != pos) continue;
        vo->order = -1;
        return;
    }
}

bool TovanProxy::getTovanLineUp(std::int64_t heroId) const {
    return std::find(LineUp.begin(), LineUp.end(), heroId) != LineUp.end();
}

// `lv` runs on across rebirths, so the cap of the stage before is taken off. For one rebirth the
// row with `Reincarnation` 0 is used: with a cap of 100, level 130 shows as 30. Without such a row
// the level stays whole.
std::int32_t TovanProxy::getTovanLevel(const TovanVO* vo) {
    if (vo == nullptr) return 1;
    const HeroTrainPo* previous = FirstRow<HeroTrainPo>(
        [&](const HeroTrainPo& row) { return row.Reincarnation + 1 == vo->rebirthCount; });
    return previous ? vo->lv - previous->Mlv : vo->lv;
}

// Current values weigh twice as much as caps. Growth 1500, current values of 4000 and caps of 8000
// give 1.5 * (1000 + 1000) = 3000.
std::int32_t TovanProxy::GetPingFen(const TovanVO* vo) {
    if (vo == nullptr) return 0;
    const float growth = static_cast<float>(vo->growth) / 1000.0f;
    const float score = growth * (static_cast<float>(vo->SumOfCurrentAptitudes()) * 0.25f +
                                  static_cast<float>(vo->SumOfCaps()) * 0.125f);
    return MathC::truncToInt32(score);
}

// Returns the `skillId` of the first type 3 row, not the id stored in the list; 0 means there is
// none.
std::int32_t TovanProxy::GetTovanShouDongSkillId(const TovanVO* vo) {
    if (vo == nullptr) return 0;
    for (std::int32_t id : vo->skillListZ) {
        const HeroSkillPo* row = Tables().GetStaticData<HeroSkillPo>(id);
        if (row && row->type == 3 && row->skillId > 0) return row->skillId;
    }
    return 0;
}

// Refuses only a quality 3 skill whose tag the chosen companion already has at quality 4. An
// unknown skill, or no chosen companion, counts as usable.
bool TovanProxy::getSkillCanUse(std::int32_t skillId) const {
    const HeroSkillPo* row = Tables().GetStaticData<HeroSkillPo>(skillId);
    if (row == nullptr || row->quality != 3) return true;
    if (curTovanVO == nullptr) return true;
    const std::int32_t tag = row->tag;
    for (std::int32_t passive : curTovanVO->skillListB) {
        const HeroSkillPo* owned = Tables().GetStaticData<HeroSkillPo>(passive);
        if (owned && owned->quality == 4 && owned->tag == tag) return false;
    }
    return true;
}

bool TovanProxy::getSkillisHave(std::int32_t skillId) const {
    if (curTovanVO == nullptr) return false;
    const auto& passive = curTovanVO->skillListB;
    return std::find(passive.begin(), passive.end(), skillId) != passive.end();
}

// True while there is room for one more: with `usePet` 5, four companions pass and five don't. A
// missing role or level row counts as no room.
bool TovanProxy::IsUseTovanItem() const {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    if (role == nullptr) return false;
    const NewLvConfigPo* row = Tables().GetStaticData<NewLvConfigPo>(role->roleBaseInfo().level);
    if (row == nullptr) return false;
    return static_cast<std::int64_t>(tovanVOList.size()) < row->usePet;
}

void TovanProxy::RefreshTovanData() {
    NotifyFacade(N::UPDATE_TOVAN_DATA);
    NotifyFacade(N::UPDATE_TOVAN_REDPOINT);
    CheckGrowth();
}

void TovanProxy::CheckGrowth() {
    if (GrowUpProxy* growUp = GrowUpProxy::Current()) growUp->CheckNumPoint();
}

std::string TovanProxy::Substitute(std::string format, const std::vector<std::string>& args) {
    return TextFormat::FormatPositional(format, args);
}

void TovanProxy::Reset() {
    tovanDeadInfoList.clear();
    tovanVOList.clear();
    tovanVOXiLianDic.clear();
    TempDevourList.clear();
    TovanBagList.clear();
    pointDic.reset();
    curFightingTovan = nullptr;
    curTovanVO = nullptr;
    type = 0;
}

// Reads pairs such as "6|1.5,7|2" into 6 = 1.5 and 7 = 2. Malformed pieces are skipped, and a key
// already in `into` keeps its earlier value.
void TovanProxy::GetAttributeList(std::map<std::int32_t, float>& into, const std::string& text) {
    if (text.empty()) return;
    for (const std::string& piece : StringUtil::Split(text, ',')) {
        if (piece.empty()) continue;
        const std::vector<std::string> parts = StringUtil::Split(piece, '|');
        if (parts.size() != 2) continue;
        const std::optional<std::int32_t> key = StringUtil::TryParseInt(parts[0]);
        const std::optional<float> value = StringUtil::TryParseFloat(parts[1]);
        if (!key || !value) continue;
        into.emplace(*key, *value);
    }
}

// Several attributes share one aptitude. An id outside the table gives 0, which cancels the
// converted part in GetTwoAttributeDic.
std::int32_t TovanProxy::getZZById(std::int32_t id, const TovanVO& vo) {
    switch (id) {
        case 6:
        case 18:
            return vo.lifeApCur;
        case 7:
        case 9:
            return vo.attackApCur;
        case 8:
        case 10:
        case 19:
            return vo.defenceApCur;
        case 11:
        case 12:
            return vo.fireApCur;
        case 13:
        case 15:
        case 17:
            return vo.tenacityApCur;
        case 14:
        case 16:
            return vo.preciseApCur;
        default:
            return 0;
    }
}

// Adds converted attributes to what `into` already holds. Base 100, factor 2, aptitude 1500 and
// growth 2000 give 600; 3.5 per level at level 11 adds 38, and 10 already held makes 648.
void TovanProxy::GetTwoAttributeDic(std::map<std::int32_t, std::int32_t>& into,
                                    const std::map<std::int32_t, float>& conversion,
                                    const std::map<std::int32_t, float>& growthMap, std::int32_t baseValue,
                                    const TovanVO& vo) {
    for (const auto& [key, factor] : conversion) {
        const float zz = static_cast<float>(getZZById(key, vo)) / 1000.0f;
        const float v =
            zz * ((static_cast<float>(baseValue) * factor) * (static_cast<float>(vo.growth) / 1000.0f));
        // Kept as a double so that the sums can't overflow 32 bits before the final conversion.
        double c = MathC::truncToInt32(v);
        if (baseValue >= 1) {
            if (const auto g = growthMap.find(key); g != growthMap.end())
                c += MathC::truncToInt32(g->second * static_cast<float>(vo.lv));
        }
        if (const auto held = into.find(key); held != into.end()) c += held->second;
        into[key] = MathC::truncToInt32(c);
    }
}

// `base` must contain the key, as `at` throws otherwise; a missing growth entry counts as 0. Base
// 50, 4 per level, level 10, growth 2000 and aptitude 1500 give 50 + 1.5 * 80 = 170.
std::int32_t TovanProxy::GetAttribute1Value(std::int32_t key, const std::map<std::int32_t, float>& base,
                                            const std::map<std::int32_t, float>& growthMap,
                                            std::int32_t level, std::int32_t growth, std::int32_t zz) {
    const auto g = growthMap.find(key);
    const float perLevel = g != growthMap.end() ? g->second : 0.0f;
    const float value =
        base.at(key) + (static_cast<float>(zz) / 1000.0f) *
                           ((static_cast<float>(growth) / 1000.0f) * (static_cast<float>(level) * perLevel));
    return MathC::truncToInt32(value);
}

// Cuts only the final product, so fractions survive until the end: 100 * 0.5 * 2.0 * 1.5 = 150.
std::int32_t TovanProxy::GetAttribute2Value(float att, float conversion, std::int32_t growth,
                                            std::int32_t zz) {
    const float value =
        att * conversion * (static_cast<float>(growth) / 1000.0f) * (static_cast<float>(zz) / 1000.0f);
    return MathC::truncToInt32(value);
}
