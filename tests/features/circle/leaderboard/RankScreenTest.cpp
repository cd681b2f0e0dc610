// The leaderboard screen on the manual clock: the tab list of groups and boards, the filter strip
// of each board's shape, the request of each choice, the help, and the boards other screens open.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/model/DataModelManager.h"
#include "features/circle/leaderboard/RankTab.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutGroup.h"
#include "tests/features/circle/leaderboard/RankFixture.h"

namespace {

using rank_test::RankTest;

// Adds readers for the tab list, where headers and boards are children of one parent and differ by
// IsHeader.
class RankScreenTest : public RankTest {
protected:
    // The tab list as the player sees it: headers as "[text]" or "text", shown boards as
    // "  name" ("  *name" when on).
    static std::vector<std::string> TabList() {
        std::vector<std::string> shown;
        host::GameObject& list = *View()->TabLevelParent;
        for (std::size_t i = 0; i < list.ChildCount(); ++i) {
            host::GameObject& child = list.GetChild(i);
            const RankTab* tab = child.GetComponent<RankTab>();
            const host::Toggle* toggle = child.GetComponent<host::Toggle>();
            // Skips children without a tab and boards switched off, so a closed group contributes
            // just its header.
            if (!tab || !child.ActiveSelf()) continue;
            // A header is read by its label, a board by its table name, because a board's label
            // carries a leading space and colour markup.
            if (tab->IsHeader())
                shown.push_back(toggle->IsOn() ? "[" + tab->RankName->text + "]" : tab->RankName->text);
            else
                shown.push_back(std::string(toggle->IsOn() ? "  *" : "  ") + tab->rankPo->name);
        }
        return shown;
    }
    // Finds a header by its position among the headers, counted from 0, whatever number the table
    // gives the group: Header(2) is the group of type 3. The counter moves on headers alone, since
    // && stops before seen++ for other children. Null when there are too few headers.
    static host::Toggle* Header(std::size_t group) {
        std::size_t seen = 0;
        host::GameObject& list = *View()->TabLevelParent;
        for (std::size_t i = 0; i < list.ChildCount(); ++i) {
            const RankTab* tab = list.GetChild(i).GetComponent<RankTab>();
            if (tab && tab->IsHeader() && seen++ == group)
                return list.GetChild(i).GetComponent<host::Toggle>();
        }
        return nullptr;
    }
};

TEST_F(RankScreenTest, OpeningListsTheGroupsSelectsTheFirstBoardAndAsksForItsFirstFilter) {
    ASSERT_TRUE(Open());
    RankView& view = *View();
    EXPECT_EQ(view.Titlename->text, "排行榜");
    EXPECT_EQ(TabList(), (std::vector<std::string>{"[个人排行]", "  *等级榜", "  境界榜", "  属性榜",
                                                   "  论剑榜", "伙伴排行", "活动排行", "帮会排行"}));
    // Child 0 is the first group's header, so child 1 is its first board.
    const RankTab* board = view.TabLevelParent->GetChild(1).GetComponent<RankTab>();
    EXPECT_EQ(board->RankName->text, " <color=#17334b>等级榜</color>");
    // Board 1, overall filter as 0, and 1 as the third field. Exactly one request may go out for
    // an opening.
    EXPECT_EQ(Requests(), (std::vector<FilterRankRequestVO>{{1, 0, 1}}));
    EXPECT_EQ(Mediator().NowRankID, 1);
    EXPECT_EQ(view.RankListTitle[0]->text, "排名");
    EXPECT_EQ(view.RankListTitle[4]->text, "战力");
    EXPECT_TRUE(Shown(view.AdditionalInfo1));
    EXPECT_TRUE(Shown(view.AdditionalInfo2));
    EXPECT_FALSE(Shown(view.RankInfoBtn));
    // The navigation notice is the last thing raised, so the first request has already gone out
    // before it.
    EXPECT_EQ(facade->Names().back(), N::OPEN_NAVIGATION);
    // -1 means that no particular board is waiting to be opened.
    EXPECT_EQ(Mediator().checkRankId, -1);

    // Another group, then "OPEN_RANK" while the screen is open: back to the first group, with the
    // same tab list.
    Header(2)->SetIsOn(true);
    // Opening one group closes the one that was open and selects the new group's first board.
    EXPECT_EQ(TabList(), (std::vector<std::string>{"个人排行", "伙伴排行", "[活动排行]", "  *门派挑战",
                                                   "  无尽回廊", "  轻功竞速", "  试炼榜", "帮会排行"}));
    EXPECT_EQ(Requests(), (std::vector<FilterRankRequestVO>{{21, 0, 0}}));
    // The headers' marks turn in 0.3 s: the closed group's upside down.
    Frames(15);
    // The angle is rounded because the turn ends on a floating-point value. Below, the absolute
    // value modulo 360 lets -180 count as 180 and 360 count as 0.
    const auto turn = [](std::size_t group) {
        return std::lround(
            Header(group)->GetGameObject().FindChild("Checkmark")->GetTransform().LocalEulerAngles().z);
    };
    EXPECT_EQ(std::abs(turn(0)) % 360, 180);
    EXPECT_EQ(std::abs(turn(2)) % 360, 0);
    // Kept to show that opening again reuses the tabs; a second set would double the count.
    const std::size_t tabs = view.TabLevelParent->ChildCount();
    ASSERT_TRUE(Open());
    EXPECT_EQ(View(), &view);
    EXPECT_EQ(view.TabLevelParent->ChildCount(), tabs);
    EXPECT_EQ(TabList().front(), "[个人排行]");
    // Board 1 is asked for again although it was asked for at the start, so choosing a board
    // raises a request each time.
    EXPECT_EQ(Requests(), (std::vector<FilterRankRequestVO>{{1, 0, 1}}));

    // The notice comes with the tap itself, while the view may take some frames to go, hence the
    // wait before the null check.
    Tap(view.CloseBtn);
    EXPECT_EQ(facade->Names().back(), N::CLOSE_NAVIGATION);
    Frames(30);
    EXPECT_EQ(View(), nullptr);
}

// The strip of each board's shape; leftovers of a board with more filters stay hidden.
TEST_F(RankScreenTest, TheFilterStripTakesTheShapeOfTheBoard) {
    struct Case {
        const char* what;
        std::int32_t board;
        std::vector<std::string> shown;
        float width;
        FilterRankRequestVO sent;
    };
    // The order matters: the screen stays open through the loop and the seven filters come first,
    // so the smaller boards have toggles left over that must be hidden. The cell width follows the
    // filters in the table, not the visible ones: board 1 shows six toggles at width 70, while the
    // six filters of board 25 get 100.
    const Case cases[] = {
        {"seven filters, the closed career hidden",
         1,
         {"[全部]", "雪山", "唐门", "少林", "峨眉", "五毒"},
         70,
         {1, 0, 1}},
        {"one filter: the middle toggle", 3, {"[全部]"}, 120, {3, 0, 1}},
        {"two filters: the arrows", 11, {"[本服]", "全服"}, 120, {11, 0, 1}},
        {"four filters", 10, {"[生命]", "物理伤害", "法术伤害", "治疗强度"}, 120, {10, 0, 1}},
        {"six filters", 25, {"[雪山]", "唐门", "青城", "少林", "峨眉", "五毒"}, 100, {25, 0, 1}},
        {"a time board sorts ascending", 21, {"[雪山]", "唐门", "青城"}, 120, {21, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Open(N::OPEN_RANKBYRANKID, c.board));
        // Open can return true on the board of the round before, so the board is checked here
        // first.
        EXPECT_EQ(Mediator().rankPo->rankId, c.board);
        EXPECT_EQ(ShownFilters(), c.shown);
        EXPECT_EQ(View()->RankFilterParent->GetComponent<host::GridLayoutGroup>()->CellSize(),
                  glm::vec2(c.width, 42));
        // A single request, for the asked board; an extra one for the default board would fail
        // here.
        EXPECT_EQ(Requests(), (std::vector<FilterRankRequestVO>{c.sent}));
    }
    // With one filter only the toggle at position 1 (a middle one) shows.
    ASSERT_TRUE(Open(N::OPEN_RANKBYRANKID, 3));
    const std::vector<host::Toggle*> strip = Strip();
    ASSERT_EQ(strip.size(), 7u);
    for (std::size_t i = 0; i < strip.size(); ++i) EXPECT_EQ(Shown(strip[i]), i == 1) << i;
}

TEST_F(RankScreenTest, ACareerBoardSendsCareerIdsAndItsOverallFilterAsZero) {
    ASSERT_TRUE(Open());
    ASSERT_EQ(Requests(), (std::vector<FilterRankRequestVO>{{1, 0, 1}}));
    std::vector<host::Toggle*> strip = Strip();
    ASSERT_EQ(strip.size(), 7u);
    // Strip position 2 is the second career row and sends its id, 102. The toggle that goes off at
    // the same time raises nothing, so two switches make two requests.
    strip[2]->SetIsOn(true);  // 唐门, the career at table position 1
    strip[6]->SetIsOn(true);  // 五毒, on the right arrow
    EXPECT_EQ(Requests(), (std::vector<FilterRankRequestVO>{{1, 102, 1}, {1, 106, 1}}));
    // The mediator keeps the filter's position, 6, even though the request carried the career id
    // 106.
    EXPECT_EQ(Mediator().NowRankFilterID, 6);
}

TEST_F(RankScreenTest, TheCorridorOpensOnItsSixthFilterAfterABoardWithMore) {
    ASSERT_TRUE(Open());
    // Drops the request of the plain opening, so the next check sees just what the corridor
    // raised.
    Requests();
    ASSERT_TRUE(Open(N::OPEN_RANKBYID_TITLE, std::vector<std::int32_t>{25, 5}));
    EXPECT_EQ(ShownFilters(), (std::vector<std::string>{"雪山", "唐门", "青城", "少林", "峨眉", "[五毒]"}));
    // The body holds the board and a filter counted from 0, so 5 is the sixth. A board without
    // careers sends that position unchanged.
    EXPECT_EQ(Requests(), (std::vector<FilterRankRequestVO>{{25, 5, 1}}));
    EXPECT_EQ(Mediator().NowRankID, 25);
    EXPECT_EQ(Mediator().NowRankFilterID, 5);
    // The ask is used up once served; if it stayed, a later plain opening would land on this board
    // again.
    EXPECT_FALSE(Mediator().checkTitle);
    EXPECT_EQ(Mediator().checkTitleId, -1);
    // A filter the board lacks: its first.
    ASSERT_TRUE(Open(N::OPEN_RANKBYID_TITLE, std::vector<std::int32_t>{21, 9}));
    // Filter 9 is beyond the three filters of board 21, so the request falls back to filter 0 and
    // the log tells of it.
    EXPECT_EQ(Requests().back(), (FilterRankRequestVO{21, 0, 0}));
    EXPECT_TRUE(Logged("board 21 has no filter 9"));
}

TEST_F(RankScreenTest, AHelpEntryZeroHidesTheHelpOfThatFilterOnly) {
    ASSERT_TRUE(Open());
    RankView& view = *View();
    EXPECT_TRUE(Shown(view.Info));
    Tap(view.Info);
    EXPECT_TRUE(Shown(view.RankInfoBtn));
    // The table's parentheses have become angle brackets and its backslash-n a real line break.
    EXPECT_EQ(view.RankInfoText->text, "等级相同时<color=#ffcc00>先到者</color>在前\n每小时刷新");
    Tap(view.RankInfoBtn);
    EXPECT_FALSE(Shown(view.RankInfoBtn));
    // Filter 1 has the help entry "0", so the help button goes while filter 0 keeps its text.
    Strip()[1]->SetIsOn(true);
    EXPECT_FALSE(Shown(view.Info));

    // The other way round: the help column is "0|text", so filter 0 has none and filter 1 has
    // some. With two filters the outermost toggles are used, which is why the last toggle of the
    // strip stands for filter 1.
    ASSERT_TRUE(Open(N::OPEN_RANKBYRANKID, 11));
    EXPECT_FALSE(Shown(view.Info));
    Strip().back()->SetIsOn(true);
    EXPECT_TRUE(Shown(view.Info));
    // A blank help column and an empty one: no help on any filter.
    for (std::int32_t board : {10, 3}) {
        ASSERT_TRUE(Open(N::OPEN_RANKBYRANKID, board));
        EXPECT_FALSE(Shown(view.Info)) << board;
    }
    // No own-score label: its line is hidden.
    ASSERT_TRUE(Open(N::OPEN_RANKBYRANKID, 10));
    // Board 10 has an empty myScoreDescription. Its line and icon go together, while the line of
    // the own place stays.
    EXPECT_FALSE(Shown(view.AdditionalInfo2));
    EXPECT_FALSE(Shown(view.AdditionalIcon2));
    EXPECT_TRUE(Shown(view.AdditionalInfo1));
}

TEST_F(RankScreenTest, ABoardTheTableLacksOpensNothing) {
    Say(N::OPEN_RANKBYRANKID, std::int32_t{99});
    Say(N::OPEN_RANKBYID_TITLE, std::vector<std::int32_t>{99, 0});
    Say(N::OPEN_RANKBYID_TITLE, std::vector<std::int32_t>{});
    // Gives a wrongly opened screen time to appear before its absence is checked.
    Frames(10);
    EXPECT_EQ(View(), nullptr);
    EXPECT_TRUE(Requests().empty());
    EXPECT_TRUE(Logged("no board 99 in the board table"));
    // A refused board must not stay pending, or the next opening would try it again.
    EXPECT_FALSE(Mediator().checkRank);
}

TEST_F(RankScreenTest, TheLogoutResetForgetsTheSelectionButTheAnswerStays) {
    ASSERT_TRUE(Open(N::OPEN_RANKBYRANKID, 21));
    // Puts an answer into the model directly, so that something is there to outlive the reset.
    Model().updateRankList(rank_test::Answer(21, 0, 3, 60, {rank_test::Row(1, "9001", "剑圣")}));
    DataModelManager::ResetDataModel();
    // Board, table row and tab lists belong to the mediator and are cleared; the answer belongs to
    // the proxy and is kept.
    EXPECT_EQ(Mediator().NowRankID, 0);
    EXPECT_FALSE(Mediator().rankPo.has_value());
    EXPECT_TRUE(Mediator().Tab2RankListByTab1Type.empty());
    EXPECT_EQ(Model().rankVo.rankId, 21);
    ASSERT_EQ(Model().rankVo.rankList.size(), 1u);
}

// Groups not numbered 1, 2, 3 in table order: the asked board's own group still opens.
TEST_F(RankScreenTest, AnAskedBoardOpensInItsGroupWhateverTheGroupsAreNumbered) {
    // Type 7 stands before type 5, so neither the group's number nor its numeric order matches its
    // place in the list. The tables are replaced before the screen first opens.
    WriteTables({{"Rank", R"(<R id="1" type="7" rankId="40" typeName="七" name="甲" subType="全部"/>)"
                          R"(<R id="2" type="7" rankId="41" typeName="七" name="乙" subType="全部"/>)"
                          R"(<R id="3" type="5" rankId="50" typeName="五" name="丙" subType="一|二"/>)"},
                 {"Career", rank_test::Careers()}});
    ASSERT_TRUE(Open(N::OPEN_RANKBYID_TITLE, std::vector<std::int32_t>{50, 1}));
    EXPECT_EQ(TabList(), (std::vector<std::string>{"七", "[五]", "  *丙"}));
    EXPECT_EQ(Requests(), (std::vector<FilterRankRequestVO>{{50, 1, 1}}));
    // Board 41 is the second of its group, so opening the group must not fall back to the group's
    // first board.
    ASSERT_TRUE(Open(N::OPEN_RANKBYRANKID, 41));
    EXPECT_EQ(TabList(), (std::vector<std::string>{"[七]", "  甲", "  *乙", "五"}));
}

}  // namespace
