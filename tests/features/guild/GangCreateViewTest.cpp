// The guild list window on the manual clock: its pages, the founding rows, the search and sort
// rules, the refusals of the create page in their order and the requests as a server on
// 127.0.0.1 receives them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/friends/FocusParameter.h"
#include "features/guild/GangWindowFixture.h"
#include "ui/screen/TapReach.h"

namespace {

using GangCreateViewTest = GangWindowTest;

// The create window never opens for a guild member. The request turns into a single notification
// for the guild window, and that one has no body.
TEST_F(GangCreateViewTest, APlayerInAGuildIsSentToTheGuildWindow) {
    role().guildId = 5;
    Send(N::GANG_VIEW_OPEN_CREATE_UI);
    EXPECT_EQ(view(), nullptr);
    ASSERT_EQ(capture->Heard().size(), 1u);
    EXPECT_EQ(capture->Heard()[0].Name(), N::GANG_VIEW_OPEN_GANG_UI);
    EXPECT_FALSE(capture->Heard()[0].Body().has_value());
}

// The window's controls take a tap at their centre: the search field is not under its find
// button, nor the join buttons under each other.
TEST_F(GangCreateViewTest, ATapReachesEveryControl) {
    OpenCreate();
    EXPECT_EQ(test::UnreachableWidgets(view()->GetGameObject()), std::vector<std::string>{});
}

TEST_F(GangCreateViewTest, OpeningSplitsTheListAndDrawsTheRows) {
    OpenCreate();
    // The window announces itself and asks for the guild list at once; the rows appear only when
    // ListArrives supplies the answer.
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{N::START_DO_NOVICE, N::OPEN_NAVIGATION}));
    const std::vector<Bytes> query = Sent();
    ASSERT_EQ(query.size(), 1u);
    EXPECT_EQ(IdOf(query[0]), 22002);
    EXPECT_TRUE(Shown(view()->btn_page3));
    EXPECT_EQ(mediator().curPageIndex, GangCreateViewMediator::Join);
    EXPECT_EQ(mediator().createNeedPlayerNum, 2);
    EXPECT_EQ(view()->txt_create_money->text, "300");
    // The third argument of Entry separates established guilds (1) from founding ones (0), which
    // decides the scroll an entry lands in: 11 and 14 go to the join page, 12 to the founding
    // page.
    GangSimpleVO fourth = Entry(14, "天下<b>会</b>", 1, 12);
    fourth.building2Lv = 3;
    ListArrives({Entry(11, "青龙堂", 1, 12), Entry(12, "新帮", 0, 1, 2), fourth});
    EXPECT_EQ(Bound(view()->join_scroll), (std::vector<std::int32_t>{11, 14}));
    EXPECT_EQ(Bound(view()->response_scroll), (std::vector<std::int32_t>{12}));
    // The first established guild is selected and its record asked for.
    ASSERT_TRUE(mediator().curJoinSimpleVO);
    EXPECT_EQ(mediator().curJoinSimpleVO->id, 11);
    // Only the record request is left here, because Sent was already read above. The id is
    // little-endian, 0x55F0 being 22000, followed by guild 11 in four bytes.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0xF0, 0x55, 11, 0, 0, 0}}));
    // The scrolls are bound at once, but the cells are looked up after the frames have run.
    Frames();
    GangJoinInfo* first = CellOf<GangJoinInfo>(view()->join_scroll, 11);
    GangJoinInfo* capped = CellOf<GangJoinInfo>(view()->join_scroll, 14);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(capped, nullptr);
    // The cap is the entry of building 2's level; a level beyond the entries caps at 0.
    EXPECT_EQ(first->txt_num->text, "12/30");
    EXPECT_EQ(capped->txt_num->text, "12/0");
    // The angle brackets become full-width ones, so tags in a guild's name are shown as text and
    // not applied as markup.
    EXPECT_EQ(capped->txt_name->text, "天下＜b＞会＜/b＞");
    EXPECT_TRUE(Shown(first->img_selected));
    EXPECT_TRUE(Shown(first->img_campBlue));
    // The founding page: created 23 h 30 min ago, 30 minutes are left.
    Click(view()->btn_page2);
    Frames();
    GangResponseInfo* founding = CellOf<GangResponseInfo>(view()->response_scroll, 12);
    ASSERT_NE(founding, nullptr);
    EXPECT_EQ(founding->txt_time->text, "30Gang_Minute");
    EXPECT_TRUE(Shown(founding->img_campRed));
    EXPECT_TRUE(Shown(view()->gb_responseGang));
    EXPECT_FALSE(Shown(view()->gb_joinGang));
}

TEST_F(GangCreateViewTest, TheFoundingTimeLeft) {
    struct Case {
        double age;
        const char* shown;
    };
    // A founding lasts 86400 seconds. An age of 84600 leaves 1800, shown as 30 minutes; age 0
    // leaves 24 hours, and the zero minutes are omitted. An age of 75630 leaves 10770 seconds,
    // which is 2 hours 59 minutes with the odd 30 seconds cut off. Less than a minute, nothing or
    // a negative rest gives an empty text.
    for (const Case& c :
         {Case{84600, "30Gang_Minute"}, Case{0, "24Gang_Hour"}, Case{86400 - 59, ""}, Case{86400, ""},
          Case{90000, ""}, Case{3600 * 21 + 30, "2Gang_Hour59Gang_Minute"}}) {
        EXPECT_EQ(GangResponseInfo::TimeLeft(static_cast<std::int32_t>(kNow - c.age), kNow), c.shown)
            << c.age;
    }
}

TEST_F(GangCreateViewTest, CreateRefusalsComeInTheirOrder) {
    OpenCreate();
    // Takes the requests made by opening out of the way, so that the check after the loop sees
    // only what the refused presses sent.
    Sent();
    Click(view()->btn_page3);
    EXPECT_FALSE(Shown(view()->gb_gangInfo));
    struct Case {
        const char* name;
        const char* declaration;
        std::int32_t camp;
        std::int32_t level;
        std::int32_t gold;
        const char* tip;
    };
    // Each row spoils one value and keeps the others acceptable, so its tip can be traced to that
    // value. The two length rows have two and eight characters; three and seven are accepted
    // further down. One ingot short of the 300 is already too few.
    const Case cases[] = {
        {"青云阁", "宣言", 0, 20, 500, "Gang_qxjrzy"},
        {"青云阁", "宣言", 1, 15, 500, "Gang_cjbpxydsj"},
        {"", "宣言", 1, 20, 500, "Gang_qsrbhmz"},
        {"Qing", "宣言", 1, 20, 500, "Gang_bpmzznszw"},
        {"青云", "宣言", 1, 20, 500, "Gang_bhmzbfhgf"},
        {"青云阁青云阁青云", "宣言", 1, 20, 500, "Gang_bhmzbfhgf"},
        {"青云阁", "", 1, 20, 500, "Gang_qsrbhxy"},
        {"青云阁", "宣言", 1, 20, 299, "COMMERCE_DES08"},
    };
    for (const Case& c : cases) {
        // Tips pile up across presses, so they are cleared to leave exactly this case's tip.
        PopTips::ResetForTests();
        role().camp = c.camp;
        role().level = c.level;
        ResourcePointProxy::Current()->SetNumById(GangCreateViewMediator::kGoldIngots, c.gold, c.gold);
        view()->input_create_name->SetText(c.name);
        view()->input_create_xuanyan->SetText(c.declaration);
        Click(view()->btn_create);
        EXPECT_EQ(Tips(), (std::vector<std::string>{c.tip})) << c.name << " " << c.declaration;
    }
    EXPECT_TRUE(Sent().empty());
    // Seven characters pass; the request carries the two texts.
    PopTips::ResetForTests();
    // Exactly 300 ingots are enough, and the first press does not deduct them here: the second
    // press goes out with the same amount.
    ResourcePointProxy::Current()->SetNumById(GangCreateViewMediator::kGoldIngots, 300, 300);
    view()->input_create_name->SetText("青云阁青云阁青");
    view()->input_create_xuanyan->SetText("宣言");
    Click(view()->btn_create);
    EXPECT_TRUE(Tips().empty());
    view()->input_create_name->SetText("青云阁");
    Click(view()->btn_create);
    const std::vector<Bytes> sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    // The request id 0x55F3 is 22003. Each text is preceded by its length in bytes, not
    // characters, as two little-endian bytes: three characters of three UTF-8 bytes make 9, two
    // make 6.
    EXPECT_EQ(sent[1], (Bytes{0xF3, 0x55, 0x09, 0x00, 0xE9, 0x9D, 0x92, 0xE4, 0xBA, 0x91, 0xE9,
                              0x98, 0x81, 0x06, 0x00, 0xE5, 0xAE, 0xA3, 0xE8, 0xA8, 0x80}));
    // The window waits for the answer with the texts kept.
    EXPECT_NE(view(), nullptr);
    EXPECT_EQ(view()->input_create_name->GetText(), "青云阁");
}

TEST_F(GangCreateViewTest, TheCostIsRedWhenTheIngotsFallShortAtOpening) {
    ResourcePointProxy::Current()->SetNumById(GangCreateViewMediator::kGoldIngots, 299, 299);
    OpenCreate();
    EXPECT_EQ(view()->txt_create_money->text, "<color=#FF0000>300</color>");
    // The colour is decided at opening. Having enough ingots later does not redraw the text while
    // the window stays open.
    ResourcePointProxy::Current()->SetNumById(GangCreateViewMediator::kGoldIngots, 500, 500);
    Frames();
    EXPECT_EQ(view()->txt_create_money->text, "<color=#FF0000>300</color>");
}

TEST_F(GangCreateViewTest, SearchRules) {
    OpenCreate();
    // Guild 77 is still founding, so it belongs to the other page, and its name shares the first
    // two characters with guild 123 to show that a search keeps to its page.
    ListArrives({Entry(123, "青龙堂", 1, 3), Entry(1234, "白虎堂", 1, 3), Entry(77, "青龙会", 0, 1)});
    Sent();
    struct Case {
        const char* text;
        std::vector<std::string> tips;
        std::vector<std::int32_t> shown;  // the join list afterwards; empty: unchanged
    };
    // A text of digits is taken as an id and must match whole, so 123 does not bring up 1234. A
    // number too large for an id gets the same tip as an id that is not found. Other texts match
    // any part of a name. The last row finds 1234 although the row before had narrowed the list to
    // 123, so a search starts from the full list and not from the one shown.
    const Case cases[] = {
        {"", {"Gang_qsrbhmzhbh"}, {}},
        {"12ab", {"Gang_bhbhznssz"}, {}},
        {"ab12", {"Gang_bhmzznszw，Gang_bhbhznssz"}, {}},
        {"青龙1", {"Gang_bhmzznszw"}, {}},
        {"99999999999", {"Gang_myczdxgdbh"}, {}},
        {"77", {"Gang_myczdxgdbh"}, {}},
        {"123", {}, {123}},
        {"青龙", {}, {123}},
        {"堂", {}, {123, 1234}},
    };
    for (const Case& c : cases) {
        PopTips::ResetForTests();
        view()->input_info_find->SetText(c.text);
        Click(view()->btn_info_find);
        EXPECT_EQ(Tips(), c.tips) << c.text;
        if (!c.shown.empty()) {
            EXPECT_EQ(Bound(view()->join_scroll), c.shown) << c.text;
        }
    }
    // A tab press restores the model's order.
    Click(view()->btn_page1);
    EXPECT_FALSE(mediator().isFind);
    EXPECT_EQ(Bound(view()->join_scroll), (std::vector<std::int32_t>{123, 1234}));
    // On the founding page only founding guilds are found.
    Click(view()->btn_page2);
    view()->input_info_find->SetText("青龙");
    Click(view()->btn_info_find);
    EXPECT_EQ(Bound(view()->response_scroll), (std::vector<std::int32_t>{77}));
}

TEST_F(GangCreateViewTest, SortsFlipTheirDirectionAndShareItAcrossPages) {
    OpenCreate();
    ListArrives({Entry(11, "b", 1, 5), Entry(12, "a", 1, 9), Entry(13, "c", 1, 1), Entry(21, "x", 0, 1),
                 Entry(22, "y", 0, 2)});
    // The first press sorts downwards: 9, 5 and 1 members give 12, 11, 13. The second press
    // reverses that.
    Click(view()->btn_join_sort_num);
    EXPECT_EQ(Bound(view()->join_scroll), (std::vector<std::int32_t>{12, 11, 13}));
    EXPECT_TRUE(Shown(view()->img_join_sort_num_down));
    EXPECT_FALSE(Shown(view()->img_join_sort_num_up));
    Click(view()->btn_join_sort_num);
    EXPECT_EQ(Bound(view()->join_scroll), (std::vector<std::int32_t>{13, 11, 12}));
    EXPECT_TRUE(Shown(view()->img_join_sort_num_up));
    // Names downwards are c, b, a, which gives the order already on screen; the arrows are what
    // show that the sort key has changed.
    Click(view()->btn_join_sort_name);
    EXPECT_EQ(Bound(view()->join_scroll), (std::vector<std::int32_t>{13, 11, 12}));
    EXPECT_FALSE(Shown(view()->img_join_sort_num_up));
    EXPECT_TRUE(Shown(view()->img_join_sort_name_down));
    // The founding page's name sort goes on from the join page's direction: ascending. The tab
    // press in between restored the lists and the directions.
    Click(view()->btn_page2);
    EXPECT_FALSE(Shown(view()->img_join_sort_name_down));
    // This press uses up the descending turn although the founding page is open. The founding sort
    // that follows is therefore ascending, 21 before 22; with a direction of its own it would
    // start with 22.
    Click(view()->btn_join_sort_name);
    Click(view()->btn_response_sort_name);
    EXPECT_EQ(Bound(view()->response_scroll), (std::vector<std::int32_t>{21, 22}));
    EXPECT_TRUE(Shown(view()->img_response_sort_name_up));
}

TEST_F(GangCreateViewTest, ARespondedPlayerIsHandedToThatGuildUnlessOpenedFromIt) {
    OpenCreate();
    capture->ClearHeard();
    GangSimpleVO responded = Entry(21, "新帮", 0, 1);
    // This mark says the player has responded to guild 21, and the arriving list alone is enough
    // to close the window and open the guild's.
    responded.inResponse = 1;
    ListArrives({Entry(11, "青龙堂", 1, 3), responded});
    EXPECT_EQ(view(), nullptr);
    ASSERT_EQ(HeardNames(), (std::vector<std::string>{N::GANG_VIEW_OPEN_GANG_UI, N::CLOSE_NAVIGATION,
                                                      N::CLOSE_NAVIGATION}));
    // Opened from that guild's own window the lists stay; the other founding guilds' respond
    // buttons show but do not act.
    gang().gangInfoList.push_back(std::make_shared<GangSimpleVO>(Entry(22, "别帮", 0, 1)));
    // The body true says the window was opened from the guild's own window. The create page is not
    // offered then, and announcing the list again no longer hands the player over.
    Send(N::GANG_VIEW_OPEN_GANG_LIST_UI, true);
    ASSERT_NE(view(), nullptr);
    EXPECT_FALSE(Shown(view()->btn_page3));
    gang().ResponseGangSimpleInfo();
    Frames();
    EXPECT_NE(view(), nullptr);
    Click(view()->btn_page2);
    // The guild the player responded to is selected on the founding page, so the button offered is
    // the one to cancel.
    EXPECT_EQ(mediator().curResponseSimpleVO->id, 21);
    EXPECT_TRUE(Shown(view()->btn_cancelResponse));
    EXPECT_FALSE(Shown(view()->btn_response));
    mediator().SelectEntry(gang().gangInfoList[2]);
    // The refresh redraws the buttons for the newly selected guild 22.
    Send(N::GANG_VIEW_REFRESH_INFO, false);
    EXPECT_TRUE(Shown(view()->btn_response));
    EXPECT_FALSE(view()->btn_response->interactable);
    EXPECT_FALSE(mediator().isResponseState);
}

TEST_F(GangCreateViewTest, OneKeyApplyWaitsFiveMinutesAndAReopening) {
    OpenCreate();
    ListArrives({Entry(11, "青龙堂", 1, 3)});
    Sent();
    // The first press sends the request and disables the button, so the second sends nothing. The
    // request is the bare id, 0x5600 or 22016, without a body.
    Click(view()->btn_oneKeyJoin);
    Click(view()->btn_oneKeyJoin);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x00, 0x56}}));
    EXPECT_FALSE(view()->btn_oneKeyJoin->interactable);
    Click(view()->btn_close);
    // The wait outlives the window: at 299 seconds a reopened window still has the button
    // disabled, at 300 it is enabled. Each step reopens the window because the button is set on
    // opening.
    GameApp::serverSecond = kNow + 299;
    OpenCreate();
    EXPECT_FALSE(view()->btn_oneKeyJoin->interactable);
    Click(view()->btn_close);
    GameApp::serverSecond = kNow + 300;
    OpenCreate();
    EXPECT_TRUE(view()->btn_oneKeyJoin->interactable);
}

TEST_F(GangCreateViewTest, AnnouncedMembershipClosesTheWindowAndOpensTheGuild) {
    OpenCreate();
    // Drops the notifications from opening, so that the list below holds only what the
    // announcement caused.
    capture->ClearHeard();
    gang().isCreateGang = true;
    Send(N::GANG_VIEW_CREATE_SUCCESSED);
    EXPECT_EQ(view(), nullptr);
    EXPECT_EQ(mediator().curPageIndex, GangCreateViewMediator::Closed);
    // Here the window closes before the guild window is asked for, while a player who has already
    // responded gets the opposite order.
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{N::CLOSE_NAVIGATION, N::CLOSE_NAVIGATION,
                                                      N::GANG_VIEW_OPEN_GANG_UI}));
}

TEST_F(GangCreateViewTest, TheDetailsShowTheRecordEscapedAndContactTheLeader) {
    OpenCreate();
    ListArrives({Entry(11, "青龙堂", 1, 3)});
    GangVO record;
    record.id = 11;
    record.name = "青龙堂";
    record.declaration = "<color=red>来</color>";
    record.leaderRoleId = 7001;
    record.leaderName = "帮主";
    // The model gets its own copy, so the edits to record below do not reach the panel through the
    // shared pointer.
    gang().otherGangVO = std::make_shared<GangVO>(record);
    Send(N::GANG_VIEW_REFRESH_INFO, false);
    EXPECT_EQ(view()->txt_info_xuanYan->text, "＜color=red＞来＜/color＞");
    EXPECT_TRUE(Shown(view()->btn_info_chat));
    // A record of the own guild leaves the panel.
    record.id = 5;
    record.declaration = "别的";
    gang().otherGangVO = std::make_shared<GangVO>(record);
    // The body true marks the player's own guild; the panel keeps the declaration of guild 11.
    Send(N::GANG_VIEW_REFRESH_INFO, true);
    EXPECT_EQ(view()->txt_info_xuanYan->text, "＜color=red＞来＜/color＞");
    capture->ClearHeard();
    Click(view()->btn_info_chat);
    EXPECT_EQ(view(), nullptr);
    ASSERT_FALSE(capture->Heard().empty());
    // The window is already closed at this point. The last notification carries the leader's role
    // id, taken from the record, so the chat opens on that player.
    const FocusParameter* focus = capture->Heard().back().BodyAs<FocusParameter>();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->m_roleId, 7001);
    EXPECT_EQ(focus->m_tab, 0);
}

}  // namespace
