// The main guild window over the guild model: the frame's tabs and the record every tab press asks
// for, the information page with the founding guild's response panel, its count-down and shout,
// quitting, and the welfare page. Requests are read as the loopback realm receives them; answers
// are fed as bytes through the guild decoders on the manual clock.

#include "features/guild/GangViewFixture.h"

namespace {

TEST_F(GangViewTest, OpeningAsksForTheOwnGuildAndEveryTabAsksAgain) {
    Open();
    const std::vector<Bytes> opened = Sent();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], (Bytes{0xF0, 0x55, 0x05, 0x00, 0x00, 0x00})) << "the own guild's record";
    Feed(GuildInfo(Established()));
    EXPECT_EQ(SentIds(), (std::vector<std::int32_t>{22000})) << "the first record selects page 0";
    GangView* view = View();
    EXPECT_TRUE(Shown(view->gb_info) && Shown(view->gb_main));
    EXPECT_FALSE(Shown(view->gb_response));
    for (host::Button* tab : {view->btn_page2, view->btn_page3, view->btn_page4}) EXPECT_TRUE(Shown(tab));
    EXPECT_FALSE(Shown(view->btn_page5)) << "the auction tab waits for its feature";

    struct Case {
        host::Button* tab;
        std::vector<std::int32_t> sent;
        host::CanvasGroup* page;
    };
    const Case cases[] = {
        {view->btn_page2, {22005, 22000}, view->gb_member}, {view->btn_page3, {22000}, view->gb_building},
        {view->btn_page4, {22000}, view->gb_fuli},          {view->btn_page5, {22000}, view->gb_pm},
        {view->btn_page1, {22000}, view->gb_info},
    };
    for (const Case& c : cases) {
        Click(c.tab);
        EXPECT_EQ(SentIds(), c.sent) << "one guild record per tab press";
        for (host::CanvasGroup* page :
             {view->gb_info, view->gb_member, view->gb_building, view->gb_fuli, view->gb_pm})
            EXPECT_EQ(Shown(page), page == c.page);
        EXPECT_EQ(view->pageSelectedList[mediator->curPageIndex]->ActiveSelf(), true);
    }
}

TEST_F(GangViewTest, TheMainPanelShowsTheRecordWithCapsGroupedAmountsAndEscapedTexts) {
    Open();
    Record r = Established();
    Feed(GuildInfo(r));
    GangView* view = View();
    EXPECT_EQ(view->txt_gangName->text, "青云阁");
    EXPECT_TRUE(Shown(view->img_gangCamp_red)) << "the player's camp 2";
    EXPECT_FALSE(Shown(view->img_gangCamp_blue));
    EXPECT_EQ(view->txt_main_gangBoss->text, host::RichText::Escape("帮主"));
    EXPECT_EQ(view->txt_main_memberNum->text, "2/30") << "the listed members against building 2's cap";
    EXPECT_EQ(view->txt_main_gangCapital->text, "500/4,000");
    EXPECT_EQ(view->txt_main_cost->text, "1,000") << "the upkeep of level 1";
    EXPECT_EQ(view->txt_main_zhiWei->text, "帮主");
    EXPECT_EQ(view->txt_main_gangDes->text, "公告");
    EXPECT_TRUE(Shown(view->btn_main_editNotice)) << "the leader holds right 2";
    EXPECT_EQ(view->txt_main_gangLv_prompt->text, "Gang_bhdj：");

    // A plain member without right 2 cannot edit; a record of another guild changes nothing.
    Feed(GuildInfo(Established(10)));
    EXPECT_FALSE(Shown(view->btn_main_editNotice));
    EXPECT_EQ(view->txt_main_zhiWei->text, "帮众");
    NotifyFacade(N::GANG_VIEW_REFRESH_INFO, false);
    EXPECT_EQ(view->txt_main_zhiWei->text, "帮众");
}

TEST_F(GangViewTest, TheChartShowsTodaysGainCapsAtTheScaleAndDrawsZeroWithoutAScale) {
    Open();
    Record r = Established();
    // Monday: index 0 shows today's gain (6); 45 is above the cap 30.
    r.days = {99, 45, 1, 30};
    Feed(GuildInfo(r));
    GangView* view = View();
    struct Case {
        std::size_t day;
        const char* label;
        float barY;
        float labelY;
    };
    const Case cases[] = {{0, "6", 6.0F / 30 * 142 - 103, -12},
                          {1, "30", 142 - 103, -12},
                          {2, "1", 1.0F / 30 * 142 - 103, 14},
                          {3, "30", 142 - 103, -12}};
    for (const Case& c : cases) {
        EXPECT_EQ(view->populartityTextList[c.day]->text, c.label) << c.day;
        EXPECT_FLOAT_EQ(view->populartityList[c.day]->GetTransform().LocalPosition().y, c.barY) << c.day;
        EXPECT_FLOAT_EQ(view->populartityTextList[c.day]->GetTransform().LocalPosition().y, c.labelY)
            << c.day;
    }
    EXPECT_EQ(view->txt_populartityList[6]->text, "Friend_PersonalInfo_Day");

    Tables(false);
    Feed(GuildInfo(r));
    EXPECT_EQ(view->populartityTextList[1]->text, "0") << "no member cap: every value caps at 0";
    EXPECT_FLOAT_EQ(view->populartityList[1]->GetTransform().LocalPosition().y, -103);
    EXPECT_EQ(view->txt_main_memberNum->text, "2/0");
}

TEST_F(GangViewTest, AFoundingGuildShowsItsResponsePanelCountsDownAndClosesAtTheEnd) {
    Open();
    Sent();
    Record r = Founding();
    Feed(GuildInfo(r));
    GangView* view = View();
    EXPECT_TRUE(Shown(view->gb_response));
    EXPECT_FALSE(Shown(view->gb_main));
    for (host::Button* tab : {view->btn_page2, view->btn_page3, view->btn_page4, view->btn_page5})
        EXPECT_FALSE(Shown(tab)) << "a founding guild has only its information page";
    EXPECT_EQ(view->txt_response_num->text, "1/2");
    EXPECT_EQ(view->txt_response_gang_id->text, "Gang_bhbh：5");
    EXPECT_FALSE(Shown(view->btn_response_chat)) << "the founder opened without an id";
    EXPECT_FALSE(Shown(view->btn_response_cancelXiangYing));
    ASSERT_NE(mediator->createTimer(), nullptr);
    // The record's creation second is 1000: the period ended long ago.
    EXPECT_EQ(mediator->curCreateTime, 0);
    EXPECT_EQ(view->txt_response_time->text, "");
    for (int i = 0; i < 59; ++i) Frame(1);
    EXPECT_NE(View(), nullptr);
    Frame(1.01);
    EXPECT_EQ(View(), nullptr) << "the first tick after the period closes the window";
    EXPECT_EQ(mediator->createTimer(), nullptr);
}

TEST_F(GangViewTest, TheResponseCountsDownByTheMinute) {
    GameApp::SetCurrentTime((1000 + 86400 - 3 * 60) * 1000LL);
    Open();
    Feed(GuildInfo(Founding()));
    GangView* view = View();
    EXPECT_EQ(mediator->curCreateTime, 180);
    const std::string three = view->txt_response_time->text;
    for (int i = 0; i < 61; ++i) Frame(1);
    EXPECT_EQ(mediator->curCreateTime, 120);
    EXPECT_NE(view->txt_response_time->text, three);
    EXPECT_NE(View(), nullptr);
}

TEST_F(GangViewTest, AfterTheResponderTheTabsShowAtOnceAndTheMainPanelAtTheNextTabPress) {
    Open();
    Feed(GuildInfo(Founding()));
    GangView* view = View();
    ASSERT_TRUE(Shown(view->gb_response));
    Record done = Established();
    Feed(GuildInfo(done));
    EXPECT_TRUE(Shown(view->btn_page2)) << "tab visibility follows each record";
    EXPECT_TRUE(Shown(view->gb_response)) << "panels are chosen on page selection";
    Click(view->btn_page1);
    EXPECT_TRUE(Shown(view->gb_main));
    EXPECT_FALSE(Shown(view->gb_response));
}

TEST_F(GangViewTest, AFoundingGuildReachingItsCountShowsTheMainPanelOnSelection) {
    Open();
    Record r = Founding();
    r.memberAmount = 2;
    Feed(GuildInfo(r));
    EXPECT_TRUE(Shown(View()->gb_main)) << "valid 0 but memberAmount at the needed count";
    EXPECT_FALSE(Shown(View()->btn_page2)) << "the tabs follow the listed members";
}

TEST_F(GangViewTest, AGuildViewedByIdOffersTheLeaderAndTheWithdrawal) {
    role().guildId = 0;
    Open(8);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0xF0, 0x55, 0x08, 0x00, 0x00, 0x00}}));
    Record r = Founding();
    r.id = 8;
    r.members = {Member{7001, "帮主", 999}};
    Feed(GuildInfo(r));
    GangView* view = View();
    EXPECT_TRUE(Shown(view->btn_response_chat));
    EXPECT_TRUE(Shown(view->btn_response_cancelXiangYing));
    Sent();
    Click(view->btn_response_cancelXiangYing);
    EXPECT_EQ(SentIds(), (std::vector<std::int32_t>{22007}));
    // The model reports a withdrawn response so; the window closes for the guild list.
    NotifyFacade(N::GANG_VIEW_REFRESH_RESPONSE_INFO);
    EXPECT_EQ(View(), nullptr) << "the withdrawal closes the window";
    // The next opening without a body shows the own guild again.
    role().guildId = 5;
    Open();
    EXPECT_EQ(mediator->curGuildId, -1);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0xF0, 0x55, 0x05, 0x00, 0x00, 0x00}}));
}

TEST_F(GangViewTest, TheShoutPostsOnItsChannelKeepsEachTextOnceAndRefusesSensitiveWords) {
    Open();
    Feed(GuildInfo(Founding()));
    GangView* view = View();
    Sent();
    Click(view->btn_response_hanHua);
    EXPECT_TRUE(Shown(view->gb_hanHua));
    view->input_response_hanHua->Type("来");
    EXPECT_EQ(view->txt_response_hanHua->text, "Team_syzs") << "the key has no text in the fixture";
    view->input_response_hanHua->SetText("");
    Click(view->btn_response_shiJie);
    EXPECT_EQ(mediator->hanHuaList, (std::vector<std::string>{"Gang_ddndxy"}))
        << "an empty input shouts the default";
    EXPECT_FALSE(Shown(view->gb_hanHua));
    EXPECT_EQ(SentIds(), (std::vector<std::int32_t>{20000}));
    Click(view->btn_response_hanHua);
    Click(view->btn_response_dangQian);
    EXPECT_EQ(mediator->hanHuaList.size(), 1u) << "the same text is not kept twice";
    EXPECT_EQ(SentIds(), (std::vector<std::int32_t>{20000})) << "but posted again";

    Click(view->btn_response_hanHua);
    view->input_response_hanHua->SetText("坏话连篇");
    Click(view->btn_response_shiJie);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Gang_dbqnsrdwzbhmgzf"}));
    EXPECT_TRUE(Shown(view->gb_hanHua)) << "the panel stays open";
    EXPECT_TRUE(SentIds().empty());
    mediator->OnSelectHanHuaHandler("Gang_ddndxy");
    EXPECT_EQ(view->input_response_hanHua->GetText(), "Gang_ddndxy");
}

TEST_F(GangViewTest, TheLeaderCannotQuitAMemberConfirmsAndTheAnswerClosesTheWindow) {
    Open();
    Feed(GuildInfo(Established()));
    Sent();
    NotifyFacade(N::GANG_VIEW_ON_CLICK_QUIT);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Gang_nbxjbzzrhckytcbh"}));
    EXPECT_EQ(MessageBox::messageBoxView(), nullptr);
    PopTips::ResetForTests();

    Feed(GuildInfo(Established(10)));
    Sent();
    NotifyFacade(N::GANG_VIEW_ON_CLICK_QUIT);
    ASSERT_NE(MessageBox::messageBoxView(), nullptr);
    EXPECT_EQ(MessageBox::messageBoxView()->txtDetailMsg->text, "Gang_sftcbh");
    EXPECT_TRUE(SentIds().empty()) << "nothing before the confirmation";
    Click(MessageBox::messageBoxView()->btnOk);
    EXPECT_TRUE(gang().isSelfQuitGang);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0xF8, 0x55, 0x05, 0x00, 0x00, 0x00}}));
    Feed(Result(22008, 1));
    EXPECT_EQ(View(), nullptr);
}

TEST_F(GangViewTest, QuittingWorksWithTheWindowClosed) {
    gang().QueryGuild(5, true);
    Feed(GuildInfo(Established(10)));
    ASSERT_EQ(View(), nullptr);
    ASSERT_NE(gang().gangVO, nullptr);
    NotifyFacade(N::GANG_VIEW_ON_CLICK_QUIT);
    EXPECT_NE(MessageBox::messageBoxView(), nullptr);
}

TEST_F(GangViewTest, TheFirstJoinRewardShowsUntilClaimedAndTheEscortWaitsForItsCart) {
    Open();
    Feed(GuildInfo(Established()));
    GangView* view = View();
    ASSERT_EQ(view->fuliItemList.size(), GangView::kFuLiEntries);
    EXPECT_EQ(view->fuliItemList[0]->txt_name->text, "帮会红包");
    EXPECT_EQ(view->fuliItemList[1]->Caption()->text, "领取");
    EXPECT_EQ(view->fuliItemList[11]->Caption()->text, "前往");
    EXPECT_FALSE(Shown(view->fuliItemList[11]->btn_open.Get())) << "no escort under way";
    EXPECT_TRUE(Shown(view->fuliItemList[1].Get()));
    EXPECT_TRUE(Shown(view->img_fuli_redPoint) && Shown(view->img_fuli_reward_redPoint));
    // Asked to open again over the open window, it binds its entries anew, not twice.
    Open();
    Feed(GuildInfo(Established()));
    Sent();
    view->fuliItemList[1]->btn_open->onClick.Invoke();
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0xFC, 0x55, 0x05, 0x00, 0x00, 0x00}}));
    EXPECT_NE(View(), nullptr) << "the reward is claimed in place";
    Feed(Result(22012, 1));
    EXPECT_FALSE(Shown(view->fuliItemList[1].Get())) << "gone without reopening";
    EXPECT_FALSE(Shown(view->img_fuli_redPoint) || Shown(view->img_fuli_reward_redPoint));
}

TEST_F(GangViewTest, TheEscortButtonFollowsTheCartAtOpening) {
    seams.Set(GuildSeams::Instance().cashCarrierRunning, [] { return true; });
    Open();
    EXPECT_TRUE(Shown(View()->fuliItemList[11]->btn_open.Get()));
}

TEST_F(GangViewTest, TheMemberTabsRedPointNeedsTheRightsForApplicationsOrLeave) {
    struct Case {
        std::int32_t position;
        bool lit;
    };
    for (const Case c : {Case{999, true}, Case{10, false}}) {
        Open();
        Feed(GuildInfo(Established(c.position)));
        Click(View()->btn_page2);
        Feed(Members(22005, {{7002, "申请人", 0}}));
        ASSERT_FALSE(gang().gangApplyMemberList.empty());
        EXPECT_EQ(Shown(View()->img_member_redPoint), c.lit) << c.position;
        // Without the right the applications button's point keeps what the template gave it.
        if (c.lit) {
            EXPECT_TRUE(Shown(View()->img_member_shenqing_redPoint));
        }
        NotifyFacade(N::GANG_VIEW_CLOSE_GANG_UI);
        ASSERT_EQ(View(), nullptr);
    }
}

TEST_F(GangViewTest, ThePagesTellWhatThePlayerSees) {
    std::vector<std::string> lines;
    host::UserLines::SetSink([&lines](const std::string& line) { lines.push_back(line); });
    Open();
    Feed(GuildInfo(Established()));
    Click(View()->btn_page4);
    host::UserLines::ResetForTests();
    const auto said = [&lines](const std::string& start) {
        for (const std::string& line : lines)
            if (line.rfind(start, 0) == 0) return true;
        return false;
    };
    EXPECT_TRUE(said("on screen: the guild window"));
    EXPECT_TRUE(said("guild: 青云阁 established, level 1, members 2/30"));
    EXPECT_TRUE(said("guild: page information, the main panel"));
    EXPECT_TRUE(said("guild: page welfare, entries 帮会红包 [打开], Gang_scrbfl [领取]"));
}

// Hears the features the welfare page hands over to, and whether the guild window was still open.
class HandOverEar : public host::Mediator {
public:
    HandOverEar(std::vector<std::string> names, const GangViewMediator& window)
        : host::Mediator("HandOverEar"), names_(std::move(names)), window_(window) {}
    std::vector<std::string> ListNotificationInterests() const override { return names_; }
    void HandleNotification(const host::Notification& n) override {
        heard.push_back({n.Name(), window_.viewUI() != nullptr});
    }
    std::vector<std::pair<std::string, bool>> heard;

private:
    std::vector<std::string> names_;
    const GangViewMediator& window_;
};

TEST_F(GangViewTest, WelfareButtonsCloseTheWindowBeforeTheirFeatureOpens) {
    struct Case {
        std::size_t entry;
        std::string heard;
    };
    const Case cases[] = {{0, N::RED_ENVELOPE_UI_OPEN},
                          {2, N::SHOPVIEW_OPEN},
                          {3, N::FACTION_GANG_TASK_VIEW_SHOW},
                          {4, N::FACTION_GANG_PROFIT_VIEW_SHOW},
                          {5, N::GANGLINGZHUVIEW_OPEN}};
    std::vector<std::string> names{N::CLOSE_NAVIGATION};
    for (const Case& c : cases) names.push_back(c.heard);
    capture->RegisterMediator(std::make_unique<HandOverEar>(names, *mediator));
    auto* ear = capture->RetrieveMediator<HandOverEar>("HandOverEar");
    for (const Case& c : cases) {
        Open();
        Feed(GuildInfo(Established()));
        ear->heard.clear();
        View()->fuliItemList[c.entry]->btn_open->onClick.Invoke();
        EXPECT_EQ(View(), nullptr) << c.entry;
        EXPECT_EQ(ear->heard,
                  (std::vector<std::pair<std::string, bool>>{{N::CLOSE_NAVIGATION, true}, {c.heard, false}}))
            << c.entry;
    }
    Open();
    for (std::size_t none = 6; none <= 10; ++none)
        EXPECT_EQ(View()->fuliItemList[none]->btn_open->onClick.ListenerCount(), 0u) << none;
}

}  // namespace
