// The seven-day ranking panel: day tabs locked by the server's open days, the day asked for on
// each choice, a reply shown only for the day last asked for, the list's places, ranges and
// escaped names, the own place, the settlement countdown and the reward states.

#include <string>

#include "base/text/LocalizationText.h"
#include "features/welfare/newarea/Rank7SVO.h"
#include "features/welfare/sevenrank/SevenRankContentItem.h"
#include "features/welfare/sevenrank/SevenRankMediator.h"
#include "features/welfare/sevenrank/SevenRankMenuData.h"
#include "features/welfare/sevenrank/SevenRankMenuItem.h"
#include "features/welfare/sevenrank/SevenRankPanel.h"
#include "host/widgets/Gradient.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "role/ExpAddMessage.h"
#include "tests/features/welfare/newarea/EventPagesFixture.h"
#include "ui/list/DynamicInfinityListRenderer.h"

namespace {

using namespace event_pages_test;

// The tests feed the panel from two sides: ServerDays and the clock decide which days are open or
// settled, and replies given straight to the model supply the ranking. What the panel asks for is
// checked as bytes on the wire.
class SevenRankPanelTest : public EventPagesTest {
protected:
    void SetUp() override {
        EventPagesTest::SetUp();
        Start(
            [](login_test::ScreensFacade& f) { f.RegisterMediator(std::make_unique<SevenRankMediator>()); });
        // Five rows make three days. Day 1 has three ranges of places, each with its own icon, and
        // day 2 stands after day 3, so the table order is not the order of the days.
        WriteTables({{"SevenDayTop",
                      R"(<R id="1" day="1" type="1" needRank="1|1" rewardIcon="box1" fontPattern=""/>)"
                      R"(<R id="2" day="1" type="1" needRank="2|3" rewardIcon="box2" fontPattern=""/>)"
                      R"(<R id="3" day="1" type="1" needRank="4|10" rewardIcon="box3" fontPattern=""/>)"
                      R"(<R id="4" day="3" type="6" needRank="1|10" rewardIcon="box4" fontPattern=""/>)"
                      R"(<R id="5" day="2" type="2" needRank="1|10" rewardIcon="box5" fontPattern=""/>)"}});
        // The texts come from this function instead of a file, so the expected strings below can
        // be worked out from the patterns here. It is set before a panel opens.
        LocalizationText::loadSync = [](const std::string&,
                                        const std::string&) -> std::optional<std::string> {
            return R"(<Root><Texts><TextKey name="ranktitle"><CN>第{0}名</CN></TextKey>)"
                   R"(<TextKey name="myrank"><CN>我的排名：{0}</CN></TextKey>)"
                   R"(<TextKey name="sevenrankstate2"><CN>未上榜</CN></TextKey>)"
                   R"(<TextKey name="sevenrankMenualert"><CN>第{0}天开启</CN></TextKey>)"
                   R"(<TextKey name="sevenrankvalue1"><CN>战力：</CN></TextKey></Texts></Root>)";
        };
        // ServerDays is static and outlives a test, so it is set afresh here; a test that needs
        // another day overwrites it before opening.
        Message::ExpAddMessage::ServerDays = 2;
    }
    void TearDown() override {
        // The loader is static too and would otherwise stay in place for tests that run later.
        LocalizationText::loadSync = nullptr;
        EventPagesTest::TearDown();
    }
    static SevenRankMediator& Mediator() {
        return *host::Facade::Current()->RetrieveMediator<SevenRankMediator>(SevenRankMediator::NAME);
    }
    void Open() {
        Say(N::OPEN_SEVENRANK);
        // The panel does not have to exist right after the notification, so frames run until it
        // does; two more let the lists draw their cells.
        ASSERT_TRUE(FramesUntil([] { return Mediator().Panel() != nullptr; }));
        Frames(2);
    }
    // Dereferences the mediator's panel, so it may be used only between Open and the closing of
    // the panel.
    static SevenRankPanel& Panel() { return *Mediator().Panel(); }
    template <class Cell>
    static Cell* Find(DynamicInfinityListRenderer& list, const std::string& name) {
        // Cells are found by object name among the active ones. Null means either that no such
        // cell is visible or that it is of another class.
        for (DynamicInfinityItem* item : list.Items())
            if (item->GetGameObject().ActiveSelf() && item->GetGameObject().Name() == name)
                return dynamic_cast<Cell*>(item);
        return nullptr;
    }
    static Rank7SVO Player(std::int32_t day, std::int32_t rank, const std::string& name, bool self = false,
                           std::int32_t state = 0) {
        Rank7SVO row;
        row.Day = day;
        row.Rank = rank;
        row.Name = name;
        row.Level = 40 + rank;
        row.Clan = 1;
        // The value follows from the place, so expected texts can be computed: place 5 has 1000 -
        // 5 = 995.
        row.Value = std::to_string(1000 - rank);
        row.IsSelf = self;
        row.State = state;
        return row;
    }
};

TEST_F(SevenRankPanelTest, DaysOpenUpToTheServersDaysAndALockedTabOnlyTips) {
    Open();
    ASSERT_EQ(Mediator().Tabs().size(), 3u);
    EXPECT_EQ(Mediator().CurrentDay, 1);
    // Opening alone already asks for day 1. The length 6 is two bytes of command, 0x445F or 17503,
    // and four of day, low byte first.
    EXPECT_TRUE(Arrives({0x00, 0x00, 0x00, 0x06, 0x5F, 0x44, 0x01, 0x00, 0x00, 0x00}));
    Frames(2);
    struct Case {
        int day;
        bool open;
        const char* sprite;
        float alpha;
    };
    // With two server days, day 1 is open and chosen, day 2 is open, and day 3 is locked and faded
    // to 140 of 255.
    for (const Case& c : {Case{1, true, "onselect", 1.0f}, Case{2, true, "enable", 1.0f},
                          Case{3, false, "disable", 140 / 255.0f}}) {
        SCOPED_TRACE(c.day);
        auto* tab = Find<SevenRankMenuItem>(*Panel().m_MenuDl, "SevenRankMenuItem" + std::to_string(c.day));
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->isOpen, c.open);
        EXPECT_EQ(tab->m_GoLock->ActiveSelf(), !c.open);
        EXPECT_EQ(tab->m_Img->sprite.name, c.sprite);
        EXPECT_FLOAT_EQ(tab->m_Gradient->topColor.a, c.alpha);
        EXPECT_FLOAT_EQ(tab->m_Gradient->bottomColor.a, c.alpha);
    }
    Tap(Find<SevenRankMenuItem>(*Panel().m_MenuDl, "SevenRankMenuItem3")->m_Btn);
    // The tip is the sevenrankMenualert pattern with the day put in. The chosen day stays 1, so
    // the locked tab was not entered.
    EXPECT_EQ(Tips(), std::vector<std::string>{"第3天开启"});
    EXPECT_EQ(Mediator().CurrentDay, 1);
    Tap(Find<SevenRankMenuItem>(*Panel().m_MenuDl, "SevenRankMenuItem2")->m_Btn);
    EXPECT_EQ(Mediator().CurrentDay, 2);
    EXPECT_TRUE(Arrives({0x00, 0x00, 0x00, 0x06, 0x5F, 0x44, 0x02, 0x00, 0x00, 0x00}));

    // The server's next day opens the third tab.
    Message::ExpAddMessage::ServerDays = 3;
    // The new day count is stored first and then announced, so whoever reacts to the notification
    // already reads 3. The cell is looked up again afterwards instead of reusing an earlier
    // pointer.
    Say(N::SERVER_DAY_UPDATE);
    Frames(2);
    auto* third = Find<SevenRankMenuItem>(*Panel().m_MenuDl, "SevenRankMenuItem3");
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(third->isOpen);
    EXPECT_FALSE(third->m_GoLock->ActiveSelf());
}

TEST_F(SevenRankPanelTest, TheDaysListShowsPlacesRangesEscapedNamesAndTheOwnPlace) {
    Open();
    // The reply goes to the model directly, without the wire: first the day, then the rows, then
    // the number that picks the model, where -1 means none. The first name carries markup that
    // must appear as plain characters.
    Model().OnResponse7RankInfo(
        1, {Player(1, 1, "<color=#ff0000>红</color>"), Player(1, 2, "乙"), Player(1, 5, "我", true)}, -1, 0,
        0, 0);
    Frames(3);
    // The field shows the day after the one ranked: 2 for day 1 here, and 3 for day 2 in the
    // late-reply test.
    EXPECT_EQ(Panel().m_TxtDay->text, "2");
    EXPECT_EQ(Panel().m_TxtPlayer1Name->text, host::RichText::Escape("<color=#ff0000>红</color>"));
    EXPECT_TRUE(Shown(Panel().m_TxtPlayer1Name));
    EXPECT_FALSE(Shown(Panel().m_RawBody)) << "model -1 shows no model";
    // Two patterns are nested: ranktitle turns 5 into the place text, and myrank puts that behind
    // its label.
    EXPECT_EQ(Panel().m_TxtMineRank->text, "我的排名：第5名");
    EXPECT_EQ(Panel().m_TxtMineFightValue->text, "战力：995");
    auto* first = Find<SevenRankContentItem>(*Panel().m_ContentDl, "SevenRankContentItem1");
    auto* fifth = Find<SevenRankContentItem>(*Panel().m_ContentDl, "SevenRankContentItem5");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(first->m_TxtLvRank->text, "1");
    EXPECT_EQ(first->m_TxtRank->text, "第1名");
    EXPECT_TRUE(Shown(first->m_ImgRank));
    EXPECT_EQ(first->m_ImgRank->sprite.name, "rank1");
    EXPECT_EQ(first->m_TxtName->text, host::RichText::Escape("<color=#ff0000>红</color>"));
    // Place 5 falls into the range 4|10, so the cell shows that range and the icon of that row,
    // box3. A range with equal ends, such as 1|1, is shown as the single number.
    EXPECT_EQ(fifth->m_TxtLvRank->text, "4-10");
    EXPECT_EQ(fifth->m_BtnImg->sprite.name, "box3");
    EXPECT_FALSE(Shown(fifth->m_ImgRank));
    EXPECT_TRUE(fifth->m_GoMine->ActiveSelf());
    Tap(fifth->m_BtnReward);
    ASSERT_EQ(facade->Names(), std::vector<std::string>{N::OPEN_SEVENRANKREWARD});
    // The body is 1, the day being shown, and not the place 5 of the pressed cell.
    EXPECT_EQ(std::any_cast<std::int32_t>(facade->heard.back().body), 1);

    // Off the list: "sevenrankstate2" for the own place, no own value.
    Model().OnResponse7RankInfo(1, {Player(1, 1, "甲")}, 3, 4, 5, 6);
    Frames(3);
    EXPECT_EQ(Panel().m_TxtMineRank->text, "我的排名：未上榜");
    EXPECT_FALSE(Shown(Panel().m_TxtMineFightValue));
    // This reply names model 3 instead of -1, so the body appears again on the same panel.
    EXPECT_TRUE(Shown(Panel().m_RawBody));
}

TEST_F(SevenRankPanelTest, ALateReplyOfAnotherDayIsStoredButNotShown) {
    Open();
    // Day 2 is chosen before day 1's answer comes in, which makes that answer late.
    Tap(Find<SevenRankMenuItem>(*Panel().m_MenuDl, "SevenRankMenuItem2")->m_Btn);
    ASSERT_EQ(Mediator().CurrentDay, 2);
    Model().OnResponse7RankInfo(1, {Player(1, 1, "迟到")}, -1, 0, 0, 0);
    Frames(3);
    EXPECT_NE(Panel().m_TxtPlayer1Name->text, "迟到");
    // The day field is still empty, so no part of the late reply was drawn, not just its name.
    EXPECT_EQ(Panel().m_TxtDay->text, "");
    ASSERT_NE(Model().GetRankDatas(1), nullptr);
    Model().OnResponse7RankInfo(2, {}, -1, 0, 0, 0);
    Frames(3);
    // An empty list for the right day is still a reply: the day is filled in and the first
    // player's name is hidden.
    EXPECT_EQ(Panel().m_TxtDay->text, "3");
    EXPECT_FALSE(Shown(Panel().m_TxtPlayer1Name));
}

TEST_F(SevenRankPanelTest, TodayCountsDownWaitingAndAPastDayIsSettledWithItsRewardState) {
    // This has to come before Open, so that day 1 is the running day and not a past one.
    Message::ExpAddMessage::ServerDays = 1;
    Open();
    Model().OnResponse7RankInfo(1, {Player(1, 1, "我", true, 0)}, -1, 0, 0, 0);
    Frames(12);
    EXPECT_EQ(Panel().m_TxtRewareState->text, "等待结算");
    EXPECT_TRUE(Shown(Panel().m_TxtRewareState));
    EXPECT_FALSE(Shown(Panel().m_BtnReward));
    // The exact time left is not compared, only that some text is there and that it is not the
    // settled one.
    EXPECT_FALSE(Panel().m_TxtTime->text.empty());
    EXPECT_EQ(Panel().m_TxtTime->text.find("已结算"), std::string::npos);

    // Past the server's midnight, before its day count moves: the own reward state.
    Frame(14 * 3600 + 1);
    // The jump of 14 hours and one second takes a clock standing at 10:00 to 00:00:01. ServerDays
    // is still 1, so the change in the reward state comes from the time alone.
    Frames(12);
    EXPECT_TRUE(Shown(Panel().m_BtnReward));
    EXPECT_FALSE(Shown(Panel().m_TxtRewareState));

    // The server's day moves on: day 1 is settled and its reward can be taken.
    Message::ExpAddMessage::ServerDays = 2;
    Frames(12);
    EXPECT_EQ(Panel().m_TxtTime->text, "已结算");
    EXPECT_TRUE(Shown(Panel().m_BtnReward));
    EXPECT_FALSE(Shown(Panel().m_TxtRewareState));
    Tap(Panel().m_BtnReward);
    // The take is command 0x4460, 17504, followed by the day whose reward is wanted.
    EXPECT_TRUE(Arrives({0x00, 0x00, 0x00, 0x06, 0x60, 0x44, 0x01, 0x00, 0x00, 0x00}));

    // Off the list the state is 2: its text in place of the button.
    Model().OnResponse7RankInfo(1, {}, -1, 0, 0, 0);
    Frames(12);
    // The button was visible a moment ago, so the new reply must hide it as well as bring the text
    // back.
    EXPECT_FALSE(Shown(Panel().m_BtnReward));
    EXPECT_EQ(Panel().m_TxtRewareState->text, "未上榜");
}

TEST_F(SevenRankPanelTest, CloseSevenRankClosesThePanel) {
    Open();
    Say(N::CLOSE_SEVENRANK);
    // No frame runs in between: the mediator must let go of the panel and the UI manager must
    // forget it while the notification is handled.
    EXPECT_EQ(Mediator().Panel(), nullptr);
    EXPECT_EQ(UIManager::GetUI(SevenRankPanel::kAssetName), nullptr);
}

}  // namespace
