// The boss window and the HUD's boss bar on the manual clock, fed by the boss messages' bytes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossScreensFixture.h"
#include "features/dungeons/bosschallenge/ChallengeBossPo.h"
#include "features/dungeons/bosschallenge/FightBossInfo.h"
#include "features/dungeons/bosschallenge/FightBossInfoItem.h"
#include "features/dungeons/bosschallenge/FightBossInfoMediator.h"
#include "features/dungeons/bosschallenge/FightBossMainMediator.h"
#include "support/SceneOutline.h"
#include "ui/list/DynamicInfinityListRenderer.h"

namespace bosschallenge_test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// 9101 with the given hit points (int64) and the guilds 11 "青龙", 12 "白虎" (the player's) and 13
// "玄武", each with the same damage of 100.
Bytes ThreeEqualGuilds(std::uint8_t hpLow, std::uint8_t hpHigh) {
    // The two parameters are the low bytes of the hit points: DC 05 is 220 + 5 * 256 = 1500. Equal
    // damage gives each guild a third of the total, and it leaves the order among the three open,
    // so tests should not rely on which guild comes first.
    return {0xF7, 0x4E, 0x01, 0x00, 0x8D, 0x47, hpLow, hpHigh, 0, 0, 0, 0, 0, 0, 0x03, 0x01, 0x03, 0x00,
            0x0B, 0, 0, 0, 0, 0, 0, 0, 0x06, 0x00, 0xE9, 0x9D, 0x92, 0xE9, 0xBE, 0x99, 0x64, 0, 0, 0, 0, 0, 0, 0,
            0x0C, 0, 0, 0, 0, 0, 0, 0, 0x06, 0x00, 0xE7, 0x99, 0xBD, 0xE8, 0x99, 0x8E, 0x64, 0, 0, 0, 0, 0, 0, 0,
            0x0D, 0, 0, 0, 0, 0, 0, 0, 0x06, 0x00, 0xE7, 0x8E, 0x84, 0xE6, 0xAD, 0xA6, 0x64, 0, 0, 0, 0, 0, 0, 0};
}

class FightBossScreensTest : public BossScreensTest {
protected:
    void SetUp() override {
        BossScreensTest::SetUp();
        // Both screens react only to notifications, so their mediators have to be registered
        // before a test sends one. The dungeon proxy tells the bar which dungeon's report to show.
        capture->RegisterMediator(std::make_unique<FightBossMainMediator>());
        capture->RegisterMediator(std::make_unique<FightBossInfoMediator>());
        capture->RegisterProxy(std::make_unique<MainDungeonProxy>());
    }
    FightBossMainMediator& Window() {
        // The cast result is used without a check, so this works only after SetUp has registered
        // the mediator. Its view is null while the window is closed.
        return *dynamic_cast<FightBossMainMediator*>(capture->RetrieveMediator(FightBossMainMediator::NAME));
    }
    FightBossMainPanel* View() { return Window().View(); }
    void Open() {
        Send(N::OPEN_FIGHTBOSSMAINPANEL);
        ASSERT_NE(View(), nullptr);
    }
    // The HUD's bar as the HUD hands it over, shown as in a boss dungeon.
    FightBossInfo& Bar() {
        // The bar does not open itself. It needs a host object, then the notification that hands
        // it to its mediator, then the one that makes it visible.
        host::GameObject& hud = host::GameObject::Create("MainUIPrefab");
        host::GameObject& child = host::GameObject::Create("FightBossInfo", &hud);
        FightBossInfo& bar = child.AddComponent<FightBossInfo>();
        // A std::any gives its value back only under the exact type it was stored with, so the bar
        // is wrapped as a handle to Component and not to its own class.
        Send(N::INIT_FIGHTBOSSINFO, host::Handle<host::Component>(&bar));
        Send(N::SETFIHGTBOSSINFOVIS, true);
        return bar;
    }
    static std::vector<std::string> Rows(const FightBossInfo& bar) {
        std::vector<std::string> rows;
        // The bar owns a fixed set of row objects and switches off those it does not need, so only
        // active ones count as shown.
        for (const FightBossInfoItem* item : bar.items)
            if (item->GetGameObject().ActiveSelf()) rows.push_back(item->txt_name->text + " " + item->txt_rate->text);
        return rows;
    }
};

// At server level 30 the list holds one boss, and opening selects it without a click. That
// selection sends the request for the reports, so the connection has to stand before the window
// opens.
TEST_F(FightBossScreensTest, TheWindowListsTheBossesOfTheServerLevelAndSelectsTheFirst) {
    GameApp::serverLv(30);
    Connect();
    Open();
    ASSERT_EQ(Window().Entries().size(), 1u);
    EXPECT_EQ(Window().GetSelectData()->Po->name, "赤炎魔");
    EXPECT_TRUE(Window().GetSelectData()->Select);
    EXPECT_EQ(View()->txt_bossName->text, "赤炎魔 30level");
    EXPECT_TRUE(Shown(View()->rewardCells[0]));
    EXPECT_TRUE(Shown(View()->rewardCells[1]));
    // The boss has two rewards; the cells beyond them are hidden, not left empty.
    EXPECT_FALSE(Shown(View()->rewardCells[2]));
    EXPECT_EQ(View()->boss_list->GetDataProvider()->size(), 1u);
    EXPECT_EQ(Requests(20215, 1).size(), 1u) << "selecting asks for the fight reports";
}

// Walks one open window through four states in order: outside the show time, inside without a
// report, inside with a report, killed. The view follows the clock and the model by itself, so
// frames have to pass after each change before the widgets are read.
TEST_F(FightBossScreensTest, TheDetailsFollowTheShowWindowAndTheReport) {
    GameApp::serverLv(60);
    Open();
    FightBossMainPanel& view = *View();
    // Outside every window: the not-refreshed mark and a full bar.
    At(11, 0);
    Frames();
    EXPECT_TRUE(Shown(view.img_notRefreshed));
    EXPECT_FALSE(Shown(view.img_killed));
    EXPECT_FALSE(Shown(view.gb_content));
    EXPECT_EQ(view.txt_hpRate->text, "100%");
    EXPECT_FLOAT_EQ(Width(view.img_hpBar), 164);
    // Inside the 12:00 window without a report: the content group with a full bar.
    At(12, 10);
    Frames();
    EXPECT_FALSE(Shown(view.img_notRefreshed));
    EXPECT_TRUE(Shown(view.gb_content));
    // Without a report the boss counts as unhurt.
    EXPECT_EQ(view.txt_hpRate->text, "100%");
    EXPECT_EQ(view.txt_timeLeft->text, "sysj") << "the key's text holds no place for the time here";
    // 1500 of 3000 hit points left.
    Feed(ThreeEqualGuilds(0xDC, 0x05));
    Frames();
    EXPECT_TRUE(Shown(view.gb_content));
    EXPECT_EQ(view.txt_hpRate->text, "50%");
    // The bar's width follows the share of hit points: 1500 of 3000 is 50%, and half of 164 is 82.
    EXPECT_FLOAT_EQ(Width(view.img_hpBar), 82);
    // Killed.
    Feed(ThreeEqualGuilds(0x00, 0x00));
    Frames();
    // A report with 0 hit points wins over the show time: at 12:10 the window is still running,
    // yet the killed mark replaces the content group.
    EXPECT_TRUE(Shown(view.img_killed));
    EXPECT_FALSE(Shown(view.gb_content));
}

// Server level 60 is needed here, because the second boss has to be in the list before it can be
// selected.
TEST_F(FightBossScreensTest, ABossWithoutMaximumHitPointsShowsABarNearlyEmpty) {
    GameApp::serverLv(60);
    Open();
    Window().SelectData(Window().Entries()[1]);
    // 玄冥 in 9102 (shown from 00:00 for an hour) with 10000 hit points and 100 damage.
    Feed({0xF7, 0x4E, 0x01, 0x00, 0x8E, 0x47, 0x10, 0x27, 0, 0, 0, 0, 0, 0, 0x01, 0x00, 0x01, 0x00,
          0x0B, 0, 0, 0, 0, 0, 0, 0, 0x06, 0x00, 0xE9, 0x9D, 0x92, 0xE9, 0xBE, 0x99, 0x64, 0, 0, 0, 0, 0, 0, 0});
    At(0, 30);
    Frames();
    EXPECT_TRUE(Shown(View()->gb_content));
    EXPECT_EQ(View()->txt_hpRate->text, "0%");
    // Selection is exclusive: choosing the second entry clears the mark that opening the window
    // had set on the first.
    EXPECT_FALSE(Window().Entries()[0]->Select);
    EXPECT_TRUE(Window().Entries()[1]->Select);
}

// The button closes the window only if the model reports that a request went out. The refused try
// comes first, so the same window serves for the accepted one.
TEST_F(FightBossScreensTest, GoingInClosesTheWindowOnlyWhenTheRequestWent) {
    GameApp::serverLv(30);
    Connect();
    Open();
    JoinTeam(false);
    Click(View()->btn_go);
    Frames();
    ASSERT_NE(View(), nullptr) << "a member who is not the captain stays";
    EXPECT_EQ(Tips(), (std::vector<std::string>{"quitteam"}));
    JoinTeam(true);
    Click(View()->btn_go);
    Frames();
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(Requests(20102, 1).back(), (realm::Bytes{0x00, 0x00, 0x00, 0x06, 0x86, 0x4E, 0x8D, 0x23, 0x00, 0x00}));
}

// The notification and the button both lead to a destroyed view, and opening again in between
// builds a new one. Send steps the frames itself, while the click needs them added.
TEST_F(FightBossScreensTest, CloseDestroysTheWindow) {
    GameApp::serverLv(30);
    Open();
    Send(N::CLOSE_FIGHTBOSSMAINPANEL);
    EXPECT_EQ(View(), nullptr);
    Open();
    Click(View()->btn_close);
    Frames();
    EXPECT_EQ(View(), nullptr);
}

// The bar shows rows only once a dungeon is set and its report is there. Folded it lists the top
// guild and the player's own, expanded all three guilds and the own one again.
TEST_F(FightBossScreensTest, TheBarSharesTheDamageAndAddsTheOwnGuild) {
    FightBossInfo& bar = Bar();
    Frames();
    EXPECT_TRUE(Rows(bar).empty()) << "no dungeon";
    MainDungeonProxy::Current()->SetDungeonID(9101);
    Feed(ThreeEqualGuilds(0xDC, 0x05));
    Frames();
    const std::vector<std::string> folded = Rows(bar);
    ASSERT_EQ(folded.size(), 2u) << "the top guild and the own one";
    EXPECT_EQ(folded[1], "白虎 33.33%");
    // The own guild's row is yellow and other guilds' rows are blue. Here each share is 100 / 300,
    // which gives the text 33.33% and a fill of one third.
    EXPECT_EQ(bar.items[1]->img_bar->sprite.name, "yellow");
    EXPECT_EQ(bar.items[0]->img_bar->sprite.name, "blue");
    EXPECT_FLOAT_EQ(bar.items[1]->img_bar->fillAmount, 1.0f / 3);
    EXPECT_EQ(bar.img_expand->sprite.name, "arrow2");
    Click(bar.btn_expand);
    Frames();
    const std::vector<std::string> expanded = Rows(bar);
    ASSERT_EQ(expanded.size(), 4u) << "three guilds and the own one again";
    EXPECT_EQ(expanded[3], "白虎 33.33%");
    EXPECT_EQ(bar.img_expand->sprite.name, "arrow1");
    Send(N::SETFIHGTBOSSINFOVIS, false);
    EXPECT_FALSE(bar.GetGameObject().ActiveSelf());
    // Rows looks at the flag of the row itself, so an empty result means that hiding the bar
    // switched off its rows too, not just their parent.
    EXPECT_TRUE(Rows(bar).empty());
}

// A report without figures replaces the record in the model, but the bar treats it as nothing new
// to draw and leaves its rows, so it does not go blank between two reports.
TEST_F(FightBossScreensTest, TheBarKeepsItsRowsWithoutFigures) {
    FightBossInfo& bar = Bar();
    MainDungeonProxy::Current()->SetDungeonID(9101);
    Feed(ThreeEqualGuilds(0xDC, 0x05));
    Frames();
    ASSERT_EQ(Rows(bar).size(), 2u);
    // The same dungeon with no figures yet keeps what the rows show.
    Feed({0xF7, 0x4E, 0x01, 0x00, 0x8D, 0x47, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0});
    Frames();
    EXPECT_EQ(Rows(bar).size(), 2u);
}

// Without a layout, Bind creates the parts it cannot find. The second call must find those of the
// first; otherwise the outline would list rows or buttons twice.
TEST_F(FightBossScreensTest, TheBarWithoutLayoutBuildsItsRowsEachWithItsPartsThenTheButton) {
    host::GameObject& root = host::GameObject::Create("FightBossInfo");
    FightBossInfo& bar = root.AddComponent<FightBossInfo>();
    bar.Bind();
    bar.Bind();
    EXPECT_EQ(test::Outline(root),
              "FightBossInfo(Items:r(Item1:r(txt_name:Text txt_rate:Text img_bar:Image) "
              "Item2:r(txt_name:Text txt_rate:Text img_bar:Image) Item3:r(txt_name:Text txt_rate:Text "
              "img_bar:Image) Item4:r(txt_name:Text txt_rate:Text img_bar:Image) Item5:r(txt_name:Text "
              "txt_rate:Text img_bar:Image)) btn_expand:Button,Image)");
    for (const FightBossInfoItem* item : bar.items) {
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->Bound());
    }
    // The arrow is the button's own image, so changing its sprite changes the button and no extra
    // child is needed.
    EXPECT_EQ(&bar.img_expand->GetGameObject(), &bar.btn_expand->GetGameObject());
}

// The share is a fraction of 1 and the text keeps two decimals even for whole numbers, so 1 reads
// 100.00%. The half case is 0.12345, which is 12.345% and goes up to 12.35%.
TEST_F(FightBossScreensTest, TheShareTextRoundsHalvesAwayFromZero) {
    struct Case {
        float rate;
        const char* text;
    };
    for (const Case c : {Case{1.0f / 3, "33.33%"}, Case{2.0f / 3, "66.67%"}, Case{1, "100.00%"}, Case{0, "0.00%"},
                         Case{0.12345f, "12.35%"}})
        EXPECT_EQ(FightBossInfoItem::RateText(c.rate), c.text) << c.rate;
}

}  // namespace
}  // namespace bosschallenge_test
