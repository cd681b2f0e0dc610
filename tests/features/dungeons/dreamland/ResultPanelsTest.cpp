// The pass-layer account in its two forms and the wedding dungeon's end panel, opened as the
// dungeon flow opens them, on the manual clock.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ChallengeFixture.h"
#include "core/bus/Notify.h"
#include "core/records/DungeonAccountData.h"
#include "core/records/ScenePo.h"
#include "features/dungeons/DungeonSeams.h"
#include "role/RoleSeams.h"

namespace dungeons_test {
namespace {

// Drives the pass-layer account and the wedding end panel from outside and reads back their
// widgets. The account opens on a notification carrying a DungeonAccountData and a form, "0" for
// time or "1" for items, while the wedding panel opens on bytes fed as a server answer. Both
// helpers then run the manual clock for 0.1 s, so the view exists before its mediator is asked for
// it. The item-cell seam is replaced for every test, and the ids it receives gather in a list
// shared with the test body. A returned view reference is good only until its panel closes, so
// each reopening takes a new one.
class ResultPanelsTest : public ChallengeTest {
protected:
    void SetUp() override {
        ChallengeTest::SetUp();
        seams.Set(RoleSeams::Instance().UpdateItemCellView2,
                  [this](host::GameObject&, std::int32_t id, std::int32_t, bool) { cells.push_back(id); });
    }
    MainDungeonWuZhengQinAccountView& Account(std::int32_t dungeon, const std::string& award,
                                              std::int32_t time, const char* form) {
        NotifyFacade(N::SHOW_ACTIVITY_PASS_LAYER_VIEW, DungeonAccountData{dungeon, 1, award, time}, form);
        Run(0.1);
        MainDungeonWuZhengQinAccountView* view = Get<MainDungeonWuZhengQinAccountMediator>().View();
        EXPECT_NE(view, nullptr);
        return *view;
    }
    void CloseAccount() {
        NotifyFacade(N::UI_MAIN_DUNGEON_WUZHENGQIN_WIN_ACCOUNT_DESTORY);
        Run(0.1);
    }
    static bool Shown(host::Component* part) { return part->GetGameObject().ActiveSelf(); }
    MainDungeonMarryEndView& Wedding(std::vector<std::uint8_t> bytes) {
        Feed(std::move(bytes));
        Run(0.1);
        MainDungeonMarryEndView* view = Get<MainDungeonMarryEndMediator>().View();
        EXPECT_NE(view, nullptr);
        return *view;
    }
    void InScene(std::int32_t id, std::int32_t type) {
        ScenePo scene;
        scene.id = id;
        scene.type = type;
        SceneController::curScenePo = scene;
    }

    // Item ids in the order their cells were filled. The list only grows, so a test opening
    // several accounts clears it before each one.
    std::vector<std::int32_t> cells;
};

// 125 s splits into 2 minutes and 5 seconds. With an award of two entries, 100014 puts 300 beside
// the first icon, 100002 puts 50 beside the second, and the third icon stays hidden. The time form
// makes no item cells.
TEST_F(ResultPanelsTest, TheTimeFormShowsMinutesSecondsAndTheIconsAmounts) {
    MainDungeonWuZhengQinAccountView& view = Account(9118, "100014|300,100002|50", 125, "0");
    EXPECT_EQ(view.Text_Time->text, "2分5秒");
    EXPECT_FALSE(Shown(view.Text_CountToday));
    EXPECT_FALSE(Shown(view.Text_Count));
    EXPECT_TRUE(Shown(view.Image_AwardIcon_1));
    EXPECT_EQ(view.Text_Value_1->text, "300");
    EXPECT_TRUE(Shown(view.Image_AwardIcon_2));
    EXPECT_EQ(view.Text_Value_2->text, "50");
    EXPECT_FALSE(Shown(view.Image_AwardIcon_3));
    EXPECT_TRUE(Shown(view.TimeCount));
    EXPECT_FALSE(Shown(view.Text_TianGangDiSha));
    EXPECT_EQ(view.AwardItem->GetGameObject().ChildCount(), 0u);
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::CHANGE_NEWTASKPANEL_SHOW_HIDE,
                                                 N::SHOW_ACTIVITY_PASS_LAYER_EXIT_VIEW}));

    CloseAccount();
    EXPECT_EQ(Get<MainDungeonWuZhengQinAccountMediator>().View(), nullptr);
    // Closing has to bring back the task panel, so the last body sent with this notification must
    // be true.
    const auto* shown = LastBody<bool>(N::CHANGE_NEWTASKPANEL_SHOW_HIDE);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(*shown);

    // Whole hours are not shown; a single entry is read as any other.
    MainDungeonWuZhengQinAccountView& again = Account(9118, "100011|80", 3700, "0");
    // 3700 s is 1 h 1 min 40 s, and the hour drops out.
    EXPECT_EQ(again.Text_Time->text, "1分40秒");
    // The id chooses the icon, not the place in the list: 100011 stands alone here and still lands
    // on the third.
    EXPECT_TRUE(Shown(again.Image_AwardIcon_3));
    EXPECT_EQ(again.Text_Value_3->text, "80");
}

// Dungeon 9103 counts the runs of activity 5102 and 9104 those of 5120. An activity without a run
// count leaves the text as it was.
TEST_F(ResultPanelsTest, TodaysCountComesFromTheActivityTheDungeonBelongsTo) {
    std::optional<std::int32_t> ringRuns;
    std::optional<std::int32_t> goldRuns;
    // The lambda holds both counts by reference, so the loop below can change them for each case
    // without setting the seam again.
    seams.Set(DungeonSeams::Instance().activityRunsWhenOpen, [&](std::int32_t id) {
        return id == 5102 ? ringRuns : id == 5120 ? goldRuns : std::nullopt;
    });
    // Only 5120 gets a recommended number here, which supplies the 2 in "1/2". The 20 in "3/20"
    // therefore does not come from this seam.
    seams.Set(DungeonSeams::Instance().activityRecommendTimes,
              [](std::int32_t id) { return id == 5120 ? std::optional<std::int32_t>(2) : std::nullopt; });
    struct Case {
        const char* what;
        std::int32_t dungeon;
        std::optional<std::int32_t> ring, gold;
        std::string count;
    };
    // The last case gives 5120 four runs while 5102 has none. An empty text then shows that 9103
    // does not fall back on the other activity's count.
    const std::vector<Case> cases = {
        {"ring quest open, 3 runs", 9103, 3, std::nullopt, "3/20"},
        {"gold copy open, 1 run of 2", 9104, std::nullopt, 1, "1/2"},
        {"not open: the asset's text", 9103, std::nullopt, 4, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ringRuns = c.ring;
        goldRuns = c.gold;
        MainDungeonWuZhengQinAccountView& view = Account(c.dungeon, "", 60, "0");
        EXPECT_EQ(view.Text_Count->text, c.count);
        CloseAccount();
    }
}

// Cells are made only when the award has several entries, only for entries that are not resources,
// and at most five times. Seven items thus fill cells for 2001 to 2005 and drop the last two,
// while a lone "2001|1" makes none.
TEST_F(ResultPanelsTest, TheItemFormShowsAtMostFiveItemsBesideTheIcons) {
    struct Case {
        const char* what;
        std::string award;
        std::vector<std::int32_t> cells;
    };
    const std::vector<Case> cases = {
        {"experience and two items", "100001|10,2001|1,2002|1", {2001, 2002}},
        {"one item entry: icons only", "2001|1", {}},
        {"seven items: five cells",
         "2001|1,2002|1,2003|1,2004|1,2005|1,2006|1,2007|1",
         {2001, 2002, 2003, 2004, 2005}},
        {"resources make no cell", "100014|5,100002|6,100015|7,100011|8,2003|1", {2003}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Ids from the previous case would otherwise be compared with this one's.
        cells.clear();
        MainDungeonWuZhengQinAccountView& view = Account(9107, c.award, 60, "1");
        EXPECT_EQ(cells, c.cells);
        EXPECT_EQ(view.AwardItem->GetGameObject().ChildCount(), c.cells.size());
        EXPECT_FALSE(Shown(view.TimeCount));
        EXPECT_TRUE(Shown(view.Text_TianGangDiSha));
        CloseAccount();
    }
    // In the item form the first value belongs to the experience, 100001, whereas the time form
    // showed 100014 there.
    MainDungeonWuZhengQinAccountView& view = Account(9107, "100001|10,2001|1,2002|1", 60, "1");
    EXPECT_EQ(view.Text_Value_1->text, "10");
}

// The same login notification is sent twice, with only isInDungeon changed between. The account
// must survive the first, as the player is still in a dungeon, and close on the second.
TEST_F(ResultPanelsTest, ALoginOutsideADungeonClosesTheAccount) {
    Account(9118, "", 10, "0");
    SceneController::isInDungeon = true;
    NotifyFacade(N::ROLE_LOGIN_GAME_SERVER_SUCCESS);
    Run(0.1);
    EXPECT_NE(Get<MainDungeonWuZhengQinAccountMediator>().View(), nullptr);
    SceneController::isInDungeon = false;
    NotifyFacade(N::ROLE_LOGIN_GAME_SERVER_SUCCESS);
    Run(0.1);
    EXPECT_EQ(Get<MainDungeonWuZhengQinAccountMediator>().View(), nullptr);
}

// After the message id come a two-byte length, low byte first, and that many characters of award,
// then one byte each for score and rank. The award's second part, 3, is the amount shown.
TEST_F(ResultPanelsTest, TheWeddingPanelShowsScoreRankAndTheAward) {
    // 23205: "5001|3", 85, 2.
    MainDungeonMarryEndView& view = Wedding({0xA5, 0x5A, 0x06, 0x00, '5', '0', '0', '1', '|', '3', 85, 2});
    EXPECT_EQ(view.txtScore->text, "85");
    EXPECT_EQ(view.txtRank->text, "2");
    EXPECT_EQ(view.Text_Award_Value->text, "3");
    EXPECT_TRUE(Said("score 85, rank 2, award 喜糖 x3"));
    // The title settles, the panel shakes and the end sound follows.
    Run(1.5);
    EXPECT_TRUE(Said("the end effect ui_tongguan under"));

    // A change of scene closes the panel without any button being pressed.
    NotifyFacade(N::ROLE_CHANGE_SCENE, std::int32_t{1001});
    Run(1);
    EXPECT_EQ(Get<MainDungeonMarryEndMediator>().View(), nullptr);
}

// An award is shown only if it splits into an id and an amount. "1|2|3" has three parts and the
// other is empty, so the award text stays untouched. Score and rank follow the string and must
// still be read correctly, whatever its length.
TEST_F(ResultPanelsTest, AWeddingAwardOfAnotherShapeKeepsTheScreensAward) {
    for (const std::vector<std::uint8_t>& bytes :
         {std::vector<std::uint8_t>{0xA5, 0x5A, 0x05, 0x00, '1', '|', '2', '|', '3', 9, 1},
          std::vector<std::uint8_t>{0xA5, 0x5A, 0x00, 0x00, 9, 1}}) {
        MainDungeonMarryEndView& view = Wedding(bytes);
        EXPECT_EQ(view.txtScore->text, "9");
        EXPECT_EQ(view.txtRank->text, "1");
        EXPECT_EQ(view.Text_Award_Value->text, "");
        Tap(view.Button_Close);
        Run(1);
        EXPECT_EQ(Get<MainDungeonMarryEndMediator>().View(), nullptr);
    }
}

// The way out depends on the current scene: 5001 of type 6 sends request 17211, and 1001 of type 1
// goes through the dungeon exit to 20101. In both the panel's closing notification goes out first.
TEST_F(ResultPanelsTest, LeavingTheWeddingAsksTheActivitySceneOrTheDungeon) {
    InScene(5001, 6);
    Tap(Wedding({0xA5, 0x5A, 0x00, 0x00, 9, 1}).Button_Quit);
    // The frame is a four-byte length, high byte first, then the id, low byte first: 0x3B, 0x43 is
    // 0x433B, or 17211. A length of 2 means the request has no body.
    EXPECT_EQ(Requests(17211, 1), (std::vector<realm::Bytes>{{0, 0, 0, 2, 0x3B, 0x43}}));
    EXPECT_EQ(Heard().front(), N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_DESTORY);
    Run(1);

    InScene(1001, 1);
    Tap(Wedding({0xA5, 0x5A, 0x00, 0x00, 9, 1}).Button_Quit);
    // The leaving command's own teardown follows.
    const std::vector<std::string> heard = Heard();
    // Stops the test before the two indexed reads if fewer notifications arrived. Later ones are
    // left unchecked.
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[0], N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_DESTORY);
    EXPECT_EQ(heard[1], N::UI_MAIN_DUNGEON_REQUEST_EXIT);
    EXPECT_EQ(Requests(20101, 1), (std::vector<realm::Bytes>{{0, 0, 0, 2, 0x85, 0x4E}}));
}

}  // namespace
}  // namespace dungeons_test
