// The wedding confirmation screen on the manual clock against the realm's game server on the
// loopback: the application's refusals in order and its bytes, the panels walked on the relayed
// answers with the certificate's count-down, the captain-only controls, a refusal closing the
// screen, and the guest lists of step 5 with what they send.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/friends/friend/FriendFunctionProxy.h"
#include "features/guild/model/GangProxy.h"
#include "features/marriage/MarryProxy.h"
#include "features/marriage/confirm/MarryConfirmMediator.h"
#include "features/marriage/confirm/MarryConfirmPanels.h"
#include "features/marriage/confirm/MarryConfirmProxy.h"
#include "features/marriage/confirm/MarryConfirmView.h"
#include "features/marriage/tab/MarryPeopleCellTemplateView.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Resources.h"
#include "host/widgets/RichText.h"
#include "tests/features/marriage/ParadeFixture.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"

namespace {

using realm::Bytes;

constexpr std::int64_t kPartner = 7001;

class ConfirmScreenTest : public ParadeFixture {
protected:
    void SetUp() override {
        ParadeFixture::SetUp();
        std::string rows =
            R"(<R id="190" param="30|99|52000|100000|0|201020|30|10|45|10|100|0|10|1980|30|60|100|1800|300|104013|104014"/>)";
        for (int id = 1000; id < 1201; ++id) rows += "<R id=\"" + std::to_string(id) + "\" param=\"0\"/>";
        rows += R"(<R id="7" param="一；二；三；四|甲；乙；丙；丁"/>)";
        WriteTables({{"SystemParam", Records(rows)}});
        host::TweenManager::ResetForTests();
        host::Resources::ResetForTests();
        host::Resources::Instance().SetRoot(std::string(CLIENT_FIXTURE_DIR) + "/ui");
        UIManager::ResetForTests();
        UIRoot::Build();
        capture->RegisterProxy(std::make_unique<MarryProxy>());
        capture->RegisterProxy(std::make_unique<MarryConfirmProxy>());
        capture->RegisterProxy(std::make_unique<FriendFunctionProxy>());
        capture->RegisterProxy(std::make_unique<GangProxy>());
        capture->RegisterMediator(std::make_unique<MarryConfirmMediator>());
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
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) {
            clock_.Advance(1.0 / 30);
            engine_.Step();
        }
    }
    static TeamProxy::Member Member(std::int64_t id, bool self, bool captain, std::int32_t level,
                                    std::int32_t gender, std::int32_t camp = 0) {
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
        team->Members = {Member(kGroom, true, selfCaptain, 40, 1),
                         Member(kPartner, false, !selfCaptain, 40, 2)};
        TeamProxy::Current()->m_MyTeam = team;
    }
    MarryConfirmMediator& mediator() {
        return *dynamic_cast<MarryConfirmMediator*>(capture->RetrieveMediator(MarryConfirmMediator::NAME));
    }
    // An answer relayed by the server, then the frames that open the screen.
    void Answer(std::int64_t role, std::int32_t step, std::int32_t agree, const std::string& param = "") {
        MarryConfirmProxy::Current()->ReceiveAgree(step, role, agree, param);
        Frames(0.2);
    }
    static bool Shown(const host::Component* part) {
        return part && part->GetGameObject().ActiveInHierarchy();
    }
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const PoptipData& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
};

TEST_F(ConfirmScreenTest, TheApplicationRefusesInOrderThenSendsStepZero) {
    Connect();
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
        EXPECT_EQ(Tips(), (std::vector<std::string>{c.tip})) << c.what;
    }
    EXPECT_TRUE(SentSince().empty());
    // A new couple applies at step 0; the same partner's unfinished wedding resumes at step 2.
    MarryProxy::Current()->m_pmv.reset();
    PopTips::ResetForTests();
    NotifyFacade(NotificationConstant::MARRY_CONFIRM_VIEW_SHOW);
    EXPECT_TRUE(Tips().empty());
    PersonalMarryVO record;
    record.IsMarried = true;
    record.LoverRoleId = kPartner;
    record.Step = 1;
    record.MarryWords = "ab";
    MarryProxy::Current()->ReceivePersonalMarry(record);
    NotifyFacade(NotificationConstant::MARRY_CONFIRM_VIEW_SHOW);
    EXPECT_EQ(SentSince(),
              (std::vector<Bytes>{
                  {0, 0, 0, 0x0C, 0x3E, 0x5A, 0, 0, 0, 0, 0x02, 0, 0, 0, 0x00, 0x00},
                  {0, 0, 0, 0x0E, 0x3E, 0x5A, 0x02, 0, 0, 0, 0x02, 0, 0, 0, 0x02, 0x00, 'a', 'b'},
              }));
    ASSERT_TRUE(MarryConfirmProxy::Current()->m_mlv);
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

    mediator().OnClickBtnAgree();
    EXPECT_FALSE(Shown(mediator().m_mcv1->m_btnAgree));
    Answer(kGroom, 1, 2);
    EXPECT_TRUE(mediator().m_mcv1->m_wifeMark->ActiveSelf());
    EXPECT_FALSE(mediator().m_mcv1->m_husbandMark->ActiveSelf());
    Answer(kPartner, 1, 2);
    std::vector<std::string> texts;
    for (int second = 0; second < 3; ++second) {
        Frames(1.0);
        texts.push_back(mediator().m_mcv1 ? mediator().m_mcv1->m_textTimer->text : "");
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"正在眷写婚书(2s)", "正在眷写婚书(1s)", "正在眷写婚书(0s)"}));
    ASSERT_TRUE(Shown(mediator().m_mcv2.Get()));
    EXPECT_EQ(view->m_textTittle->text, "结婚誓言");
    EXPECT_TRUE(Shown(mediator().m_mcv2->m_btnSure));
    // Confirming without a choice only tips.
    PopTips::ResetForTests();
    mediator().OnClickBtnSure();
    EXPECT_EQ(Tips(), (std::vector<std::string>{"请选择结婚誓言！"}));
    EXPECT_EQ(SentSince().size(), 1u) << "only the consent went out";
    // The other partner sees the prompt in place of the button.
    Couple(false);
    Answer(kGroom, 2, 0);
    EXPECT_FALSE(Shown(mediator().m_mcv2->m_btnSure));
    // A refusal closes the screen.
    Answer(kPartner, 3, 1);
    EXPECT_FALSE(mediator().M_MarryConfirmView());
    EXPECT_FALSE(UIManager::HasView(MarryConfirmView::kAssetName));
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
    GangProxy::Current()->gangMemberList = {member(kGroom, 40, 5, 1), member(7004, 40, 5, 1),
                                            member(7006, 40, 1, 5), member(7003, 30, 5, 5)};
    Answer(kGroom, 4, 2);
    Answer(kPartner, 4, 2);
    ASSERT_TRUE(Shown(mediator().m_mcv5.Get()));
    Frames(0.5);
    ASSERT_TRUE(mediator().m_mpcTemplate) << "the person template loads";
    ASSERT_TRUE(mediator().m_cwd) << "the tab bar is built";
    const auto ids = [](const std::vector<host::Handle<MarryPeopleCellTemplateView>>& cells) {
        std::vector<std::int64_t> shown;
        for (const auto& cell : cells)
            if (cell && cell->GetGameObject().ActiveSelf()) shown.push_back(cell->m_peopleId);
        return shown;
    };
    EXPECT_EQ(ids(mediator().m_mpcpvFriendList), (std::vector<std::int64_t>{7003}));
    mediator().OnClickTabToggle(nullptr, 1, true);
    Frames(0.2);
    EXPECT_EQ(ids(mediator().m_mpcpvGangList), (std::vector<std::int64_t>{7004, 7003}));
    // 7003 chosen in both tabs counts twice and is sent once, at its place in the guild list.
    mediator().OnClickBtnInviteAll();
    EXPECT_EQ(mediator().m_mcv5->m_textNum->text, "已邀请：3");
    SentSince();
    mediator().OnClickBtnSureView5();
    EXPECT_EQ(SentSince(),
              (std::vector<Bytes>{{0, 0,    0,    0x15, 0x3E, 0x5A, 0x05, 0,   0,   0,   0x02, 0,  0,
                                   0, 0x09, 0x00, '7',  '0',  '0',  '4',  '|', '7', '0', '0',  '3'}}));
    EXPECT_FALSE(Shown(mediator().m_mcv5->m_btnSure));
}

}  // namespace

namespace {

TEST_F(ConfirmScreenTest, APartnersNameEntersThePanelsAsTextNotMarkup) {
    Connect();
    auto team = std::make_shared<TeamSVO>();
    team->Members = {Member(kGroom, true, true, 40, 1), Member(kPartner, false, false, 40, 2)};
    team->Members[1]->Name = "<color=#ff0000>红袖</color>";
    TeamProxy::Current()->m_MyTeam = team;
    Answer(kGroom, 0, 2);
    ASSERT_TRUE(mediator().m_mcv1);
    const std::string shown = host::RichText::Escape("<color=#ff0000>红袖</color>");
    ASSERT_NE(shown, "<color=#ff0000>红袖</color>");
    EXPECT_EQ(mediator().m_mcv1->m_textNameHusband->text, shown);
    EXPECT_EQ(mediator().m_mcv1->m_textPromt->text.rfind(shown + ",", 0), 0u);
}

}  // namespace
