// The guild's boss loot auction tab, hosted by the test as the guild window will host it, and the
// record panel, over the auction's bytes and the loopback realm.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "AuctionBytes.h"
#include "BossScreensFixture.h"
#include "features/dungeons/bosschallenge/GuildPMPanel.h"
#include "features/dungeons/bosschallenge/GuildPmItem.h"
#include "features/dungeons/bosschallenge/GuildPmRecordItem.h"
#include "features/dungeons/bosschallenge/GuildPmRecordMediator.h"
#include "ui/dialog/MessageBox.h"
#include "ui/list/DynamicInfinityListRenderer.h"

namespace bosschallenge_test {
namespace {

class GuildAuctionTest : public BossScreensTest {
protected:
    void SetUp() override {
        BossScreensTest::SetUp();
        capture->RegisterMediator(std::make_unique<GuildPmRecordMediator>());
        // Done before a test builds a tab or opens a panel, so that the components are known by
        // then.
        GuildPMPanel::RegisterComponents();
    }
    void TearDown() override {
        // The dialog is reached through static calls and outlives a test that leaves it open, as
        // the buy-out test does, so it is closed while the scene still stands.
        MessageBox::Hide();
        BossScreensTest::TearDown();
    }
    // The tab on a page of the test's own, started by the next frames.
    GuildPMPanel& Tab() {
        host::GameObject& page = host::GameObject::Create("gb_pm");
        GuildPMPanel& tab = page.AddComponent<GuildPMPanel>();
        tab.Bind();
        // The bare page gives the list no size, so its parent gets a fixed one before the frames
        // that start the tab and create the rows.
        tab.pm_list->GetGameObject().Parent()->GetComponent<host::RectTransform>()->SetSizeDelta({640, 600});
        Frames();
        return tab;
    }
    // Finds a row by its entry and not by its position, since the list's items can be inactive or
    // still without data. The check for data has to come before the typed read. Null means that no
    // visible row shows the entry.
    static GuildPmItem* Row(const GuildPMPanel& tab, std::int32_t aucId) {
        for (DynamicInfinityItem* item : tab.pm_list->Items()) {
            auto* row = dynamic_cast<GuildPmItem*>(item);
            if (!row || !row->GetGameObject().ActiveSelf() || row->GetData().IsNone()) continue;
            if (row->GetData<FightBossPmAucSvo>()->AucId == aucId) return row;
        }
        return nullptr;
    }
    static MessageBoxView* Dialog() {
        MessageBoxView* view = MessageBox::messageBoxView();
        // The view object can exist while hidden, so only one that is active together with its
        // parents counts as an open dialog.
        return view && view->GetGameObject().ActiveInHierarchy() ? view : nullptr;
    }
    GuildPmRecordMediator& Records() {
        return *dynamic_cast<GuildPmRecordMediator*>(capture->RetrieveMediator(GuildPmRecordMediator::NAME));
    }
};

// Starting the tab does two things: it requests the entries and clears the red point flag. The
// entry is fed and the connection made before that, so both effects can be seen.
TEST_F(GuildAuctionTest, TheTabAsksForTheEntriesAndTurnsTheRedPointOffUntilTheReset) {
    Feed(Join({{0xA6, 0x1F, 0x01, 0x00}, kOpenNoBid}));
    ASSERT_TRUE(boss->GetPmRedPointEnable());
    Connect();
    GuildPMPanel& tab = Tab();
    EXPECT_EQ(Requests(8102, 1).back(), (realm::Bytes{0x00, 0x00, 0x00, 0x02, 0xA6, 0x1F}));
    EXPECT_FALSE(boss->GetPmRedPointEnable());
    Feed(Join({{0xA6, 0x1F, 0x01, 0x00}, kOpenOwnBid}));
    EXPECT_FALSE(boss->GetPmRedPointEnable());
    EXPECT_TRUE(Shown(tab.pm_list));
    EXPECT_FALSE(Shown(tab.txt_empty));
    // The reset empties the entries and sets the flag again. The point stays dark until the next
    // open entry arrives.
    boss->Reset();
    EXPECT_FALSE(boss->GetPmRedPointEnable()) << "nothing open after the reset";
    Feed(Join({{0xA6, 0x1F, 0x01, 0x00}, kOpenNoBid}));
    EXPECT_TRUE(boss->GetPmRedPointEnable());
}

// The hint depends on open entries only, so a dealt entry alone leaves the list hidden.
TEST_F(GuildAuctionTest, WithoutOpenEntriesTheListHidesAndTheHintShows) {
    Feed(Join({{0xA6, 0x1F, 0x01, 0x00}, kDealtOwn}));
    GuildPMPanel& tab = Tab();
    EXPECT_FALSE(Shown(tab.pm_list));
    EXPECT_TRUE(Shown(tab.txt_empty));
    Feed(Join({{0xA6, 0x1F, 0x01, 0x00}, kOpenNoBid}));
    // The test takes the guild window's place here and calls the refresh itself after the new
    // entry.
    tab.UpdatePmMsg();
    EXPECT_TRUE(Shown(tab.pm_list));
    EXPECT_FALSE(Shown(tab.txt_empty));
}

// At second 1500 both entries are running. The top bidder loses the bid button and gets the
// own-price mark, but can still buy out.
TEST_F(GuildAuctionTest, RowsShowThePricesAndTheTopBidderHasNoBidButton) {
    GameApp::serverSecond = 1500;
    Feed(Join({{0xA6, 0x1F, 0x02, 0x00}, kOpenNoBid, kOpenOwnBid}));
    GuildPMPanel& tab = Tab();
    Frames(10);
    GuildPmItem* open = Row(tab, 1);
    GuildPmItem* own = Row(tab, 2);
    ASSERT_NE(open, nullptr);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(open->txt_curPrice->text, "100");
    EXPECT_EQ(open->txt_maxPrice->text, "500");
    EXPECT_EQ(open->txt_level->text, "40level");
    EXPECT_NE(open->txt_name->text.find("玄铁"), std::string::npos);
    EXPECT_TRUE(Shown(open->btn_bid));
    EXPECT_FALSE(Shown(open->img_myPrice));
    EXPECT_EQ(own->txt_curPrice->text, "150");
    EXPECT_FALSE(Shown(own->btn_bid));
    EXPECT_TRUE(Shown(own->img_myPrice));
    EXPECT_TRUE(Shown(own->btn_buyOut));
    EXPECT_NE(open->txt_time->text, "结算中");
    // Before its start an entry reads as being settled.
    GameApp::serverSecond = 900;
    // The row object stays the same and renews its time text as frames pass, so the pointer taken
    // above is still good to read.
    Frames(10);
    EXPECT_EQ(open->txt_time->text, "结算中");
}

// The amount asked for is 100 + 10 = 110. With 109 ingots the click ends in a tip and no dialog;
// with 110 the dialog opens, and only its confirm callback sends the bid.
TEST_F(GuildAuctionTest, ABidAsksOneStepAboveAndGoesOutOnlyAfterTheDialog) {
    Feed(Join({{0xA6, 0x1F, 0x01, 0x00}, kOpenNoBid}));
    Connect();
    GuildPMPanel& tab = Tab();
    GuildPmItem* row = Row(tab, 1);
    ASSERT_NE(row, nullptr);
    SetGoldIngots(109);
    Click(row->btn_bid);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"COMMERCE_DES08"}));
    EXPECT_EQ(Dialog(), nullptr);
    SetGoldIngots(110);
    Click(row->btn_bid);
    MessageBoxView* box = Dialog();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetGameObject().Parent()->Name(), "Overlay");
    ASSERT_TRUE(box->okOnClick);
    box->okOnClick();
    // Ten bytes follow the length: the message number, entry 1 and the price, where 6E is 110.
    EXPECT_EQ(Requests(8103, 1).back(), (realm::Bytes{0x00, 0x00, 0x00, 0x0A, 0xA7, 0x1F, 0x01, 0x00, 0x00, 0x00,
                                                      0x6E, 0x00, 0x00, 0x00}));
}

// The player already leads this entry with 150, yet the balance is held against the full price of
// 500, not the difference. Exactly 500 is enough.
TEST_F(GuildAuctionTest, TheBuyOutBalanceOpensTheDialogAndOneLessTips) {
    Feed(Join({{0xA6, 0x1F, 0x01, 0x00}, kOpenOwnBid}));
    GuildPMPanel& tab = Tab();
    GuildPmItem* row = Row(tab, 2);
    ASSERT_NE(row, nullptr);
    SetGoldIngots(499);
    Click(row->btn_buyOut);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"COMMERCE_DES08"}));
    EXPECT_EQ(Dialog(), nullptr);
    SetGoldIngots(500);
    Click(row->btn_buyOut);
    EXPECT_NE(Dialog(), nullptr);
}

// The button for all records opens mode 2 and finds both deals; the one for the player's own opens
// mode 1 and finds one. The open entry appears in neither.
TEST_F(GuildAuctionTest, TheRecordButtonsOpenThePanelInTheirModes) {
    Feed(Join({{0xA6, 0x1F, 0x03, 0x00}, kDealtOwn, kDealtOther, kOpenNoBid}));
    GuildPMPanel& tab = Tab();
    Click(tab.btn_allRecord);
    Frames();
    ASSERT_NE(Records().View(), nullptr);
    EXPECT_EQ(Records().EnterMode, 2);
    EXPECT_EQ(Records().View()->record_list->GetDataProvider()->size(), 2u);
    Send(N::CLOSE_GUILDPMRECORDPANEL);
    EXPECT_EQ(Records().View(), nullptr);
    Click(tab.btn_myRecord);
    Frames();
    ASSERT_NE(Records().View(), nullptr);
    EXPECT_EQ(Records().EnterMode, 1);
    EXPECT_EQ(Records().View()->record_list->GetDataProvider()->size(), 1u);
}

// The panel opens even with nothing to list; a deal won by someone else does not count in mode 1.
TEST_F(GuildAuctionTest, ThePlayerWithoutWinsSeesTheEmptyHint) {
    Feed(Join({{0xA6, 0x1F, 0x01, 0x00}, kDealtOther}));
    Send(N::OPEN_GUILDPMRECORDPANEL, std::int32_t{1});
    ASSERT_NE(Records().View(), nullptr);
    EXPECT_FALSE(Shown(Records().View()->record_list));
    EXPECT_TRUE(Shown(Records().View()->txt_empty));
    // A new list while open refills it.
    Feed(Join({{0xA6, 0x1F, 0x01, 0x00}, kDealtOwn}));
    // No frames run between the feed and this check, so the panel refills while the update is
    // being delivered.
    EXPECT_TRUE(Shown(Records().View()->record_list));
    EXPECT_FALSE(Shown(Records().View()->txt_empty));
}

// In the TZ text CST-8 means eight hours ahead of UTC, and it takes effect with tzset. The SetUp
// of the next test puts UTC back.
TEST_F(GuildAuctionTest, RecordRowsReadTheDealInDeviceTimeAndBelowOrAtTheBuyOut) {
    ::setenv("TZ", "CST-8", 1);
    ::tzset();
    Feed(Join({{0xA6, 0x1F, 0x02, 0x00}, kDealtOwn, kDealtOwnNewYear}));
    Send(N::OPEN_GUILDPMRECORDPANEL, std::int32_t{1});
    ASSERT_NE(Records().View(), nullptr);
    Records()
        .View()
        ->record_list->GetGameObject()
        .Parent()
        ->GetComponent<host::RectTransform>()
        ->SetSizeDelta({600, 400});
    Frames(3);
    std::vector<GuildPmRecordItem*> rows;
    for (DynamicInfinityItem* item : Records().View()->record_list->Items())
        if (auto* row = dynamic_cast<GuildPmRecordItem*>(item); row && !row->GetData().IsNone()) rows.push_back(row);
    ASSERT_EQ(rows.size(), 2u);
    // The list's items come in no promised order, so they are sorted by their record index before
    // the rows are compared.
    std::sort(rows.begin(), rows.end(), [](GuildPmRecordItem* a, GuildPmRecordItem* b) {
        return a->GetData<FightBossPmAucSvo>()->Index < b->GetData<FightBossPmAucSvo>()->Index;
    });
    EXPECT_EQ(rows[0]->txt_time->text, "01-01 07:30") << "latest deal first";
    EXPECT_EQ(rows[0]->txt_cost->text, "300");
    // The state text tells a deal below the buy-out price, here 300, from one that reached it at
    // 500. The background changes with the row's index.
    EXPECT_EQ(rows[0]->txt_state->text, "jpjcj");
    EXPECT_EQ(rows[0]->img_bg->sprite.name, "img_sliced_0");
    EXPECT_EQ(rows[1]->txt_cost->text, "500");
    EXPECT_EQ(rows[1]->txt_state->text, "ykjcj");
    EXPECT_EQ(rows[1]->img_bg->sprite.name, "img_sliced_2");
    // Second 31534200 is 364 days and 84600 seconds, so 23:30 UTC on 31 December 1970. Eight hours
    // later it is 07:30 on 1 January, so the day, month and year all change with the time zone.
    EXPECT_EQ(GuildPmRecordItem::DealTimeText(31534200), "01-01 07:30");
}

}  // namespace
}  // namespace bosschallenge_test
