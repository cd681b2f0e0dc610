// The dreamland: its points and card answers as literal bytes, the end panel's count-down, cards
// and take-all on the manual clock, and the menu's difficulties and entry checks, with what they
// send as the realm's loopback server receives it.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ChallengeFixture.h"
#include "core/bus/Notify.h"
#include "features/dungeons/DungeonSeams.h"
#include "features/dungeons/dreamland/ArmoryPo.h"
#include "features/dungeons/dreamland/DreamlandDetailView.h"
#include "features/dungeons/dreamland/DreamlandItem.h"
#include "features/dungeons/dreamland/DreamlandRecords.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "role/RoleSeams.h"

namespace dungeons_test {
namespace {

class DreamlandTest : public ChallengeTest {
protected:
    DreamlandProxy& Proxy() { return *DreamlandProxy::Current(); }
    DreamlandEndMediator& End() { return Get<DreamlandEndMediator>(); }
    DreamlandEnd& OpenEnd() {
        NotifyFacade(N::UI_DREAMLAND_END_CREATE);
        Run(0.1);
        EXPECT_NE(End().View(), nullptr);
        return *End().View();
    }
    DreamlandOfHeavenlyHostView& OpenMenu() {
        NotifyFacade(N::UI_DREAMLAND_OPEN);
        Run(0.1);
        EXPECT_NE(Get<DreamlandMediator>().View(), nullptr);
        return *Get<DreamlandMediator>().View();
    }
    DreamlandDetailView& Detail(std::int32_t position) {
        DreamlandOfHeavenlyHostView& menu = OpenMenu();
        Get<DreamlandMediator>().OpenDetail(position);
        return menu.DetailView();
    }
    // The answer to a pick: resolved card, then the three contents.
    void Answer(std::uint8_t idx) {
        Feed({0x8E, 0x4E, idx, 0x06, 0x00, '2',  '0',  '0', '1', '|', '1', 0x06, 0x00, '2',
              '0',  '0',  '2', '|',  '2',  0x06, 0x00, '3', '0', '0', '1', '|',  '3'});
    }
};

TEST_F(DreamlandTest, PointsAnswersKeepEachActivityApartAndCountEveryAnswer) {
    std::vector<std::pair<std::int32_t, std::int32_t>> told;
    seams.Set(DungeonSeams::Instance().activityPointArrived,
              [&told](std::int32_t id, std::int32_t points) { told.emplace_back(id, points); });

    // 5102 with 7 points and 2 burning: the ring quest's, no dreamland notification.
    Feed({0x8F, 0x4E, 0xEE, 0x27, 0x07, 0x02});
    EXPECT_EQ(Proxy().m_wuZhengQin, 7);
    EXPECT_EQ(Proxy().wuZhengQinBurnningPoint, 2);
    EXPECT_EQ(Proxy().m_dreamlandPoint, 0);
    EXPECT_TRUE(Heard().empty());

    // 5103 with 150 points (a two-byte varint) and 4 burning.
    Feed({0x8F, 0x4E, 0xEF, 0x27, 0x96, 0x01, 0x04});
    EXPECT_EQ(Proxy().m_dreamlandPoint, 150);
    EXPECT_EQ(Proxy().dreamLandBurningPoint, 4);
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::UI_QOVACTIVITY_PANEL_ACTIVITY_UPDATE_ITEM_NUM,
                                                 N::ResponseDreamlandPoint}));

    // Another activity carries nothing more and changes nothing.
    Feed({0x8F, 0x4E, 0x01});
    EXPECT_EQ(Proxy().m_dreamlandPoint, 150);
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(told, (std::vector<std::pair<std::int32_t, std::int32_t>>{{5102, 7}, {5103, 150}}));

    // Logging out forgets the points, not the burning counts.
    Proxy().Reset();
    EXPECT_EQ(Proxy().m_dreamlandPoint, 0);
    EXPECT_EQ(Proxy().dreamLandBurningPoint, 4);
}

TEST_F(DreamlandTest, ACardAnswerIsHandedOnAsItTravels) {
    Answer(3);
    const DreamlandEndData* data = LastBody<DreamlandEndData>(N::UI_DREAMLAND_END_AWARD_RECV);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->idx, 3);
    EXPECT_EQ(data->drop1, "2001|1");
    EXPECT_EQ(data->drop2, "2002|2");
    EXPECT_EQ(data->drop3, "3001|3");
}

TEST_F(DreamlandTest, ARowSplitsIntoItsDifficulties) {
    const std::vector<ArmoryPo>& rows = StaticDataManager::Instance().GetStaticData<ArmoryPo>();
    ASSERT_EQ(rows.size(), 2u);
    const DreamlandOfHeavenlyHostVO one = DreamlandOfHeavenlyHostVO::FromRow(rows[0]);
    EXPECT_EQ(one.m_dungeonIdList, (std::vector<std::int32_t>{9005}));
    EXPECT_EQ(one.m_dropRewardList, (std::vector<std::string>{"2001|2002|2003"}));
    EXPECT_EQ(one.m_target, (std::vector<std::string>{"71"}));
    const DreamlandOfHeavenlyHostVO two = DreamlandOfHeavenlyHostVO::FromRow(rows[1]);
    EXPECT_EQ(two.m_dungeonIdList, (std::vector<std::int32_t>{9005, 9006}));
    EXPECT_EQ(two.m_target, (std::vector<std::string>{"71", "72"}));
}

TEST_F(DreamlandTest, ACountDownOfThreeShowsThreeToZeroAndPicksTheMiddleCard) {
    DreamlandEnd& end = OpenEnd();
    std::vector<std::string> shown = {end.Text_Time->text};
    for (int second = 0; second < 3; ++second) {
        Run(1);
        shown.push_back(end.Text_Time->text);
    }
    // The key of the seconds' unit reads as itself without a text table.
    EXPECT_EQ(shown,
              (std::vector<std::string>{"3Gang_Second", "2Gang_Second", "1Gang_Second", "0Gang_Second"}));
    // The pick comes a second after 0 shows, not before.
    Run(0.5);
    EXPECT_TRUE(loopback.server.ReceivedWithId(20110).empty());
    Run(0.7);
    EXPECT_EQ(Requests(20110, 1), (std::vector<realm::Bytes>{{0, 0, 0, 6, 0x8E, 0x4E, 2, 0, 0, 0}}));
    EXPECT_EQ(End().awardBtn_num, 2);
}

TEST_F(DreamlandTest, PickingCardThreeSendsItOnceAndTheAnswerTurnsItFirst) {
    DreamlandEnd& end = OpenEnd();
    Run(1);
    Tap(end.m_reward3->flower);
    EXPECT_EQ(Requests(20110, 1), (std::vector<realm::Bytes>{{0, 0, 0, 6, 0x8E, 0x4E, 3, 0, 0, 0}}));
    // The own pick ended the count-down: nothing more is picked.
    Run(5);
    EXPECT_EQ(loopback.server.ReceivedWithId(20110).size(), 1u);

    std::vector<std::int32_t> placed;
    seams.Set(RoleSeams::Instance().UpdateItemCellView2,
              [&placed](host::GameObject&, std::int32_t id, std::int32_t, bool) { placed.push_back(id); });
    Answer(3);
    // The first content lies on card 3, the second on card 1, the third on card 2.
    EXPECT_EQ(placed, (std::vector<std::int32_t>{2001, 2002, 3001}));
    EXPECT_EQ(end.m_reward3->nameText->text, "剑");
    EXPECT_EQ(end.m_reward1->nameText->text, "刀");
    EXPECT_EQ(end.m_reward2->nameText->text, "玉佩");
    EXPECT_FALSE(end.Panel_Desc->GetGameObject().ActiveSelf());
    EXPECT_TRUE(end.Panel_Btn->GetGameObject().ActiveSelf());
    for (DreamlandEndReward* card : {end.m_reward1, end.m_reward2, end.m_reward3})
        EXPECT_FALSE(card->flower->GetGameObject().ActiveSelf());

    Run(0.3);
    EXPECT_TRUE(end.m_reward3->IsFaceUp());
    EXPECT_TRUE(end.m_reward3->select->ActiveSelf());
    EXPECT_FALSE(end.m_reward3->unSelect->ActiveSelf());
    EXPECT_FALSE(end.m_reward1->IsFaceUp());
    EXPECT_FALSE(end.m_reward2->IsFaceUp());
    Run(1);
    EXPECT_TRUE(end.m_reward1->IsFaceUp());
    EXPECT_TRUE(end.m_reward2->IsFaceUp());
    // The face-down picture narrowed to the flip height on the way.
    EXPECT_FLOAT_EQ(
        end.m_reward3->closeImage->GetGameObject().GetComponent<host::RectTransform>()->SizeDelta().y,
        DreamlandEndReward::kFlipHeight);
}

TEST_F(DreamlandTest, TheContentsLieOnTheCardTheServerResolved) {
    DreamlandEnd& end = OpenEnd();
    Tap(end.m_reward1->flower);
    Answer(2);
    // Card 2 is revealed as chosen and holds the first content; the others keep card order.
    EXPECT_EQ(end.m_reward2->nameText->text, "剑");
    EXPECT_EQ(end.m_reward1->nameText->text, "刀");
    EXPECT_EQ(end.m_reward3->nameText->text, "玉佩");
    Run(0.3);
    EXPECT_TRUE(end.m_reward2->IsFaceUp());
    EXPECT_FALSE(end.m_reward1->IsFaceUp());
}

TEST_F(DreamlandTest, WithoutACountDownNothingIsPickedAndLateAnswersAreIgnored) {
    struct Case {
        const char* what;
        const char* param;
    };
    for (const Case& c : {Case{"zero", R"(<R id="239" param="0"/>)"}, Case{"missing", ""},
                          Case{"no number", R"(<R id="239" param="x"/>)"}}) {
        SCOPED_TRACE(c.what);
        WriteTables({{"SystemParam", Records(std::string(R"(<R id="46" param="100"/>)") + c.param)}});
        DreamlandEnd& end = OpenEnd();
        const std::string before = end.Text_Time->text;
        Run(5);
        EXPECT_EQ(end.Text_Time->text, before);
        EXPECT_EQ(End().timer, nullptr);
        NotifyFacade(N::UI_DREAMLAND_END_DESTROY);
        Run(0.1);
        EXPECT_EQ(End().View(), nullptr);
    }
    EXPECT_TRUE(loopback.server.ReceivedWithId(20110).empty());
    // An answer after the close shows nothing and does not fail.
    Answer(1);
    EXPECT_EQ(End().View(), nullptr);
}

TEST_F(DreamlandTest, TakingAllNeedsTheCostInGoldIngots) {
    Gold(99);
    DreamlandEnd& poor = OpenEnd();
    EXPECT_EQ(poor.Text_Cost->text, "100");
    EXPECT_EQ(poor.Text_Cost->color, glm::vec4(1, 0, 0, 1));
    Tap(poor.Button_All);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"元宝不足！"}));
    NotifyFacade(N::UI_DREAMLAND_END_DESTROY);
    Run(0.1);

    Gold(100);
    DreamlandEnd& rich = OpenEnd();
    EXPECT_EQ(rich.Text_Cost->color, glm::vec4(0, 1, 0, 1));
    Tap(rich.Button_All);
    EXPECT_EQ(Requests(20112, 1), (std::vector<realm::Bytes>{{0, 0, 0, 2, 0x90, 0x4E}}));
    EXPECT_FALSE(rich.Button_All->interactable);
}

TEST_F(DreamlandTest, QuitLeavesTheDungeonAndClosesThePanel) {
    DreamlandEnd& end = OpenEnd();
    Tap(end.Button_Quit);
    EXPECT_EQ(Requests(20101, 1), (std::vector<realm::Bytes>{{0, 0, 0, 2, 0x85, 0x4E}}));
    Run(0.1);
    EXPECT_EQ(End().View(), nullptr);
}

TEST_F(DreamlandTest, TheMenuListsEveryRowOnceAndLocksThoseAboveTheLevel) {
    OpenMenu();
    NotifyFacade(N::UI_DREAMLAND_CLOSE);
    Run(0.5);
    DreamlandOfHeavenlyHostView& menu = OpenMenu();
    EXPECT_EQ(Proxy().m_dreamlandVOList.size(), 2u);
    EXPECT_EQ(Requests(20111, 2).back(), (realm::Bytes{0, 0, 0, 6, 0x8F, 0x4E, 0xEF, 0x13, 0, 0}));
    host::GameObject& grid = menu.content->GetGameObject();
    ASSERT_EQ(grid.ChildCount(), 2u);
    auto* first = grid.GetChild(0).GetComponent<DreamlandItem>();
    auto* second = grid.GetChild(1).GetComponent<DreamlandItem>();
    EXPECT_EQ(first->Level->text, "30级");
    EXPECT_EQ(second->Name->text, "仙器");
    // One row of two entries.
    EXPECT_FLOAT_EQ(grid.GetComponent<host::RectTransform>()->SizeDelta().y, 145);

    Feed({0x8F, 0x4E, 0xEF, 0x27, 0x05, 0x00});
    EXPECT_EQ(menu.PointNum->text, "5");
    EXPECT_FALSE(first->Lock->ActiveSelf());
    EXPECT_TRUE(second->Lock->ActiveSelf());
}

TEST_F(DreamlandTest, OneDungeonShowsOnlyEasyAndTwoSelectNormal) {
    DreamlandDetailView& one = Detail(1);
    EXPECT_TRUE(one.toggles[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(one.toggles[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(one.toggles[2]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(one.toggles[0]->IsOn());
    EXPECT_EQ(one.m_dungeonId, 9005);
    EXPECT_EQ(one.m_targetId, 71);
    EXPECT_EQ(one.fights[0]->text, "推荐战力:<color=#0b49a4>5000</color>");

    RoleInfoProxy::Current()->roleBaseInfo().level = 60;
    Get<DreamlandMediator>().OpenDetail(2);
    EXPECT_EQ(one.ShownDifficulties(), 2);
    EXPECT_TRUE(one.toggles[1]->IsOn());
    EXPECT_EQ(one.m_dungeonId, 9006);
    EXPECT_EQ(one.m_targetId, 72);
    EXPECT_EQ((std::array{one.m_id1, one.m_id2, one.m_id3}), (std::array{3001, 2002, 2001}));
    EXPECT_EQ(one.fights[0]->text, "");
    EXPECT_EQ(one.fights[1]->text, "推荐战力:<color=#0b49a4>9000</color>");
    EXPECT_TRUE(one.toggles[1]->interactable);
}

TEST_F(DreamlandTest, BelowTheLevelBothButtonsRefuse) {
    DreamlandDetailView& detail = Detail(2);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_FALSE(detail.toggles[k]->interactable);
        EXPECT_TRUE(detail.locks[k]->GetGameObject().ActiveSelf());
        EXPECT_FALSE(detail.fgs[k]->ActiveSelf());
        EXPECT_EQ(detail.fights[k]->text, "");
    }
    Tap(detail.TeamPlatform);
    Tap(detail.Enter);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"当前等级不足", "当前等级不足"}));
    EXPECT_TRUE(detail.GetGameObject().ActiveSelf());
}

TEST_F(DreamlandTest, TheEnterButtonNeedsACaptainWithAFullTeam) {
    seams.Set(DungeonSeams::Instance().activityPlayerCount,
              [](std::int32_t id) { return id == 5103 ? 3 : 0; });
    DreamlandDetailView& detail = Detail(1);
    Tap(detail.Enter);
    JoinTeam(88, {{"甲", false}});
    Tap(detail.Enter);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"当前没有队伍", "人数不足三人"}));
    EXPECT_TRUE(loopback.server.ReceivedWithId(20103).empty());

    JoinTeam(88, {{"甲", false}, {"乙", false}});
    Tap(detail.Enter);
    // 20103 with the team 88 and the dungeon 9005.
    EXPECT_EQ(Requests(20103, 1),
              (std::vector<realm::Bytes>{{0, 0, 0, 10, 0x87, 0x4E, 88, 0, 0, 0, 0x2D, 0x23, 0, 0}}));
    EXPECT_FALSE(detail.GetGameObject().ActiveSelf());
}

TEST_F(DreamlandTest, ThePointsButtonOpensTheBagOrTheWaysToGetTheItem) {
    DreamlandOfHeavenlyHostView& menu = OpenMenu();
    Tap(menu.AddPoint);
    const auto* way = LastBody<std::array<std::int32_t, 2>>(N::SHOW_GET_WAY_VIEW);
    ASSERT_NE(way, nullptr);
    EXPECT_EQ(*way, (std::array<std::int32_t, 2>{104079, 1}));

    auto owned = std::make_shared<ItemVO>();
    seams.Set(RoleSeams::Instance().getParcelItemNumByID,
              [](std::int32_t id) { return id == 104079 ? 2 : 0; });
    seams.Set(DungeonSeams::Instance().itemById, [owned](std::int32_t) { return owned; });
    Tap(menu.AddPoint);
    const auto* record = LastBody<ItemVOPtr>(N::PARCEL_TAB_OPEN);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(*record, owned);
}

// The menu's screen still arrives after the mediators are gone (the facade torn down while it
// loads): nobody is called back, so no points are asked for and nothing touches the dead menu.
TEST_F(DreamlandTest, AMenuWhoseMediatorIsGoneBeforeItLoadsCallsNobody) {
    NotifyFacade(N::UI_DREAMLAND_OPEN);
    ASSERT_TRUE(UIManager::IsLoadingUI(DreamlandMediator::kPath));
    capture.reset();
    Run(0.5);
    EXPECT_NE(UIManager::GetUI(DreamlandOfHeavenlyHostView::kAssetName), nullptr)
        << "the screen itself opens";
    EXPECT_TRUE(loopback.server.ReceivedWithId(20111).empty());
}

// Panels still on screen after their mediators are gone (the facade torn down): their buttons call
// nobody, so no quit is sent and the menu is not closed by a dead mediator.
TEST_F(DreamlandTest, TheButtonsOfPanelsWhoseMediatorsAreGoneCallNobody) {
    DreamlandEnd& end = OpenEnd();
    DreamlandOfHeavenlyHostView& menu = OpenMenu();
    capture.reset();
    Tap(end.Button_Quit);
    Tap(end.Button_Close);
    Tap(menu.AddPoint);
    Tap(menu.Close);
    Run(0.1);
    EXPECT_TRUE(loopback.server.ReceivedWithId(20101).empty());
    EXPECT_NE(UIManager::GetUI(DreamlandOfHeavenlyHostView::kAssetName), nullptr) << "nobody closed it";
}

// The end panel's cards still on screen after the mediators are gone: a card tapped then picks
// nothing, so no pick reaches the server.
TEST_F(DreamlandTest, ACardOfAPanelWhoseMediatorIsGonePicksNothing) {
    DreamlandEnd& end = OpenEnd();
    capture.reset();
    Tap(end.m_reward3->flower);
    Run(0.1);
    EXPECT_TRUE(loopback.server.ReceivedWithId(20110).empty());
}

// An entry of a menu still on screen after its mediator is gone, tapped under the next facade (with
// the dreamland's records again): nobody is called back, so no detail opens over the menu.
TEST_F(DreamlandTest, AnEntryOfAMenuWhoseMediatorIsGoneOpensNoDetail) {
    DreamlandOfHeavenlyHostView& menu = OpenMenu();
    auto* first = menu.content->GetGameObject().GetChild(0).GetComponent<DreamlandItem>();
    ASSERT_NE(first, nullptr);
    const std::vector<DreamlandOfHeavenlyHostVO> records = Proxy().m_dreamlandVOList;
    capture.reset();
    capture = std::make_unique<NotificationCapture>(std::vector<std::string>{N::OPEN_NAVIGATION});
    capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
    capture->RegisterProxy(std::make_unique<DreamlandProxy>());
    RoleInfoProxy::Current()->roleBaseInfo().level = 40;
    Proxy().m_dreamlandVOList = records;
    Tap(first->button);
    Run(0.1);
    EXPECT_FALSE(menu.DetailView().GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace dungeons_test
