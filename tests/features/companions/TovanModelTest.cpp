// The companion model's queries: the display order and its padding, the shown level, the aptitude
// score, the manual skill, the skill-study rule, the companion limit, the reset, and the readiness
// checks and red points over the bag.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "TovanFixture.h"
#include "features/companions/model/TovanProxy.h"
#include "ui/tips/PopTips.h"

namespace {

// Collects the ids in list order, so a mismatch in order fails as well as a missing record. Each
// entry is dereferenced, so the list must hold no null pointers.
std::vector<std::int64_t> Ids(const std::vector<TovanProxy::Tovan>& list) {
    std::vector<std::int64_t> ids;
    for (const auto& vo : list) ids.push_back(vo->id);
    return ids;
}

TEST_F(TovanTest, TheDisplayOrderPutsTheFighterFirstThenTheLineUpThenTheRestByTemplate) {
    struct Case {
        const char* what;
        std::vector<TovanVO> list;  // id, templateId, order, isFight are what count
        std::vector<std::int64_t> shown;
    };
    const auto vo = [](std::int64_t id, std::int32_t templateId, std::int32_t order, std::int32_t fight) {
        TovanVO v;
        v.id = id;
        v.templateId = templateId;
        v.order = order;
        v.isFight = fight;
        return v;
    };
    // In the second case companion 2 has position 0 and also fights. It is taken out of the
    // line-up part and put first, then comes 1 at position 1, then 3 at -1. In the third case the
    // positions give 4 (0) and 2 (2); the remaining two follow by template, 1001 before 1003, so
    // -5 against -1 plays no part.
    const std::vector<Case> cases = {
        {"none", {}, {}},
        {"a fighter in the line-up is listed once, first",
         {vo(1, 1003, 1, 0), vo(2, 1001, 0, 1), vo(3, 1002, -1, 0)},
         {2, 1, 3}},
        {"the line-up by position, the others by template; any negative order is outside",
         {vo(1, 1003, -1, 0), vo(2, 1002, 2, 0), vo(3, 1001, -5, 0), vo(4, 1001, 0, 0)},
         {4, 2, 3, 1}},
        {"two fighters keep list order", {vo(1, 1001, -1, 1), vo(2, 1001, -1, 1)}, {1, 2}},
    };
    for (const Case& c : cases) {
        // The same model serves all the cases, so the records of the case before must go first.
        model().tovanVOList.clear();
        for (const TovanVO& v : c.list) model().tovanVOList.push_back(std::make_shared<TovanVO>(v));
        EXPECT_EQ(Ids(model().GetSortTovanVOListData()), c.shown) << c.what;

        const auto padded = model().GetTovanBagList();
        // Three companions are filled up to six entries and an empty list gives six placeholders.
        // The size type is spelled out because std::max cannot deduce one type from an int literal
        // and a size_t. The assertion ends the test before the loop could index a list of the
        // wrong size.
        ASSERT_EQ(padded.size(), std::max<std::size_t>(6, c.list.size())) << c.what;
        // Placeholders come after the real companions, so the indexes from the list's size onwards
        // must all carry id 0 and count as open.
        for (std::size_t i = c.list.size(); i < padded.size(); ++i) {
            EXPECT_EQ(padded[i]->id, 0) << c.what;
            EXPECT_TRUE(padded[i]->isOpen) << c.what;
        }
        EXPECT_EQ(model().TovanBagList.size(), padded.size());
    }
    // The two fighters of the last case are still in the list here.
    EXPECT_FALSE(model().IsTovanListEmpty());
    model().tovanVOList.clear();
    EXPECT_TRUE(model().IsTovanListEmpty());
}

TEST_F(TovanTest, SixCompanionsOrMoreGetNoPlaceholder) {
    for (std::int64_t id = 1; id <= 7; ++id) Add(id, 1001);
    EXPECT_EQ(model().GetTovanBagList().size(), 7u);
}

TEST_F(TovanTest, LevelScoreManualSkillAndLimit) {
    TovanVO vo;
    vo.lv = 75;
    EXPECT_EQ(TovanProxy::getTovanLevel(nullptr), 1);
    EXPECT_EQ(TovanProxy::getTovanLevel(&vo), 75) << "no rebirth: the level as stored";
    // The stored level runs on across rebirths. Rebirth 0 caps at 60, so a stored 75 is shown as
    // 75 - 60 = 15.
    vo.rebirthCount = 1;
    EXPECT_EQ(TovanProxy::getTovanLevel(&vo), 15) << "after one rebirth: less the cap of rebirth 0";

    vo.growth = 1000;
    vo.attackApMax = vo.defenceApMax = vo.fireApMax = vo.lifeApMax = vo.preciseApMax = vo.tenacityApMax = 100;
    vo.attackApCur = vo.defenceApCur = vo.fireApCur = vo.lifeApCur = vo.preciseApCur = vo.tenacityApCur = 60;
    EXPECT_EQ(TovanProxy::GetPingFen(&vo), 165);
    // Growth scales the score in thousandths: 1000 leaves the 165 from above unchanged, 1234
    // multiplies it by 1.234.
    vo.growth = 1234;
    EXPECT_EQ(TovanProxy::GetPingFen(&vo), 203) << "1.234 x 165 = 203.6, cut toward zero";
    EXPECT_EQ(TovanProxy::GetPingFen(nullptr), 0);
    vo.growth = 2147483647;
    vo.attackApCur = vo.attackApMax = 2147483647;
    EXPECT_EQ(TovanProxy::GetPingFen(&vo), 2147483647) << "a score past int32 shows its bound";
    // The attack values are still at the int32 maximum, so a negative growth drives the score past
    // the lower bound. That bound is written as -2147483647 - 1 because 2147483648 does not fit an
    // int before the minus is applied.
    vo.growth = -2147483647;
    EXPECT_EQ(TovanProxy::GetPingFen(&vo), -2147483647 - 1);
    vo.growth = 1234;
    vo.attackApCur = 60;
    vo.attackApMax = 100;

    // The search goes on past 99 and 14 and takes its answer from 11. When no entry yields a
    // manual skill, as in the next list, the answer is 0.
    vo.skillListZ = {99, 14, 11};
    EXPECT_EQ(TovanProxy::GetTovanShouDongSkillId(&vo), 9011)
        << "unknown and zero-skill rows are passed over";
    vo.skillListZ = {12};
    EXPECT_EQ(TovanProxy::GetTovanShouDongSkillId(&vo), 0);

    Add(1, 1001);
    Add(2, 1001);
    EXPECT_TRUE(model().IsUseTovanItem()) << "2 of 3 at level 40";
    // The limit is compared strictly: 2 of 3 leaves room, 3 of 3 does not.
    Add(3, 1001);
    EXPECT_FALSE(model().IsUseTovanItem());
    // With no row for the level there is no limit to compare with, and the answer is a refusal,
    // not unlimited room.
    RoleInfoProxy::Current()->roleBaseInfo().level = 41;
    EXPECT_FALSE(model().IsUseTovanItem()) << "a level without its row";
}

TEST_F(TovanTest, AQualityFourSkillShutsOutTheQualityThreeSkillsOfItsFamily) {
    model().curTovanVO = Add(1, 1001);
    EXPECT_TRUE(model().getSkillCanUse(12));
    // The skill is written through the pointer the model holds as its current companion, which is
    // the record these queries consult.
    model().curTovanVO->skillListB = {13};
    EXPECT_FALSE(model().getSkillCanUse(12));
    EXPECT_TRUE(model().getSkillCanUse(13)) << "quality 4 itself";
    EXPECT_TRUE(model().getSkillCanUse(404)) << "no row";
    EXPECT_TRUE(model().getSkillisHave(13));
    EXPECT_FALSE(model().getSkillisHave(12));
}

TEST_F(TovanTest, AResetEmptiesTheCompanionsButKeepsTheLineUp) {
    const auto vo = Add(5001, 1001);
    model().curFightingTovan = vo;
    model().curTovanVO = vo;
    model().LineUp = {5001, 0, 0};
    // The points are an optional map. A reset must leave it without a value, which differs from an
    // empty map.
    model().pointDic = std::map<std::int32_t, std::int32_t>{{1, 2}};
    model().tovanDeadInfoList.emplace_back(5001, 30);
    model().type = 3;
    model().Reset();
    EXPECT_TRUE(model().tovanVOList.empty());
    EXPECT_TRUE(model().tovanDeadInfoList.empty());
    EXPECT_EQ(model().curFightingTovan, nullptr);
    EXPECT_EQ(model().curTovanVO, nullptr);
    EXPECT_FALSE(model().pointDic.has_value());
    EXPECT_EQ(model().type, 0);
    EXPECT_EQ(model().LineUp, (std::array<std::int64_t, 3>{5001, 0, 0}));
    // The local shared pointer keeps the record alive after the model has dropped its own
    // references, so a holder elsewhere can still read it.
    EXPECT_EQ(vo->id, 5001) << "a record held elsewhere stays readable";
}

TEST_F(TovanTest, DevourCandidatesAreUntrainedFreeCompanionsBestQualityFirst) {
    const auto eater = Add(1, 1001);
    // These six current values still count as untrained. They are the baseline from which the
    // records below each depart in one respect.
    const auto fresh = [&](std::int64_t id, std::int32_t templateId) {
        auto vo = Add(id, templateId);
        vo->attackApCur = 800;
        vo->defenceApCur = 700;
        vo->fireApCur = 600;
        vo->lifeApCur = 500;
        vo->preciseApCur = 400;
        vo->tenacityApCur = 300;
        return vo;
    };
    fresh(2, 1003);
    fresh(3, 1002);
    // Companions 4 to 8 are each ruled out by a single condition: gained experience, one attack
    // point above the baseline, a lock, fighting, and a place in the line-up. Companion 1 is the
    // eater and is not offered to itself. That leaves 3 and 2, with template 1002 ahead of 1003.
    fresh(4, 1001)->exp = 1;
    fresh(5, 1001)->attackApCur = 801;
    fresh(6, 1001)->isLock = 1;
    fresh(7, 1001)->isFight = 1;
    fresh(8, 1001);
    model().LineUp = {8, 0, 0};
    EXPECT_EQ(Ids(model().getCanDevourTovan(*eater)), (std::vector<std::int64_t>{3, 2}));

    EXPECT_FALSE(model().getFightHeroCanDev()) << "no fighter yet";
    eater->isFight = 1;
    // Index 6 is companion 7, as the ids were added from 1 upwards. Clearing its flag leaves the
    // eater as the one fighter.
    model().tovanVOList[6]->isFight = 0;
    EXPECT_FALSE(model().getFightHeroCanDev()) << "never reborn";
    eater->rebirthCount = 1;
    EXPECT_TRUE(model().getFightHeroCanDev());
}

TEST_F(TovanTest, ABreakthroughIsDueOnlyAtFullCapsWithBreakthroughsLeft) {
    TovanVO vo;
    vo.templateId = 1001;
    // Only the attack pair is set. The other five pairs keep their defaults, which count as being
    // at their caps.
    vo.attackApMax = vo.attackApCur = 900;
    EXPECT_TRUE(TovanProxy::canBreach(vo)) << "all six at their caps, none of two done";
    vo.breaktrough = 2;
    EXPECT_FALSE(TovanProxy::canBreach(vo)) << "rebirth 0 + Break 2 done";
    // The number allowed is the rebirth count plus Break: 0 + 2 is used up by two breakthroughs,
    // while 1 + 2 leaves one.
    vo.rebirthCount = 1;
    EXPECT_TRUE(TovanProxy::canBreach(vo));
    vo.attackApCur = 899;
    EXPECT_FALSE(TovanProxy::canBreach(vo));
    vo.attackApCur = 900;
    // The caps are full and a breakthrough is left, so the missing training row alone turns the
    // answer to false.
    vo.templateId = 1003;
    EXPECT_FALSE(TovanProxy::canBreach(vo)) << "no training row of quality 2";
}

}  // namespace

namespace {

TEST_F(TovanTest, TheLevelRedPointWantsAnExperienceItemBelowTheRebirthsCap) {
    const auto vo = Add(1, 1001);
    vo->lv = 59;
    EXPECT_FALSE(model().getHeroHaveRedPoint(1)) << "no experience item";
    Put(106002, 1);
    EXPECT_TRUE(model().getHeroHaveRedPoint(1));
    EXPECT_TRUE(model().GetTovanRedPoint());
    EXPECT_FALSE(model().getFightHeroHaveRedPoint()) << "nobody fights";
    vo->isFight = 1;
    EXPECT_TRUE(model().getFightHeroHaveRedPoint());
    // The level must be strictly below the cap: 59 passes and 60 does not. One rebirth raises the
    // cap to 90, and the same level 60 passes again.
    vo->lv = 60;
    EXPECT_FALSE(model().getHeroHaveRedPoint(1)) << "at the cap of rebirth 0";
    vo->rebirthCount = 1;
    EXPECT_TRUE(model().getHeroHaveRedPoint(1)) << "rebirth 1 caps at 90";
    vo->rebirthCount = 5;
    EXPECT_FALSE(model().getHeroHaveRedPoint(1)) << "no training row";
    EXPECT_FALSE(model().getHeroHaveRedPoint(404));
}

TEST_F(TovanTest, TheFosterRedPointPaysTheFosterOrTheBreakthrough) {
    const auto vo = Add(1, 1001, -1, 1);
    vo->attackApMax = 900;  // room left: the next step is a foster
    // A foster at breakthrough 0 costs 2 of 106001 and 100 of silver (100002).
    EXPECT_FALSE(model().getFightHeroCanCulture());
    Put(106001, 2);
    EXPECT_FALSE(model().getFightHeroCanCulture()) << "the item but no money";
    // Exactly the price is enough, for the two items as well as the 100 silver.
    ResourcePointProxy::Current()->SetNumById(100002, 100, 100);
    EXPECT_TRUE(model().getFightHeroCanCulture());

    // At full caps the next step is breakthrough 1, 8 fragments of its own or the common kind.
    vo->attackApCur = 900;
    // The foster's item and silver are still there, so this refusal shows that the check has moved
    // on to the price of the breakthrough.
    EXPECT_FALSE(model().getFightHeroCanCulture());
    // Neither kind reaches 8 by itself; 5 of its own and 3 common ones are added together.
    Put(2001, 5);
    Put(2100, 3);
    EXPECT_TRUE(model().getFightHeroCanCulture());

    vo->breaktrough = 2;  // rebirth 0 + Break 2: no breakthrough left, so the foster of row 2 is judged
    EXPECT_FALSE(model().getFightHeroCanCulture()) << "no breakthrough row 2";
}

TEST_F(TovanTest, TheOneKeyFeedNeedsAnItemTheCompanionIsOldEnoughFor) {
    // Waiting tips outlive a single test, so they are emptied before their exact sequence is
    // compared.
    PopTips::ResetForTests();
    TovanVO vo;
    vo.lv = 20;
    EXPECT_FALSE(model().checkNumAndLevel(vo));
    // Both items are owned but ask for more than level 20. The refusal therefore comes with the
    // level tip, while the empty bag before it gave the quantity tip.
    Put(106002, 1);
    Put(106003, 1);
    EXPECT_FALSE(model().checkNumAndLevel(vo));
    std::vector<std::string> tips;
    for (const PoptipData& tip : PopTips::waiting()) tips.push_back(tip.text);
    // Without a translation the level tip shows its key, which has no place for the level.
    EXPECT_EQ(tips, (std::vector<std::string>{"道具数量不足！", "Tovan_tovandjxyddj"}));
    Put(106001, 1);
    EXPECT_TRUE(model().checkNumAndLevel(vo));
    vo.lv = 30;
    // Removes the last item put in, 106001. At level 30 the feed then has to rest on 106002, whose
    // required level is met exactly.
    ItemProxy::Current()->parcel_itemList.pop_back();
    EXPECT_TRUE(model().checkNumAndLevel(vo)) << "106002 at level 30";
}

}  // namespace
