// Whether a companion can be improved now: the level-up, foster and devour red points, the
// breakthrough switch of the foster tab and the one-key feed's check. They read the bag and the
// currencies as they are at the call and never send anything.

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/log/Debuger.h"
#include "base/text/LocalizationText.h"
#include "core/data/StaticDataManager.h"
#include "core/records/HeroPo.h"
#include "core/records/SystemParamPo.h"
#include "features/companions/model/HeroBreakPo.h"
#include "features/companions/model/HeroTrainPo.h"
#include "features/companions/model/TovanProxy.h"
#include "features/items/model/ItemProxy.h"
#include "role/ResourcePointProxy.h"
#include "ui/tips/PopTips.h"
#include "util/string/StringUtil.h"

namespace {

// Answers whether a companion can be improved by joining its record with static table rows and the
// counts held in the bag. The level-up checks share CanTakeExperience, fed with the item ids of
// system parameter 27, while the foster and devour checks start from the first record in
// tovanVOList whose isFight is 1. In the red-point checks a missing table row or fighting
// companion answers false. The proxy's state is left as it was; checkNumAndLevel alone shows the
// player something, a tip saying why feeding is refused.
constexpr std::int32_t kExpItems = 27;
// Runs parallel to the items of parameter 27: the level at position i belongs to the item at
// position i. ParamNumbers closes the gap left by a piece that is no number, so both parameters
// have to be purely numeric to stay aligned.
constexpr std::int32_t kExpItemLevels = 238;

StaticDataManager& CheckTables() { return StaticDataManager::Instance(); }

// Without an item proxy everything counts as not held, so callers need no null check of their own.
std::int32_t BagCount(std::int32_t itemId) {
    const ItemProxy* items = ItemProxy::Current();
    return items ? items->GetParcelItemNumByID(itemId) : 0;
}

// The "|"-separated numbers of a system parameter; pieces that are no number are left out.
std::vector<std::int32_t> ParamNumbers(std::int32_t id) {
    std::vector<std::int32_t> numbers;
    const SystemParamPo* row = CheckTables().GetStaticData<SystemParamPo>(id);
    if (row == nullptr) return numbers;
    // For example "12|x|30" gives {12, 30}; a missing row has already given an empty list.
    for (const std::string& piece : StringUtil::Split(row->param, '|'))
        if (const std::optional<std::int32_t> n = StringUtil::TryParseInt(piece)) numbers.push_back(*n);
    return numbers;
}

// The first row with the quality wins. CanTakeExperience searches the same table by Reincarnation
// instead, so the two lookups may land on different rows.
const HeroTrainPo* TrainRowOfQuality(std::int32_t quality) {
    for (const HeroTrainPo& row : CheckTables().GetStaticData<HeroTrainPo>())
        if (row.Quality == quality) return &row;
    return nullptr;
}

// Matches the Break column, the breakthrough step, and gives nullptr for a step the table does not
// have.
const HeroBreakPo* BreakRow(std::int32_t breaktrough) {
    for (const HeroBreakPo& row : CheckTables().GetStaticData<HeroBreakPo>())
        if (row.Break == breaktrough) return &row;
    return nullptr;
}

// Goes by the isFight flags of the list, not by curFightingTovan. Entries are dereferenced
// unchecked, so the list must hold no null pointers.
TovanProxy::Tovan FirstFighting(const std::vector<TovanProxy::Tovan>& list) {
    for (const TovanProxy::Tovan& vo : list)
        if (vo->isFight == 1) return vo;
    return nullptr;
}

// Untouched means all six current aptitudes still equal the template's minimums; a single point
// more in one of them makes this false.
bool NeverFostered(const TovanVO& vo, const HeroPo& row) {
    return vo.attackApCur == row.attackAptitudeMin && vo.defenceApCur == row.defendAptitudeMin &&
           vo.fireApCur == row.fireAptitudeMin && vo.lifeApCur == row.lifeAptitudeMin &&
           vo.preciseApCur == row.preciseAptitudeMin && vo.tenacityApCur == row.tenacityAptitudeMin;
}

// "a|b" as two numbers; none when it is not.
std::optional<std::pair<std::int32_t, std::int32_t>> Pair(const std::string& text) {
    // Parts after the second are ignored: "5|20|7" gives {5, 20}.
    const std::vector<std::string> parts = StringUtil::Split(text, '|');
    if (parts.size() < 2) return std::nullopt;
    const std::optional<std::int32_t> first = StringUtil::TryParseInt(parts[0]);
    const std::optional<std::int32_t> second = StringUtil::TryParseInt(parts[1]);
    if (!first || !second) return std::nullopt;
    return std::pair{*first, *second};
}

// A price of 0 counts as not payable, which also avoids dividing by zero. Holding 50 at a price of
// 20 gives 2.
std::int32_t TimesPayable(std::int32_t held, std::int32_t each) { return each == 0 ? 0 : held / each; }

}  // namespace

namespace {

// Below its rebirth's level cap with an experience item in the bag.
bool CanTakeExperience(const TovanVO& vo, const std::vector<std::int32_t>& expItems) {
    const HeroTrainPo* train = nullptr;
    for (const HeroTrainPo& row : CheckTables().GetStaticData<HeroTrainPo>())
        if (row.Reincarnation == vo.rebirthCount) {
            train = &row;
            break;
        }
    // The cap is exclusive: with Mlv 60, level 59 can still take experience and level 60 cannot.
    if (train == nullptr || vo.lv >= train->Mlv) return false;
    // One held item is enough. The level an item itself asks for is compared only in
    // checkNumAndLevel.
    for (std::int32_t item : expItems)
        if (BagCount(item) > 0) return true;
    return false;
}

}  // namespace

// An id that is not in the list has no red point.
bool TovanProxy::getHeroHaveRedPoint(std::int64_t heroId) const {
    const Tovan vo = GetTovanVO(heroId);
    return vo && CanTakeExperience(*vo, ParamNumbers(kExpItems));
}

bool TovanProxy::GetTovanRedPoint() const {
    // Asked every frame while the window is open: the item list is read once for all companions.
    if (tovanVOList.empty()) return false;
    const std::vector<std::int32_t> expItems = ParamNumbers(kExpItems);
    return std::any_of(tovanVOList.begin(), tovanVOList.end(),
                       [&](const Tovan& vo) { return CanTakeExperience(*vo, expItems); });
}

bool TovanProxy::getFightHeroHaveRedPoint() const {
    const Tovan fighting = FirstFighting(tovanVOList);
    return fighting && getHeroHaveRedPoint(fighting->id);
}

// The quality of the companion's template picks the train row, whose Break plus the rebirth count
// is the step to reach. With rebirthCount 1 and Break 2 that is 3: breaktrough 2 answers true, 3
// answers false. Aptitudes below their caps answer false before any table is read.
bool TovanProxy::canBreach(const TovanVO& vo) {
    if (!vo.AptitudesAtCaps()) return false;
    const HeroPo* hero = CheckTables().GetStaticData<HeroPo>(vo.templateId);
    const HeroTrainPo* train = hero ? TrainRowOfQuality(hero->quality) : nullptr;
    if (train == nullptr) return false;
    return vo.rebirthCount + train->Break != vo.breaktrough;
}

// Checks one of two prices: the pieces for the next breakthrough when canBreach holds, otherwise
// the item and currency for one foster.
bool TovanProxy::getFightHeroCanCulture() const {
    const Tovan vo = FirstFighting(tovanVOList);
    if (vo == nullptr) return false;
    if (canBreach(*vo)) {
        const HeroPo* hero = CheckTables().GetStaticData<HeroPo>(vo->templateId);
        const HeroTrainPo* train = hero ? TrainRowOfQuality(hero->quality) : nullptr;
        if (train == nullptr) return false;
        // One step up, but not past rebirthCount + Break: from step 2 with a limit of 3 this is 3.
        const std::int32_t next =
            vo->breaktrough + 1 <= vo->rebirthCount + train->Break ? vo->breaktrough + 1 : vo->breaktrough;
        const HeroBreakPo* step = BreakRow(next);
        if (step == nullptr) return false;
        // The companion's own pieces and the common ones count together, so 3 and 4 cover a Cost1
        // of 7.
        return BagCount(hero->Piece) + BagCount(train->Common) >= step->Cost1;
    }
    // Fostering is priced by the step already reached, not by the next one.
    const HeroBreakPo* step = BreakRow(vo->breaktrough);
    if (step == nullptr) {
        Debuger::LogError("id=" + std::to_string(vo->breaktrough) + "的Tovan突破表数据不存在");
        return false;
    }
    // Cost2 reads "item|count,currency|amount". With "101|5,2|300", 12 of item 101 and a balance
    // of 900 pay for 2 and 3 fosters; the smaller number, 2, is above 0, so the answer is true.
    const std::vector<std::string> parts = StringUtil::Split(step->Cost2, ',');
    if (parts.size() < 2) return false;
    const auto item = Pair(parts[0]);
    const auto money = Pair(parts[1]);
    if (!item || !money) return false;
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    const std::int32_t balance = points ? points->getPoint(money->first) : 0;
    return std::min(TimesPayable(BagCount(item->first), item->second), TimesPayable(balance, money->second)) >
           0;
}

// Offers as food only companions nothing was spent on: level 1, no experience, no devour progress,
// aptitudes at the template's minimums, and neither locked, in battle nor in the line-up.
std::vector<TovanProxy::Tovan> TovanProxy::getCanDevourTovan(const TovanVO& vo) const {
    struct Candidate {
        Tovan tovan;
        std::int32_t quality;
    };
    std::vector<Candidate> kept;
    for (const Tovan& c : tovanVOList) {
        // Compares addresses, not ids, so vo has to be the list's own record for it to be left out
        // of its own candidates.
        if (c.get() == &vo) continue;
        if (c->lv != 1 || c->exp != 0 || c->devourLv != 0 || c->devourExp != 0) continue;
        if (c->isLock == 1 || c->isFight == 1 || getTovanLineUp(c->id)) continue;
        const HeroPo* row = CheckTables().GetStaticData<HeroPo>(c->templateId);
        if (row == nullptr || !NeverFostered(*c, *row)) continue;
        kept.push_back({c, row->quality});
    }
    // Highest quality first; the stable sort keeps list order among equals, so qualities 2, 4, 2
    // come out as 4 and then both 2s in their old order.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const Candidate& a, const Candidate& b) { return a.quality > b.quality; });
    std::vector<Tovan> result;
    result.reserve(kept.size());
    for (Candidate& c : kept) result.push_back(std::move(c.tovan));
    return result;
}

// Devouring needs at least one rebirth as well as a candidate.
bool TovanProxy::getFightHeroCanDev() const {
    const Tovan vo = FirstFighting(tovanVOList);
    return vo && vo->rebirthCount > 0 && !getCanDevourTovan(*vo).empty();
}

bool TovanProxy::checkNumAndLevel(const TovanVO& vo) const {
    const std::vector<std::int32_t> items = ParamNumbers(kExpItems);
    const std::vector<std::int32_t> levels = ParamNumbers(kExpItemLevels);
    // Remembers the first held item the companion is too low for, since the tip names that item's
    // level.
    std::optional<std::size_t> tooLow;
    bool owned = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (BagCount(items[i]) <= 0) continue;
        owned = true;
        // An item without a level of its own needs none.
        const std::int32_t needed = i < levels.size() ? levels[i] : 0;
        if (vo.lv >= needed) return true;
        if (!tooLow) tooLow = i;
    }
    if (owned) {
        // tooLow is set here, because a held item either returned true or filled it. With items
        // 11|12, levels 10|30, a level 5 companion and only item 12 in the bag, the tip says 30.
        const std::string level = *tooLow < levels.size() ? std::to_string(levels[*tooLow]) : std::string();
        PopTips::ShowPopTips(Substitute(LocalizationText::GetText("Tovan_tovandjxyddj"), {level}));
        return false;
    }
    PopTips::ShowPopTips("道具数量不足！");
    return false;
}
