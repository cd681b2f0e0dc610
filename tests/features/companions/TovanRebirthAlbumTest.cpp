// The rebirth popup's stage figures and the order of its checks, and the album's list, skills and
// aptitude ranges.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TovanFixture.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/HeroPo.h"
#include "features/companions/window/album/TovanAlbumView.h"
#include "features/companions/window/album/TovanAlbumViewMediator.h"
#include "features/companions/window/album/TovanSkillInfo.h"
#include "features/companions/window/rebirth/TovanRebirthView.h"
#include "features/companions/window/rebirth/TovanRebirthViewMediator.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "ui/tips/PopTips.h"

namespace {

using N = NotificationConstant;
using Stage = TovanRebirthViewMediator::Stage;

// Tests that use the popup register its mediator with capture first, then call Open, which goes
// through the notification and not through the view itself. Tests of the stage figures need just
// the HeroTrain rows written here.
class TovanRebirthTest : public TovanTest {
protected:
    void SetUp() override {
        TovanTest::SetUp();
        // Quality 3 is reborn twice: stages cap at 60, 90 and 120; the pills for each rebirth and
        // the role level for the stage reborn into.
        WriteTables(
            {{"Hero", Records(kHeroes)},
             {"HeroTrain",
              Records(
                  R"(<R id="1" Reincarnation="0" Quality="3" Mlv="60" ReincarnationCost="2" rolelv="30"/>)"
                  R"(<R id="2" Reincarnation="1" Quality="3" Mlv="90" ReincarnationCost="4" rolelv="50"/>)"
                  R"(<R id="3" Reincarnation="2" Quality="3" Mlv="120" ReincarnationCost="6" rolelv="70"/>)")}});
    }
    // Opens the popup for the companion and waits for it to load.
    TovanRebirthView* Open(const TovanProxy::Tovan& vo) {
        // The notification carries no body, so the companion reaches the popup through the model
        // and has to be set before sending.
        model().curTovanVO = vo;
        capture->SendNotification(N::OPEN_TOVAN_REBIRTH_VIEW);
        auto& m = mediator();
        // Loading takes frames, so up to five are run, ending as soon as the view is there. The
        // result is null if it did not load, which callers have to check. A popup that is already
        // loaded is returned without running a frame.
        for (int i = 0; i < 5 && !m.view(); ++i) {
            clock_.Advance(1.0 / 30);
            engine_.Step();
        }
        return m.view();
    }
    TovanRebirthViewMediator& mediator() {
        // The lookup is dereferenced directly, so the mediator has to be registered before the
        // first call.
        return *capture->RetrieveMediator<TovanRebirthViewMediator>(TovanRebirthViewMediator::NAME);
    }
    // The newest tip is at the back of the queue. An empty string stands for no tip waiting.
    std::string LastTip() const { return PopTips::waiting().empty() ? "" : PopTips::waiting().back().text; }
};

// Levels are counted from the cap of the stage before. At one rebirth and level 75, shown is 75 -
// 60 = 15, span is 90 - 60 = 30, nextSpan is 120 - 90 = 30 and the cost is 4, from the companion's
// own row. needLevel is 70, from the row reborn into. The last stage has no such row: it keeps its
// own 70 and costs 0, although its row says 6.
TEST_F(TovanRebirthTest, TheStageCountsTheLevelFromThePreviousStageAndTheLastStageCostsNothing) {
    struct Case {
        std::int32_t rebirths, lv;
        Stage stage;
    } cases[] = {
        {0, 60, {50, 60, 60, 30, 2}},
        // A next stage as long as this one still costs its pills.
        {1, 75, {70, 15, 30, 30, 4}},
        {2, 120, {70, 30, 30, 0, 0}},
    };
    for (const Case& c : cases) {
        TovanVO vo;
        vo.rebirthCount = c.rebirths;
        vo.lv = c.lv;
        const auto stage = TovanRebirthViewMediator::StageOf(vo, 3);
        ASSERT_TRUE(stage) << c.rebirths;
        EXPECT_EQ(stage->needLevel, c.stage.needLevel) << c.rebirths;
        EXPECT_EQ(stage->shown, c.stage.shown) << c.rebirths;
        EXPECT_EQ(stage->span, c.stage.span) << c.rebirths;
        EXPECT_EQ(stage->nextSpan, c.stage.nextSpan) << c.rebirths;
        EXPECT_EQ(stage->needCount, c.stage.needCount) << c.rebirths;
    }
    // A missing row gives an empty result and not a stage of zeros, because zeros in nextSpan and
    // needCount already mean the last stage.
    TovanVO beyond;
    beyond.rebirthCount = 5;
    EXPECT_FALSE(TovanRebirthViewMediator::StageOf(beyond, 3)) << "no row for the rebirth count";
    EXPECT_FALSE(TovanRebirthViewMediator::StageOf(TovanVO{}, 9)) << "no row for the quality";
}

TEST_F(TovanRebirthTest, TheChecksComeLevelThenPillsThenTheCapAndAPassingRebirthHidesThePopup) {
    // UIManager outlives a single test, so it is reset here as well as at the end; a failed ASSERT
    // in between would return before the closing reset.
    UIManager::ResetForTests();
    UIRoot::Build();
    capture->RegisterMediator(std::make_unique<TovanRebirthViewMediator>());
    TovanProxy::Tovan vo = Add(5001, 1001);
    vo->lv = 60;
    RoleInfoProxy::Current()->roleBaseInfo().level = 20;
    TovanRebirthView* popup = Open(vo);
    ASSERT_NE(popup, nullptr);
    // With no rebirth yet, level 60 of cap 60 reads 60/60. The second text starts the next stage
    // at 1 and ends it at 90 - 60 = 30.
    EXPECT_EQ(popup->LvText1->text, "LV.60/60");
    EXPECT_EQ(popup->LvText2->text, "LV.1<color=#108128>/30</color>");
    // The role level asked for is 50, from the row of the stage reborn into, and not the 30 of the
    // current row.
    EXPECT_EQ(popup->NeedLv->text, "当前转生需要人物等级50级");
    EXPECT_EQ(popup->Count->text, "<color=#108128>0</color><color=#3a4a59>/2</color>");
    EXPECT_TRUE(popup->AddItem->GetGameObject().ActiveSelf());

    mediator().Rebirth();
    EXPECT_EQ(LastTip(), "人物等级不足！") << "the level comes first, pills are missing too";
    // One below the needed 50 is still refused. The text would equal the earlier tip, so the count
    // of two shows that this call added its own.
    RoleInfoProxy::Current()->roleBaseInfo().level = 49;
    mediator().Rebirth();
    EXPECT_EQ(PopTips::waiting().size(), 2u);
    EXPECT_EQ(LastTip(), "人物等级不足！");
    // Exactly 50 passes the level check, so the refusal now comes from the pills, of which there
    // are none.
    RoleInfoProxy::Current()->roleBaseInfo().level = 50;
    mediator().Rebirth();
    EXPECT_EQ(LastTip(), "转生丹数量不足！");
    Put(TovanRebirthViewMediator::kRebirthPill, 2);
    capture->SendNotification(N::UPDATE_PARCEL_ITEM);
    EXPECT_FALSE(popup->AddItem->GetGameObject().ActiveSelf()) << "owned equal to needed suffices";
    // A rebirth that passes leaves no tip, so success is read from the unchanged tip count and the
    // hidden popup.
    const std::size_t tips = PopTips::waiting().size();
    mediator().Rebirth();
    EXPECT_EQ(PopTips::waiting().size(), tips);
    EXPECT_FALSE(popup->GetGameObject().ActiveSelf()) << "hidden once the rebirth is sent";

    // Opened again: the same popup, filled anew; at the last stage nothing is to be paid.
    vo->rebirthCount = 2;
    // Level 120 with two rebirths gives 120 - 90 = 30 of 120 - 90 = 30.
    vo->lv = 120;
    vo->name = "云中鹤";
    // The view is reused, so opening has to refill each text; otherwise the 60/60 of the first
    // opening would still stand.
    EXPECT_EQ(Open(vo), popup);
    EXPECT_TRUE(popup->GetGameObject().ActiveSelf());
    EXPECT_EQ(popup->LvText1->text, "LV.30/30");
    // Role level 90 passes the needed 70 and a cost of 0 passes the pill check, which lets the
    // third check, the cap, be reached.
    RoleInfoProxy::Current()->roleBaseInfo().level = 90;
    mediator().Rebirth();
    EXPECT_EQ(LastTip(), "转生等级已达上限！");

    vo->name = "新名字";
    // The popup shares the companion record with the test, so the new name is already in it; the
    // notification makes the popup show it.
    capture->SendNotification(N::UPDATE_TOVAN_HEROCHANGENAME_SUCCESSED);
    EXPECT_EQ(popup->RoleName->text, "新名字");
    UIManager::ResetForTests();
}

class TovanAlbumTest : public TovanTest {};

// The top is the minimum times the scale over 10000: 800 * 15000 / 10000 = 1200. Trailing zeros
// are dropped but fractions stay, as in 499.5, and small values are written without an exponent. A
// scale below 10000 gives a top under the minimum, which is not adjusted. 200000 * 20000 is
// 4000000000, beyond 32 signed bits, so the product needs a wider type.
TEST_F(TovanAlbumTest, AnAptitudeRangeTopsAtTheScaleInItsShortestForm) {
    EXPECT_EQ(TovanAlbumViewMediator::RangeOf(800, 15000), "800-1200");
    EXPECT_EQ(TovanAlbumViewMediator::RangeOf(333, 15000), "333-499.5");
    EXPECT_EQ(TovanAlbumViewMediator::RangeOf(1, 3), "1-0.0003");
    EXPECT_EQ(TovanAlbumViewMediator::RangeOf(200000, 20000), "200000-400000")
        << "the product does not overflow";
}

// Each entry is an id with an optional weight after the bar, and the weight is dropped. Empty
// entries and ids without a row are skipped and 12 is kept once. The manual skills 11 and 14 keep
// their order in the text and move ahead of 12.
TEST_F(TovanAlbumTest, SkillsComeOnceEachManualThenMainThenTheRest) {
    // Skills 11 and 14 are manual (type 3), 12 and 13 of type 1; 99 has no row.
    EXPECT_EQ(TovanAlbumViewMediator::SkillIdsOf("12|30,11|70,,99|1,12|5,14"),
              (std::vector<std::int32_t>{11, 14, 12}));
    HeroPo po;
    // The certain skill is put in front with weight 100. The second 5001 stays in the text;
    // repeats are dropped later, by SkillIdsOf.
    po.certainSkill = "5001";
    po.heroSkillList = "5002|30,5001|70";
    EXPECT_EQ(TovanAlbumViewMediator::SkillTextOf(po), "5001|100,5002|30,5001|70");
    po.certainSkill.clear();
    EXPECT_EQ(TovanAlbumViewMediator::SkillTextOf(po), "5002|30,5001|70");
    EXPECT_TRUE(TovanAlbumViewMediator::SkillIdsOf("").empty());
}

TEST_F(TovanAlbumTest, TheFirstDisplayedRowIsShownAndEvolvedOrHiddenRowsAreLeftOut) {
    // Every row carries every column, as the exported tables do.
    auto row = [](const char* id, const char* name, int isShow, int evolution, int quality, int type,
                  const char* itemId, const char* skills) {
        return std::string("<R id=\"") + id + "\" name=\"" + name + "\" isShow=\"" + std::to_string(isShow) +
               "\" evolution=\"" + std::to_string(evolution) + "\" quality=\"" + std::to_string(quality) +
               "\" type=\"" + std::to_string(type) + "\" itemId=\"" + itemId +
               "\" needLv=\"30\" attackAptitudeMin=\"800\" heroSkillList=\"" + skills +
               "\" certainSkill=\"\"/>";
    };
    // 1001 is left out for isShow 0 and 1002 for evolution 1. 1004 has isShow 2, so a value other
    // than 1 counts as displayed too.
    WriteTables({{"Hero", Records(row("1001", "甲", 0, 0, 2, 1, "7001", "") +
                                  row("1002", "乙", 1, 1, 3, 1, "7002", "") +
                                  row("1003", "丙", 1, 0, 5, 2, "7003", "12|1,13|1") +
                                  row("1004", "丁", 2, 0, 1, 9, "7004", ""))},
                 {"HeroSkill", Records(kSkills)},
                 {"SystemParam", Records(R"(<R id="423" param="15000"/>)")}});
    capture->RegisterMediator(std::make_unique<TovanAlbumViewMediator>());
    auto& album = *capture->RetrieveMediator<TovanAlbumViewMediator>(TovanAlbumViewMediator::NAME);
    EXPECT_EQ(album.curSelectedTuJianHeadId, -1);
    auto* tab = &host::GameObject::Create("TovanAlbumView").AddComponent<TovanAlbumView>();
    // std::any keeps the exact type it was given, so the tab is cast to the base pointer that a
    // reader of the body has to name.
    capture->SendNotification(N::OPEN_TOVAN_ALBUM_VIEW,
                              std::vector<std::any>{static_cast<BaseUIView*>(tab), std::any()});
    std::vector<std::int32_t> listed;
    for (const auto& record : album.records) listed.push_back(record->po->id);
    // ASSERT, because the lines below index two records.
    ASSERT_EQ(listed, (std::vector<std::int32_t>{1003, 1004}));
    EXPECT_EQ(album.records[0]->po->id, 1003);
    EXPECT_TRUE(album.records[0]->isSelected);
    EXPECT_FALSE(album.records[1]->isSelected);
    // The selection is remembered by the row's itemId, not by the hero id 1003.
    EXPECT_EQ(album.curSelectedTuJianHeadId, 7003);
    EXPECT_EQ(tab->txt_name->text, "丙");
    // 800 from the row and 15000 from parameter 423 give 800 * 15000 / 10000 = 1200.
    EXPECT_EQ(tab->tujian_txt_gjzz_value->text, "800-1200");
    EXPECT_TRUE(tab->img_jueShi->GetGameObject().ActiveSelf());
    EXPECT_FALSE(tab->img_xiYou->GetGameObject().ActiveSelf());
    EXPECT_TRUE(tab->img_nei->GetGameObject().ActiveSelf());
    // Skill 12 of quality 3 has its quality-4 family member 13 beside it: the advance mark.
    EXPECT_EQ(tab->tujian_SkillList[0]->id, 12);
    EXPECT_TRUE(tab->tujian_SkillList[0]->gb_jin->ActiveSelf());
    EXPECT_FALSE(tab->tujian_SkillList[1]->gb_jin->ActiveSelf());
    // Two skills fill two slots; the slots left over have to be hidden.
    EXPECT_FALSE(tab->tujian_SkillList[2]->GetGameObject().ActiveSelf());

    // A tap moves the selection, so the record chosen before has to lose its mark. The new hero
    // has no skills, and the slots filled for the first one must not stay visible.
    album.OnHeadTap(*album.records[1]);
    EXPECT_FALSE(album.records[0]->isSelected);
    EXPECT_TRUE(album.records[1]->isSelected);
    EXPECT_EQ(album.curSelectedTuJianHeadId, 7004);
    EXPECT_FALSE(tab->tujian_SkillList[0]->GetGameObject().ActiveSelf()) << "no skill text";

    // Each selection of the tab shows the first again.
    capture->SendNotification(N::OPEN_TOVAN_ALBUM_VIEW,
                              std::vector<std::any>{static_cast<BaseUIView*>(tab), std::any()});
    EXPECT_EQ(album.curSelectedTuJianHeadId, 7003);
}

}  // namespace
