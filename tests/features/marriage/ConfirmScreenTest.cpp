// The wedding confirmation screen on the manual clock against the realm's game server on the
// loopback: the application's refusals in order and its bytes, the panels walked on the relayed
// answers with the certificate's count-down, the captain-only controls, a refusal closing the
// screen, and the guest lists of step 5 with what they send.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/friends/friend/FriendFunctionProxy.h"
#include "features/guild/model/GangProxy.h"
#include "features/marriage/MarryLine.h"
#include "features/marriage/MarryProxy.h"
#include "features/marriage/confirm/MarryConfirmMediator.h"
#include "features/marriage/confirm/MarryConfirmPanels.h"
#include "features/marriage/confirm/MarryConfirmProxy.h"
#include "features/marriage/confirm/MarryConfirmView.h"
#include "features/marriage/tab/MarryPeopleCellTemplateView.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"
#include "host/widgets/RichText.h"
#include "tests/features/marriage/ParadeFixture.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"

namespace {

using realm::Bytes;

constexpr std::int64_t kPartner = 7001;

// The server's side is played by calling the proxy's receive method, while what the client sends
// is read as whole frames from the loopback connection.
class ConfirmScreenTest : public ParadeFixture {
protected:
    void SetUp() override {
        ParadeFixture::SetUp();
        // The values of row 190 are split at the bars. The third, 52000, is the copper an
        // application needs: the refusal test stays one below it with 51999 and then meets it
        // exactly.
        std::string rows =
            R"(<R id="190" param="30|99|52000|100000|0|201020|30|10|45|10|100|0|10|1980|30|60|100|1800|300|104013|104014"/>)";
        for (int id = 1000; id < 1201; ++id) rows += "<R id=\"" + std::to_string(id) + "\" param=\"0\"/>";
        rows += R"(<R id="7" param="一；二；三；四|甲；乙；丙；丁"/>)";
        WriteTables({{"SystemParam", Records(rows)}});
        host::TweenManager::ResetForTests();
        host::Resources::ResetForTests();
        host::Resources::Instance().SetRoot(std::string(CLIENT_FIXTURE_DIR) + "/ui");
        // The screen stack, the tweens and the resources are static, so they are reset before
        // anything is built; the root must stand before the mediator has a panel to open. TearDown
        // clears the same three before the base goes.
        UIManager::ResetForTests();
        UIRoot::Build();
        capture->RegisterProxy(std::make_unique<MarryProxy>());
        capture->RegisterProxy(std::make_unique<MarryConfirmProxy>());
        capture->RegisterProxy(std::make_unique<FriendFunctionProxy>());
        capture->RegisterProxy(std::make_unique<GangProxy>());
        capture->RegisterMediator(std::make_unique<MarryConfirmMediator>());
        // The hero passes the checks by default: level 40, with 60000 copper set below against the
        // 52000 needed. A test of a refusal has to break one of these on purpose.
        RoleBaseInfoVO& self = RoleInfoProxy::Current()->roleBaseInfo();
        self.level = 40;
        self.gender = 1;
        self.clan = 1;
        ResourcePointProxy::Current()->SetNumById(100002, 60000, 60000);
        // The scene's controller drives the timers of the count-downs.
        EnterScene(1001);
    }
    void TearDown() override {
        UIManager::ResetForTests();
        host::TweenManager::ResetForTests();
        host::Resources::ResetForTests();
        ParadeFixture::TearDown();
    }
    void Frames(double seconds) {
        // The half rounds to the nearest frame, as 0.2 times 30 could otherwise come out just
        // under 6 and lose one. The clock moves before each step, so the step sees the new time.
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) {
            clock_.Advance(1.0 / 30);
            engine_.Step();
        }
    }
    static TeamProxy::Member Member(std::int64_t id, bool self, bool captain, std::int32_t level,
                                    std::int32_t gender, std::int32_t camp = 0) {
        // Self and partner differ in more than the flag: the name and the clan are chosen by it
        // too. The captain's flag is given apart, so a team without a captain, or with two, can be
        // built.
        auto m = std::make_shared<TeamMemberSVO>();
        m->RoleID = id;
        m->Name = self ? "我" : "红袖";
        m->IsSelf = self;
        m->IsCaptain = captain;
        m->Lv = level;
        m->Gender = gender;
        m->Camp = camp;
        m->Clan = self ? 1 : 3;
        return m;
    }
    void Couple(bool selfCaptain = true) {
        auto team = std::make_shared<TeamSVO>();
        // The hero always comes first, and exactly one of the two is captain. The team object is
        // replaced whole, so a second call in the same test changes who leads.
        team->Members = {Member(kGroom, true, selfCaptain, 40, 1),
                         Member(kPartner, false, !selfCaptain, 40, 2)};
        TeamProxy::Current()->m_MyTeam = team;
    }
    MarryConfirmMediator& mediator() {
        return *dynamic_cast<MarryConfirmMediator*>(capture->RetrieveMediator(MarryConfirmMediator::NAME));
    }
    // An answer relayed by the server, then the frames that open the screen.
    void Answer(std::int64_t role, std::int32_t step, std::int32_t agree, const std::string& param = "") {
        // The proxy takes the step before the role, the other way round from this helper. In the
        // answers used here 2 agrees and 1 refuses.
        MarryConfirmProxy::Current()->ReceiveAgree(step, role, agree, param);
        Frames(0.2);
    }
    static bool Shown(const host::Component* part) {
        // Asks for the whole chain of parents, so a part that is itself switched on inside a
        // hidden panel does not count as shown. A missing part counts as hidden.
        return part && part->GetGameObject().ActiveInHierarchy();
    }
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        // Reads the queue of tips still waiting, so a test that expects an exact list has to clear
        // it first.
        for (const PoptipData& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
};

TEST_F(ConfirmScreenTest, TheApplicationRefusesInOrderThenSendsStepZero) {
    Connect();
    // The cases run on one shared state, and each arrangement removes the obstacle of the one
    // before: the marriage record goes before the copper is short, and the copper is restored
    // before the team is missing. Moving or dropping a case can change which refusal a later one
    // meets.
    const struct Case {
        const char* what;
        std::function<void()> arrange;
        std::string tip;
    } cases[] = {
        {"married",
         [] {
             PersonalMarryVO record;
             record.IsMarried = true;
             record.LoverRoleId = kPartner;
             record.Step = 2;
             MarryProxy::Current()->ReceivePersonalMarry(record);
         },
         "您当前已有配偶"},
        {"short of copper, no team",
         [] {
             // The team is missing as well at this point, yet the tip is about the copper: that
             // check comes first.
             MarryProxy::Current()->m_pmv.reset();
             ResourcePointProxy::Current()->SetNumById(100002, 51999, 51999);
         },
         "队长身上铜币不足！"},
        {"no team", [] { ResourcePointProxy::Current()->SetNumById(100002, 52000, 52000); },
         "请先与要结婚的目标组队！"},
        {"not captain", [this] { Couple(false); }, "需要队长点击申请！"},
        {"three",
         [] {
             auto team = std::make_shared<TeamSVO>();
             team->Members = {Member(kGroom, true, true, 40, 1), Member(kPartner, false, false, 40, 2),
                              Member(9, false, false, 40, 2)};
             TeamProxy::Current()->m_MyTeam = team;
         },
         "只可结婚双方两人进行组队申请！"},
        // The level is checked before the genders, which are the same here too.
        {"low level",
         [] {
             auto team = std::make_shared<TeamSVO>();
             team->Members = {Member(kGroom, true, true, 40, 1), Member(kPartner, false, false, 29, 1)};
             TeamProxy::Current()->m_MyTeam = team;
         },
         "有玩家等级未满足！"},
        {"camps",
         [] {
             // The partner's level is 30, just enough where 29 was refused, so the differing camp
             // is what stops this one.
             auto team = std::make_shared<TeamSVO>();
             team->Members = {Member(kGroom, true, true, 40, 1), Member(kPartner, false, false, 30, 2, 1)};
             TeamProxy::Current()->m_MyTeam = team;
         },
         "只可相同阵营的玩家才可以结婚！"},
        {"same sex",
         [] {
             auto team = std::make_shared<TeamSVO>();
             team->Members = {Member(kGroom, true, true, 40, 1), Member(kPartner, false, false, 30, 1)};
             TeamProxy::Current()->m_MyTeam = team;
         },
         "同性间不可结婚哦！"},
        {"another partner's wedding",
         [this] {
             // A proper couple again, so the last refusal comes from the record alone: a marriage
             // at step 1 with role 9, who is not the team mate.
             Couple(true);
             PersonalMarryVO record;
             record.IsMarried = true;
             record.LoverRoleId = 9;
             record.Step = 1;
             MarryProxy::Current()->ReceivePersonalMarry(record);
         },
         "您当前已婚或有正在进行的结婚！"},
    };
    for (const Case& c : cases) {
        PopTips::ResetForTests();
        c.arrange();
        NotifyFacade(NotificationConstant::MARRY_CONFIRM_VIEW_SHOW);
        // One tip exactly: the first check that fails ends the application, even where later ones
        // would fail too.
        EXPECT_EQ(Tips(), (std::vector<std::string>{c.tip})) << c.what;
    }
    // Covers all the cases above at once: no refusal sent a byte.
    EXPECT_TRUE(SentSince().empty());
    // A new couple applies at step 0; the same partner's unfinished wedding resumes at step 2.
    MarryProxy::Current()->m_pmv.reset();
    PopTips::ResetForTests();
    NotifyFacade(NotificationConstant::MARRY_CONFIRM_VIEW_SHOW);
    EXPECT_TRUE(Tips().empty());
    // The record now names the team mate and stands at step 1, so the same request that was
    // refused for role 9 goes on with the wedding and carries the stored words along.
    PersonalMarryVO record;
    record.IsMarried = true;
    record.LoverRoleId = kPartner;
    record.Step = 1;
    record.MarryWords = "ab";
    MarryProxy::Current()->ReceivePersonalMarry(record);
    NotifyFacade(NotificationConstant::MARRY_CONFIRM_VIEW_SHOW);
    // The length of the first frame is 12: two bytes of command, four of step, four of consent and
    // two of an empty text's length. The second is 14, for the two letters of "ab". Consent is 2
    // in both; the step is 0 and then 2.
    EXPECT_EQ(SentSince(),
              (std::vector<Bytes>{
                  {0, 0, 0, 0x0C, 0x3E, 0x5A, 0, 0, 0, 0, 0x02, 0, 0, 0, 0x00, 0x00},
                  {0, 0, 0, 0x0E, 0x3E, 0x5A, 0x02, 0, 0, 0, 0x02, 0, 0, 0, 0x02, 0x00, 'a', 'b'},
              }));
    ASSERT_TRUE(MarryConfirmProxy::Current()->m_mlv);
    // The partner is kept as the husband, since the hero, of gender 1 here, takes the wife's side.
    // That is also why the hero's consent sets the wife's mark in the next test, although the
    // constant is called kGroom.
    EXPECT_EQ(MarryConfirmProxy::Current()->m_mlv->HusbandId, kPartner);
    EXPECT_FALSE(mediator().M_MarryConfirmView()) << "the application opens nothing";
}

TEST_F(ConfirmScreenTest, BothConsentsCountDownToTheVowsWhichOnlyTheCaptainConfirms) {
    Connect();
    Couple(true);
    Answer(kGroom, 0, 2);
    MarryConfirmView* view = mediator().M_MarryConfirmView();
    ASSERT_TRUE(view);
    ASSERT_TRUE(Shown(mediator().m_mcv1.Get()));
    EXPECT_EQ(view->m_textTittle->text, "结婚确认");
    EXPECT_TRUE(Shown(mediator().m_mcv1->m_btnAgree));
    EXPECT_EQ(mediator().m_mcv1->m_textPromt->text, "红袖,我,你们决定好共结连理相伴此生了吗？");

    // The button hides on the click itself, before the server has answered. The mark by the name
    // waits for the relayed answer.
    mediator().OnClickBtnAgree();
    EXPECT_FALSE(Shown(mediator().m_mcv1->m_btnAgree));
    Answer(kGroom, 1, 2);
    EXPECT_TRUE(mediator().m_mcv1->m_wifeMark->ActiveSelf());
    EXPECT_FALSE(mediator().m_mcv1->m_husbandMark->ActiveSelf());
    // One consent alone starts nothing; the partner's is the second, and with it the count-down
    // begins.
    Answer(kPartner, 1, 2);
    std::vector<std::string> texts;
    for (int second = 0; second < 3; ++second) {
        Frames(1.0);
        // The panel is asked for on each round and may be gone by then, in which case an empty
        // text is noted and the comparison below fails without a crash.
        texts.push_back(mediator().m_mcv1 ? mediator().m_mcv1->m_textTimer->text : "");
    }
    // The last text, at zero, is still readable after the third second, and by then the vows panel
    // is already shown.
    EXPECT_EQ(texts, (std::vector<std::string>{"正在眷写婚书(2s)", "正在眷写婚书(1s)", "正在眷写婚书(0s)"}));
    ASSERT_TRUE(Shown(mediator().m_mcv2.Get()));
    EXPECT_EQ(view->m_textTittle->text, "结婚誓言");
    EXPECT_TRUE(Shown(mediator().m_mcv2->m_btnSure));
    // Confirming without a choice only tips.
    PopTips::ResetForTests();
    mediator().OnClickBtnSure();
    EXPECT_EQ(Tips(), (std::vector<std::string>{"请选择结婚誓言！"}));
    // The one frame is the consent clicked in the first panel. Confirming without a choice sent
    // nothing.
    EXPECT_EQ(SentSince().size(), 1u) << "only the consent went out";
    // The other partner sees the prompt in place of the button.
    Couple(false);
    // The team has changed captain, but the panel is already open; the answer at step 2 makes it
    // look at the team again and hide the button.
    Answer(kGroom, 2, 0);
    EXPECT_FALSE(Shown(mediator().m_mcv2->m_btnSure));
    // A refusal closes the screen.
    Answer(kPartner, 3, 1);
    // One refusal is enough, from either the hero or the partner's side of the team: here the
    // partner's, at step 3, while the vows are open.
    EXPECT_FALSE(mediator().M_MarryConfirmView());
    EXPECT_FALSE(UIManager::HasView(MarryConfirmView::kAssetName));
}

// The people the cells of a guest list show, in the list's order, with their choice marks.
std::vector<std::int64_t> ShownGuests(const host::Handle<DynamicInfinityListRenderer>& list,
                                      std::vector<bool>* marked = nullptr) {
    // Cells are reused as a list scrolls, so their order among the items says nothing about the
    // rows. Each is noted with the index of its row and sorted by it.
    std::vector<std::pair<std::int32_t, const MarryPeopleCellTemplateView*>> cells;
    if (list)
        for (DynamicInfinityItem* item : list->Items()) {
            const auto* cell = dynamic_cast<const MarryPeopleCellTemplateView*>(item);
            // A cell without a row, or switched off, is a spare one and may still hold the person
            // it showed last, so it is passed over.
            if (cell && cell->DRect() && cell->GetGameObject().ActiveSelf())
                cells.emplace_back(cell->DRect()->Index, cell);
        }
    std::sort(cells.begin(), cells.end());
    std::vector<std::int64_t> ids;
    for (const auto& [index, cell] : cells) {
        ids.push_back(cell->m_peopleId);
        // The marks are appended and never cleared here, so a caller that uses the same vector
        // again has to empty it first. A cell without a mark object counts as not chosen.
        if (marked) marked->push_back(cell->m_checkMark && cell->m_checkMark->ActiveSelf());
    }
    return ids;
}

TEST_F(ConfirmScreenTest, TheGuestListsKeepThePartnersAndTheLowAndOfflineOut) {
    Connect();
    Couple(true);
    auto friendVo = [](std::int64_t id, std::int32_t level) {
        auto vo = std::make_shared<FriendVO>();
        vo->id = id;
        vo->name = "友" + std::to_string(id);
        vo->lv = level;
        vo->clan = 2;
        return vo;
    };
    // Of four entries one is left: the partner is taken out, 7005 is at level 29 and below the
    // limit, and the second 7003 is a duplicate.
    FriendFunctionProxy::Current()->m_onLineFriend = {friendVo(kPartner, 50), friendVo(7003, 30),
                                                      friendVo(7005, 29), friendVo(7003, 30)};
    auto member = [](std::int64_t id, std::int32_t level, std::int32_t login, std::int32_t logoff) {
        auto vo = std::make_shared<GangMemberVO>();
        vo->roleId = id;
        vo->name = "帮" + std::to_string(id);
        vo->level = level;
        vo->clan = 4;
        vo->lastLoginDttm = login;
        vo->lastLogoffDttm = logoff;
        return vo;
    };
    // A member counts as online when the last login is not before the last logoff. 7004 (5 against
    // 1) and 7003 (5 against 5) stay, 7006 (1 against 5) goes, and the hero is left out of the own
    // list.
    GangProxy::Current()->gangMemberList = {member(kGroom, 40, 5, 1), member(7004, 40, 5, 1),
                                            member(7006, 40, 1, 5), member(7003, 30, 5, 5)};
    Answer(kGroom, 4, 2);
    Answer(kPartner, 4, 2);
    ASSERT_TRUE(Shown(mediator().m_mcv5.Get()));
    Frames(0.5);
    ASSERT_TRUE(mediator().m_mpcTemplate) << "the person template loads";
    ASSERT_TRUE(mediator().m_cwd) << "the tab bar is built";
    EXPECT_EQ(ShownGuests(mediator().m_friendGuestList), (std::vector<std::int64_t>{7003}));
    mediator().OnClickTabToggle(nullptr, 1, true);
    Frames(0.2);
    EXPECT_EQ(ShownGuests(mediator().m_gangGuestList), (std::vector<std::int64_t>{7004, 7003}));
    // 7003 chosen in both tabs counts twice and is sent once, at its place in the guild list.
    mediator().OnClickBtnInviteAll();
    // One friend and two guild members make three. The number adds up the choices of both tabs and
    // does not merge the person who is in both.
    EXPECT_EQ(mediator().m_mcv5->m_textNum->text, "已邀请：3");
    // Called for its side effect: it takes out the frames sent so far, so the next call returns
    // the invitation alone.
    SentSince();
    mediator().OnClickBtnSureView5();
    // The length 0x15 is 21: twelve bytes of command, step, consent and text length, then the nine
    // characters of "7004|7003". The step is 5, and ids are joined by a bar.
    EXPECT_EQ(SentSince(),
              (std::vector<Bytes>{{0, 0,    0,    0x15, 0x3E, 0x5A, 0x05, 0,   0,   0,   0x02, 0,  0,
                                   0, 0x09, 0x00, '7',  '0',  '0',  '4',  '|', '7', '0', '0',  '3'}}));
    EXPECT_FALSE(Shown(mediator().m_mcv5->m_btnSure));
}

// A tab shown again without a change since shows the people it took before; a friend who went
// offline or came online through the friend model, and a guild member whose record the guild model
// rewrote in place, show at the next switch.
TEST_F(ConfirmScreenTest, ATabShownAgainFollowsWhatTheModelsChangedSince) {
    Connect();
    Couple(true);
    FriendFunctionProxy& friends = *FriendFunctionProxy::Current();
    for (const std::int64_t id : {7101, 7102, 7103, 7104}) {
        auto vo = std::make_shared<FriendVO>();
        vo->id = id;
        vo->name = "友" + std::to_string(id);
        vo->lv = 40;
        vo->clan = 3;
        // 7104 starts offline. The friends go into the full list and Rearrange sorts out who is
        // online, so later changes can take the model's own path; the test before filled the
        // online list directly.
        vo->isOnline = id == 7104 ? 0 : 1;
        friends.m_friendDataList.push_back(vo);
    }
    friends.Rearrange();
    GangProxy& gang = *GangProxy::Current();
    gang.isQuerySelfGang = true;
    for (const std::int64_t id : {7201, 7202}) {
        GangMemberVO values;
        values.roleId = id;
        values.name = "帮" + std::to_string(id);
        values.level = 40;
        values.clan = 5;
        values.lastLoginDttm = 5;
        values.lastLogoffDttm = 1;
        gang.SetGangMemberData(values, GangProxy::MemberSource::MemberPush);
    }
    Answer(kGroom, 4, 2);
    Answer(kPartner, 4, 2);
    ASSERT_TRUE(Shown(mediator().m_mcv5.Get()));
    Frames(0.5);
    EXPECT_EQ(ShownGuests(mediator().m_friendGuestList), (std::vector<std::int64_t>{7101, 7102, 7103}));
    mediator().OnClickTabToggle(nullptr, 1, true);
    // No frame passes between the switch and the check: the cells are filled inside the switch
    // itself.
    EXPECT_EQ(ShownGuests(mediator().m_gangGuestList), (std::vector<std::int64_t>{7201, 7202}));
    mediator().OnClickTabToggle(nullptr, 0, true);
    EXPECT_EQ(ShownGuests(mediator().m_friendGuestList), (std::vector<std::int64_t>{7101, 7102, 7103}));

    // One friend leaves and one arrives, so the number online is 3 before and after. A check by
    // size alone would miss the change.
    friends.UpdateFriendOnlineState(7102, 0);
    friends.UpdateFriendOnlineState(7104, 1);
    // The same role with its logoff moved from 1 to 9, past the login at 5, which makes the member
    // offline. The member list keeps its length, so the tab must notice a changed record.
    GangMemberVO gone;
    gone.roleId = 7201;
    gone.name = "帮7201";
    gone.level = 40;
    gone.clan = 5;
    gone.lastLoginDttm = 5;
    gone.lastLogoffDttm = 9;
    gang.SetGangMemberData(gone, GangProxy::MemberSource::MemberPush);
    mediator().OnClickTabToggle(nullptr, 1, true);
    EXPECT_EQ(ShownGuests(mediator().m_gangGuestList), (std::vector<std::int64_t>{7202}));
    mediator().OnClickTabToggle(nullptr, 0, true);
    // The newly arrived friend stands at the place the model gives, after the two who stayed.
    EXPECT_EQ(ShownGuests(mediator().m_friendGuestList), (std::vector<std::int64_t>{7101, 7103, 7104}));
}

// Forty friends in a list that draws a few rows: a choice stays with its person while the cells
// are handed to others as the list scrolls, and over tab switches, which make no cell.
TEST_F(ConfirmScreenTest, AGuestsChoiceSurvivesTheCellsRecyclingAndTheTabSwitches) {
    Connect();
    Couple(true);
    FriendList online;
    for (int i = 0; i < 40; ++i) {
        auto vo = std::make_shared<FriendVO>();
        vo->id = 8000 + i;
        vo->name = "友" + std::to_string(i);
        vo->lv = 40;
        vo->clan = 1 + i % 6;
        online.push_back(vo);
    }
    FriendFunctionProxy::Current()->m_onLineFriend = online;
    Answer(kGroom, 4, 2);
    Answer(kPartner, 4, 2);
    ASSERT_TRUE(Shown(mediator().m_mcv5.Get()));
    Frames(0.5);
    ASSERT_TRUE(mediator().m_friendGuestList) << "the friends tab has its list";
    DynamicInfinityListRenderer& list = *mediator().m_friendGuestList;
    const std::size_t cells = list.Items().size();
    // The number of cells is noted because the test compares it again after the tab switches.
    ASSERT_LT(cells, 40u) << "a cell for the rows in view, not one a friend";
    std::vector<bool> marked;
    ASSERT_EQ(ShownGuests(mediator().m_friendGuestList, &marked).front(), 8000);
    EXPECT_FALSE(marked.front());
    // The first item need not be the first row, so the loop looks for the cell that shows 8000;
    // this start value stands only if none does, and then the check on the id fails.
    auto* first = dynamic_cast<MarryPeopleCellTemplateView*>(list.Items().front());
    for (DynamicInfinityItem* item : list.Items())
        if (auto* cell = dynamic_cast<MarryPeopleCellTemplateView*>(item); cell && cell->m_peopleId == 8000)
            first = cell;
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->m_peopleId, 8000);
    host::GameObject& select = first->m_btnSelected->GetGameObject();
    // The click goes to the cell's own listener, so the choice takes the way a real tap would,
    // from the cell to the count in the panel.
    PointerClickListener::Get(select).onClick(&select);
    EXPECT_EQ(mediator().m_mcv5->m_textNum->text, "已邀请：1");

    // Scrolled to the end: every cell shows someone else, none of them chosen.
    auto* content = list.GetGameObject().GetComponent<host::RectTransform>();
    // Moves the content up by 30 rows, which takes the first friend out of view and hands the cell
    // to someone else.
    content->SetAnchoredPosition({0, 30 * list.GetBlockSizeY()});
    Frames(0.1);
    marked.clear();
    const std::vector<std::int64_t> far = ShownGuests(mediator().m_friendGuestList, &marked);
    ASSERT_FALSE(far.empty());
    EXPECT_EQ(std::count(far.begin(), far.end(), 8000), 0);
    // If the mark belonged to the cell and not to the person, the reused cell would still show it
    // here.
    EXPECT_EQ(std::count(marked.begin(), marked.end(), true), 0);
    // Back at the top the first friend shows chosen, in whichever cell.
    content->SetAnchoredPosition({0, 0});
    Frames(0.1);
    marked.clear();
    ASSERT_EQ(ShownGuests(mediator().m_friendGuestList, &marked).front(), 8000);
    EXPECT_TRUE(marked.front());
    EXPECT_EQ(std::count(marked.begin(), marked.end(), true), 1);

    // The guild tab and back: the same friends shown again, the choice kept, no cell made.
    mediator().OnClickTabToggle(nullptr, 1, true);
    Frames(0.1);
    mediator().OnClickTabToggle(nullptr, 0, true);
    Frames(0.1);
    // The same number of items as at the start: switching away and back filled the existing cells
    // again.
    EXPECT_EQ(list.Items().size(), cells);
    marked.clear();
    ASSERT_EQ(ShownGuests(mediator().m_friendGuestList, &marked).front(), 8000);
    EXPECT_TRUE(marked.front());
    EXPECT_EQ(mediator().m_mcv5->m_textNum->text, "已邀请：1");
    // A friend who came online ahead of the chosen one moves them down; the choice goes along.
    auto newcomer = std::make_shared<FriendVO>();
    // The newcomer's id is below the others, but the place comes from the insertion at the front.
    // Every friend moves down by one row, so a choice kept by row number would pass to 7999.
    newcomer->id = 7999;
    newcomer->lv = 40;
    newcomer->clan = 1;
    FriendFunctionProxy::Current()->m_onLineFriend.insert(
        FriendFunctionProxy::Current()->m_onLineFriend.begin(), newcomer);
    // The friends tab is already the current one; choosing it again is enough to take in the
    // changed list.
    mediator().OnClickTabToggle(nullptr, 0, true);
    marked.clear();
    const std::vector<std::int64_t> shifted = ShownGuests(mediator().m_friendGuestList, &marked);
    ASSERT_GE(shifted.size(), 2u);
    EXPECT_EQ((std::vector<std::int64_t>{shifted[0], shifted[1]}), (std::vector<std::int64_t>{7999, 8000}));
    EXPECT_EQ((std::vector<bool>{marked[0], marked[1]}), (std::vector<bool>{false, true}));
    // Sending invites the chosen one alone.
    SentSince();
    mediator().OnClickBtnSureView5();
    const std::vector<Bytes> sent = SentSince();
    ASSERT_EQ(sent.size(), 1u);
    const std::string text(sent[0].end() - 4, sent[0].end());
    EXPECT_EQ(text, "8000");
}

}  // namespace

namespace {

TEST_F(ConfirmScreenTest, APartnersNameEntersThePanelsAsTextNotMarkup) {
    Connect();
    auto team = std::make_shared<TeamSVO>();
    team->Members = {Member(kGroom, true, true, 40, 1), Member(kPartner, false, false, 40, 2)};
    // The partner stands second in the team and is shown as the husband, so the name is expected
    // in the husband's field.
    team->Members[1]->Name = "<color=#ff0000>红袖</color>";
    TeamProxy::Current()->m_MyTeam = team;
    Answer(kGroom, 0, 2);
    ASSERT_TRUE(mediator().m_mcv1);
    const std::string shown = host::RichText::Escape("<color=#ff0000>红袖</color>");
    // Makes sure that escaping changes this name at all, or the comparisons below would hold
    // without any escaping.
    ASSERT_NE(shown, "<color=#ff0000>红袖</color>");
    EXPECT_EQ(mediator().m_mcv1->m_textNameHusband->text, shown);
    // A search backwards from position 0 can match only at the start, so this asks whether the
    // prompt begins with the escaped name and a comma.
    EXPECT_EQ(mediator().m_mcv1->m_textPromt->text.rfind(shown + ",", 0), 0u);
}

}  // namespace

namespace {

// The couple line between two characters of the scene: one line while the reports stay in the
// band, none above it.
TEST_F(ConfirmScreenTest, TheCoupleLineIsDrawnOnceInTheBandAndRemovedAboveIt) {
    // The table is written again for this test alone, with 5 and 15 as the limits of the band.
    WriteTables({{"SystemParam", Records(R"(<R id="343" param="5|15"/>)")}});
    Stranger(8, kPartner);
    MarryProxy& marry = *MarryProxy::Current();
    marry.ReceiveDistance(10, kGroom, kPartner);
    ASSERT_TRUE(marry.m_marryLine);
    // The address is kept to tell a line that stayed from one that was removed and drawn anew.
    MarryLine* first = marry.m_marryLine.Get();
    // 15 still belongs to the band and the next value, 16, is outside it. The line goes within
    // that call, with no frame in between.
    marry.ReceiveDistance(15, kGroom, kPartner);
    EXPECT_EQ(marry.m_marryLine.Get(), first) << "two reports in the band make one line";
    marry.ReceiveDistance(16, kGroom, kPartner);
    EXPECT_FALSE(marry.m_marryLine);
    // A partner who is not in the scene gets no line.
    marry.ReceiveDistance(4, kGroom, 9999);
    // The wish for a line and the line itself are kept apart: at distance 4 the flag is set, but
    // without the partner's character there is nothing to draw to, and the handle stays empty.
    EXPECT_TRUE(marry.m_doLine);
    EXPECT_FALSE(marry.m_marryLine);
}

}  // namespace
