/*
 * Drives the dungeon info panel from wire bytes to what the player sees. Enter feeds a 20100 entry
 * through the decoder table and steps frames until the panel mediator holds a view, and Statistics
 * supplies the 20102 rows that the battle page's mediator sorts into the grid. The tests then read
 * the view's widgets directly, or the notifications kept in novice. The mediators outlive the
 * panel, so a test that wants a fresh view has to call Close before it enters again. Most clock
 * checks depend on the first tick being taken as the panel opens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "features/dungeons/panels/MainDungeonItem.h"
#include "features/dungeons/panels/MainDungeonItemBattleInfoView.h"
#include "features/dungeons/panels/MainDungeonPanelInfoBattlePanelView.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"
#include "tests/features/dungeons/panels/DungeonPanelsFixture.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/pointer/PointerClickListener.h"

namespace dungeon_panels_test {
namespace {

class InfoPanelTest : public DungeonPanelsTest {
protected:
    void SetUp() override {
        DungeonPanelsTest::SetUp();
        // Dungeon 9001 lists two skills and 9003 has an empty list, which gives the tips test both
        // a filled and an untouched provider.
        WriteTables({{"Dungeon", R"(<Dungeon id="9001" name="山寨" type="1" skillID="801,802"/>)"
                                 R"(<Dungeon id="9003" name="荒村" type="1" skillID=""/>)"},
                     {"NewSkill", R"(<NewSkill id="801" name="横扫" descrip="躲开扇形"/>)"
                                  R"(<NewSkill id="802" name="毒雾" descrip="离开毒圈"/>)"}});
        Listen({N::GANG_WARS_PRELIMINARY_SHOW_OR_HIDE_BUTTON, N::GANG_SEVEN_DAYS_TIME,
                N::UI_MAIN_DUNGEON_PANEL_EXIT_CREATE});
    }

    // Feeds the entry and lets the panel load.
    MainDungeonPanelInfoView& Enter(std::vector<std::uint8_t> entry) {
        // With a panel already open the wait ends at once and the same view is returned, now fed
        // with the new entry. Otherwise up to 30 frames pass while it loads, and one more lets the
        // new view settle.
        Feed(std::move(entry));
        for (int i = 0; i < 30 && !Panel(); ++i) Frame();
        Frame();
        EXPECT_NE(Panel(), nullptr);
        return *Panel();
    }

    // The rows of the grid, top to bottom, as "name damage/hurt/heal" (rows leaving at the end of the
    // frame are passed over).
    std::vector<std::string> Rows() const {
        // A missing grid and a grid without rows both come back as an empty list. Rows waiting to
        // be destroyed are still children until the frame ends, so skipping them lets a test read
        // the grid straight after a feed.
        std::vector<std::string> rows;
        host::GameObject* grid = MainDungeonPanelInfoMediator::Current()->GetGridTran();
        if (!grid) return rows;
        for (std::size_t i = 0; i < grid->ChildCount(); ++i) {
            host::GameObject& child = grid->GetChild(i);
            if (child.IsDestroyRequested()) continue;
            if (auto* row = child.GetComponent<MainDungeonItemBattleInfoView>())
                rows.push_back(row->Describe());
        }
        return rows;
    }

    // Hides and destroys the panel, as the controller does when the player leaves.
    void Close() {
        // The view is destroyed over the following frames, not inside HideUI. Without the two
        // frames Panel() could still return the old view and the next Enter would reuse it.
        UIManager::HideUI(MainDungeonPanelInfoView::kAssetName, true, false);
        Frames(2);
    }

    void Click(host::Button* button) {
        // ASSERT_NE leaves only this helper when it fails, so the calling test carries on without
        // the click.
        ASSERT_NE(button, nullptr);
        // The listener's callback is invoked directly, with no pointer position or raycast, so a
        // button on a closed page can be clicked too.
        PointerClickListener::Get(button->GetGameObject()).onClick(&button->GetGameObject());
    }

    int Heard(const std::string& name) const {
        int count = 0;
        for (const host::Notification& n : novice) count += n.Name() == name;
        return count;
    }

    // The player and two members in the player's team.
    void JoinTeam() {
        // The team's names differ from those in Statistics for the same roles: 501 is "侠客" here
        // and "侠" there. The names in a row therefore tell whether it was seeded from the team or
        // filled by the server's statistics.
        auto team = std::make_shared<TeamSVO>();
        team->ID = 7;
        team->CaptainID = 501;
        for (auto [id, name] : std::vector<std::pair<std::int64_t, std::string>>{
                 {501, "侠客"}, {601, "<b>阿飞</b>"}, {602, "小鱼"}}) {
            auto member = std::make_shared<TeamMemberSVO>();
            member->RoleID = id;
            member->Name = name;
            member->IsSelf = id == 501;
            member->IsCaptain = id == 501;
            team->Members.push_back(member);
        }
        TeamProxy::Current()->OnResponseCreateTeam(team);
    }

    // 20102 (86 4E): int16 count, then per row int64 role, string name, int64 damage, hurt, heal.
    static std::vector<std::uint8_t> Statistics() {
        // Integers are little-endian, so 0xF5, 0x01 is 0x01F5 = 501, and a name's length counts
        // UTF-8 bytes: 3 for the single character "侠". Roles 501 and 602 tie on damage, while hurt
        // (5, 40, 1) and heal (0, 7, 90) have no ties and give one definite order.
        return {0x86, 0x4E, 0x03, 0x00,
                // 501 "侠" damage 30 hurt 5 heal 0
                0xF5, 0x01, 0, 0, 0, 0, 0, 0, 0x03, 0x00, 0xE4, 0xBE, 0xA0, 30, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0,
                0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                // 601 "<b>" damage 10 hurt 40 heal 7
                0x59, 0x02, 0, 0, 0, 0, 0, 0, 0x03, 0x00, '<', 'b', '>', 10, 0, 0, 0, 0, 0, 0, 0, 40, 0, 0, 0,
                0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0,
                // 602 "鱼" damage 30 hurt 1 heal 90
                0x5A, 0x02, 0, 0, 0, 0, 0, 0, 0x03, 0x00, 0xE9, 0xB1, 0xBC, 30, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0,
                0, 0, 0, 0, 0, 90, 0, 0, 0, 0, 0, 0, 0};
    }
};

// 20100 (84 4E) for dungeon 9001 (A9 46) with the time left in milliseconds and status 0.
TEST_F(InfoPanelTest, TheClockCountsWholeSecondsAndShowsNoHours) {
    struct Case {
        std::vector<std::uint8_t> entry;
        const char* first;
        const char* second;
    };
    // Milliseconds are cut to whole seconds and the first tick is taken at once: 59,999 ms gives
    // 59, shown as 00:58. From 3,700 s the first tick leaves 3,699, which is 1 h 1 min 39 s, and
    // with the hour dropped it reads 01:39.
    const Case cases[] = {
        {{0x84, 0x4E, 0xA9, 0x46, 0xDF, 0xD4, 0x03, 0x00}, "00:58", "00:57"},        // 59,999 ms
        {{0x84, 0x4E, 0xA9, 0x46, 0xA0, 0xEA, 0xE1, 0x01, 0x00}, "01:39", "01:38"},  // 3,700 s
    };
    OpenWithHero();
    for (const Case& c : cases) {
        MainDungeonPanelInfoView& panel = Enter(c.entry);
        EXPECT_EQ(panel.Text_Time->text, c.first);
        Seconds(1);
        EXPECT_EQ(panel.Text_Time->text, c.second);
        facade->SendNotification(N::GANG_SEVEN_DAYS_GET_TIME);
        // novice still holds the answer from the previous case, so the loop runs to the end and
        // keeps the last match.
        const host::Notification* asked = nullptr;
        for (const host::Notification& n : novice)
            if (n.Name() == N::GANG_SEVEN_DAYS_TIME) asked = &n;
        ASSERT_NE(asked, nullptr);
        EXPECT_EQ(*asked->BodyAs<std::int32_t>(), panel.curTime) << "the seconds last shown";
        EXPECT_EQ(panel.curTotalTime, panel.curTime) << c.first;
        // Closing here makes the second case start on a new panel instead of restarting the clock
        // of the first.
        Close();
        ASSERT_EQ(Panel(), nullptr);
    }
}

TEST_F(InfoPanelTest, TheClockStaysAtZeroAndRestartsOnAFurtherEntry) {
    OpenWithHero();
    // 2,500 ms: two seconds counted.
    MainDungeonPanelInfoView& panel = Enter({0x84, 0x4E, 0xA9, 0x46, 0xC4, 0x13, 0x00});
    EXPECT_EQ(panel.Text_Time->text, "00:01");
    Seconds(3);
    EXPECT_EQ(panel.Text_Time->text, "00:00");
    EXPECT_EQ(panel.curTotalTime, 0);
    // A further entry while the panel is open: the same view, the clock from the new time, ticking
    // once a second (one tick, not two).
    Feed({0x84, 0x4E, 0xA9, 0x46, 0xDF, 0xD4, 0x03, 0x00});
    Frames(3);
    ASSERT_EQ(Panel(), &panel);
    EXPECT_EQ(panel.Text_Time->text, "00:58");
    // The restarted clock goes from 58 to 56 in two seconds. A timer left over from the first
    // entry would tick as well and bring it to 54.
    Seconds(2);
    EXPECT_EQ(panel.Text_Time->text, "00:56");
}

TEST_F(InfoPanelTest, AFirstEntryDropsTheSeededRowsAndTheNextStatisticsFillThem) {
    // The team has to exist before the entry, because the dungeon's start seeds one zero row per
    // member from it.
    JoinTeam();
    OpenWithHero();
    MainDungeonPanelInfoView& panel = Enter({0x84, 0x4E, 0xA9, 0x46, 0xC0, 0xCF, 0x24, 0x00});
    EXPECT_TRUE(Rows().empty()) << "the zero rows came while the panel was still loading";
    Feed(Statistics());
    // No frame is stepped after the feed, so the rows must be rebuilt while the message is being
    // handled. The order is by damage, highest first, which puts the row with 10 last.
    const std::vector<std::string> filled = Rows();
    ASSERT_EQ(filled.size(), 3u);
    EXPECT_TRUE((filled[0] == "侠 30/5/0" && filled[1] == "鱼 30/1/90") ||
                (filled[0] == "鱼 30/1/90" && filled[1] == "侠 30/5/0"))
        << "equal damage: both listed, in either order";
    EXPECT_EQ(filled[2], "<b> 10/40/7");

    // The panel is already shown when the dungeon starts again: one zero row per member.
    Feed({0x84, 0x4E, 0xA9, 0x46, 0xC0, 0xCF, 0x24, 0x00});
    Frame();
    ASSERT_EQ(Panel(), &panel);
    std::vector<std::string> rows = Rows();
    // The zero rows are equal in every column, so their order means nothing and is sorted away
    // before comparing.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<std::string>{"<b>阿飞</b> 0/0/0", "侠客 0/0/0", "小鱼 0/0/0"}));
}

TEST_F(InfoPanelTest, TheChosenColumnOrdersTheRowsAndSurvivesARebuild) {
    OpenWithHero();
    MainDungeonPanelInfoView& panel = Enter({0x84, 0x4E, 0xA9, 0x46, 0xC0, 0xCF, 0x24, 0x00});
    Feed(Statistics());
    MainDungeonPanelInfoBattlePanelView* page = panel.BattlePanel();
    ASSERT_NE(page, nullptr);
    struct Case {
        host::Button* header;
        MainDungeonPanelInfoBattlePanelMediator::Sort sort;
        std::vector<std::string> rows;
    };
    // Both columns sort from highest to lowest: heal gives 90, 7, 0 and hurt gives 40, 5, 1. The
    // two orders differ, so the second click must really re-sort the rows.
    const Case cases[] = {
        {page->Button_4.Get(),
         MainDungeonPanelInfoBattlePanelMediator::Sort::Heal,
         {"鱼 30/1/90", "<b> 10/40/7", "侠 30/5/0"}},
        {page->Button_3.Get(),
         MainDungeonPanelInfoBattlePanelMediator::Sort::Hurt,
         {"<b> 10/40/7", "侠 30/5/0", "鱼 30/1/90"}},
    };
    for (const Case& c : cases) {
        Click(c.header);
        EXPECT_EQ(MainDungeonPanelInfoBattlePanelMediator::Current()->curSort, c.sort);
        EXPECT_EQ(Rows(), c.rows);
        // The next statistics keep the column.
        Feed(Statistics());
        // This frame removes the replaced rows. GetChild(0) further down does not skip rows being
        // destroyed as Rows() does, so it relies on this step.
        Frame();
        EXPECT_EQ(Rows(), c.rows);
    }
    // The server's names are shown as plain text.
    host::GameObject* grid = MainDungeonPanelInfoMediator::Current()->GetGridTran();
    ASSERT_NE(grid, nullptr);
    const auto* first = grid->GetChild(0).GetComponent<MainDungeonItemBattleInfoView>();
    ASSERT_NE(first, nullptr);
    // The label takes rich text, so the name is escaped before it is set, while Describe reports
    // it raw as "<b>". Unescaped, a player's name could style the row.
    EXPECT_EQ(first->Text_Name->text, host::RichText::Escape("<b>"));
    EXPECT_NE(first->Text_Name->text, "<b>");
    EXPECT_EQ(first->Text_Damage->text, "10");
    EXPECT_EQ(first->Text_Hurt->text, "40");
    EXPECT_EQ(first->Text_Heal->text, "7");
    EXPECT_EQ(first->Image_Icon->sprite.name, "Career_1") << "a role not in the scene counts as clan 1";
}

TEST_F(InfoPanelTest, TheTabsAndTheClockToggleShowOnePageAtATime) {
    OpenWithHero();
    MainDungeonPanelInfoView& panel = Enter({0x84, 0x4E, 0xA9, 0x46, 0xC0, 0xCF, 0x24, 0x00});
    // A page counts as shown or hidden only when alpha, interactable and blocksRaycasts agree. An
    // invisible page that still caught clicks would satisfy neither check.
    const auto shown = [](const host::CanvasGroup* group) {
        return group->alpha == 1 && group->interactable && group->blocksRaycasts;
    };
    const auto hidden = [](const host::CanvasGroup* group) {
        return group->alpha == 0 && !group->interactable && !group->blocksRaycasts;
    };
    EXPECT_TRUE(hidden(panel.Panel_Show)) << "the body starts closed";
    EXPECT_TRUE(shown(panel.Panel_Hide));
    EXPECT_EQ(panel.Image_Arrow->GetTransform().LocalScale().x, -1);
    EXPECT_TRUE(shown(panel.Panel_BattleInfo));

    panel.Toggle_Cheat->SetIsOn(true);
    EXPECT_TRUE(shown(panel.Panel_Cheat));
    EXPECT_TRUE(hidden(panel.Panel_BattleInfo));
    // Opening the body puts the statistics page back even though the tips tab is still on, so
    // afterwards the page on view cannot be told from Toggle_Cheat.
    panel.Toggle_Time->SetIsOn(true);
    EXPECT_TRUE(shown(panel.Panel_Show));
    EXPECT_TRUE(hidden(panel.Panel_Hide));
    EXPECT_EQ(panel.Image_Arrow->GetTransform().LocalScale().x, 1);
    EXPECT_TRUE(shown(panel.Panel_BattleInfo)) << "opening the body shows the statistics";
    EXPECT_TRUE(hidden(panel.Panel_Cheat));
    EXPECT_TRUE(panel.Toggle_Cheat->IsOn()) << "the tab toggles themselves stay";
    // Toggle_Cheat is already on, so it is switching the statistics tab off that brings the tips
    // page back.
    panel.Toggle_BattleInfo->SetIsOn(false);
    EXPECT_TRUE(shown(panel.Panel_Cheat));

    // Half a second after it was made the panel stands in front of its siblings.
    host::GameObject& object = panel.GetGameObject();
    ASSERT_NE(object.Parent(), nullptr);
    // The panel is first sent to the back and a newer sibling is added, so being last after 0.6
    // seconds must come from its own delayed move to the front.
    object.SetAsFirstSibling();
    host::GameObject& later = host::GameObject::Create("LaterScreen", object.Parent());
    Seconds(0.6);
    EXPECT_EQ(object.GetSiblingIndex(), static_cast<int>(object.Parent()->ChildCount()) - 1);
    EXPECT_LT(later.GetSiblingIndex(), object.GetSiblingIndex());
}

TEST_F(InfoPanelTest, TheTipsListHoldsTheDungeonsSkillsInTheirOrder) {
    OpenWithHero();
    MainDungeonPanelInfoView& panel = Enter({0x84, 0x4E, 0xA9, 0x46, 0xC0, 0xCF, 0x24, 0x00});
    DynamicInfinityListRenderer& list = panel.CheatList();
    ASSERT_NE(list.GetDataProvider(), nullptr);
    // The skillID text "801,802" is split at the comma and the ids stay strings, in the table's
    // order.
    ASSERT_EQ(list.GetDataProvider()->size(), 2u);
    EXPECT_EQ(*(*list.GetDataProvider())[0].As<std::string>(), "801");
    EXPECT_EQ(*(*list.GetDataProvider())[1].As<std::string>(), "802");
    Frames(2);
    // The bare list's area shows one row: the first skill, its name in green.
    std::vector<std::string> lines;
    for (DynamicInfinityItem* cell : list.Items())
        if (auto* item = dynamic_cast<MainDungeonItem*>(cell); item && item->DRect())
            lines.push_back(item->text_name->text);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "<color=#01be01>横扫</color>躲开扇形");

    // A dungeon without tips leaves the list as it was, empty on a fresh panel.
    Close();
    // 0xAB, 0x46 is varint 9003, the dungeon with no skills. On the old panel the provider would
    // still hold 801 and 802, hence the Close before it.
    MainDungeonPanelInfoView& bare = Enter({0x84, 0x4E, 0xAB, 0x46, 0xC0, 0xCF, 0x24, 0x00});
    EXPECT_EQ(bare.CheatList().GetDataProvider(), nullptr);
}

TEST_F(InfoPanelTest, ThePanelFollowsTheHudAndKeepsCountingWhileHidden) {
    OpenWithHero();
    MainDungeonPanelInfoView& panel = Enter({0x84, 0x4E, 0xA9, 0x46, 0xC0, 0xCF, 0x24, 0x00});
    // Notifications from the entry are dropped here, so the count of 1 below belongs to this
    // toggle alone.
    novice.clear();
    facade->SendNotification(N::MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK, false);
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
    ASSERT_EQ(Heard(N::GANG_WARS_PRELIMINARY_SHOW_OR_HIDE_BUTTON), 1);
    EXPECT_FALSE(*novice.back().BodyAs<bool>());
    Seconds(2);
    facade->SendNotification(N::MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK, true);
    EXPECT_TRUE(panel.GetGameObject().ActiveSelf());
    EXPECT_TRUE(*novice.back().BodyAs<bool>());
    // 600 s shows 09:59 after the first tick, and the two seconds spent hidden bring it to 09:57.
    // A clock that paused with the inactive object would still read 09:59.
    EXPECT_EQ(panel.Text_Time->text, "09:57") << "the clock ran on while hidden";
}

TEST_F(InfoPanelTest, TheResultTakesTheClockAndTheLeaveButtonAndLeavingAsksFirst) {
    OpenWithHero();
    MainDungeonPanelInfoView& panel = Enter({0x84, 0x4E, 0xA9, 0x46, 0xC0, 0xCF, 0x24, 0x00});
    Click(panel.Button_Quit);
    EXPECT_EQ(Heard(N::UI_MAIN_DUNGEON_PANEL_EXIT_CREATE), 1);
    // The body is opened before the result arrives, to show that the result removes the clock
    // toggle and the leave button but does not close the body.
    panel.Toggle_Time->SetIsOn(true);
    facade->SendNotification(N::CMD_RAID_FINISH_OUT);
    EXPECT_FALSE(panel.Toggle_Time->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel.Panel_Hide->alpha, 0);
    EXPECT_FALSE(panel.Button_Quit->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel.Panel_Show->alpha, 1) << "an open body stays";
}

// No entry is fed, so the mediator is registered but has no view. A request for the time then gets
// no answer at all, rather than a zero.
TEST_F(InfoPanelTest, WithoutAViewEveryNotificationIsIgnored) {
    OpenWithHero();
    for (const char* name : {N::CMD_RAID_FINISH_OUT, N::GANG_SEVEN_DAYS_GET_TIME})
        facade->SendNotification(name);
    facade->SendNotification(N::MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK, false);
    EXPECT_EQ(Heard(N::GANG_SEVEN_DAYS_TIME), 0);
    EXPECT_EQ(Heard(N::GANG_WARS_PRELIMINARY_SHOW_OR_HIDE_BUTTON), 0);
    EXPECT_EQ(MainDungeonPanelInfoMediator::Current()->GetGridTran(), nullptr);
}

}  // namespace
}  // namespace dungeon_panels_test
