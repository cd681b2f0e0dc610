// The marriage tab on the manual clock: the page a record gives, the marriage book with its names,
// date, vows, pictures and anniversary line, the couple task's panel for each step, and the tab
// opened twice; then the windows: the divorce dialog and checks, both spouses' answers, the couple
// task's window, the couple dungeon's description and score.

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/bus/Notify.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/NotificationCapture.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/marriage/MarryProxy.h"
#include "features/marriage/confirm/MarryConfirmProxy.h"
#include "features/marriage/tab/MarryMediator.h"
#include "features/team/model/TeamProxy.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleTestSupport.h"
#include "ui/dialog/MessageBox.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "ui/tips/PopTips.h"
#include "util/timer/TimerController.h"

namespace {

using N = NotificationConstant;
// The player's id. Tests that build a couple put it on the husband's side and kLover on the
// wife's.
constexpr std::int64_t kMe = 5001;
constexpr std::int64_t kLover = 5002;
// 2023-11-14 12:00 UTC: the same calendar day in every time zone within twelve hours.
constexpr std::int64_t kNow = 1699963200;
// Seconds in a day; Married counts back from kNow in these.
constexpr std::int64_t kDay = 24 * 3600;

// Runs the mediator with built screens on a clock that moves only through Frames. Marriage state
// is placed straight into the proxy's fields, and a notification then makes the mediator read it.
class MarriageTabTest : public RoleTestBase {
protected:
    void SetUp() override {
        RoleTestBase::SetUp();
        PopTips::ResetForTests();
        // The tables go in before the proxies are registered below.
        WriteTables(
            {{"GameSystem", Records(R"(<R id="5142" name="夫妻任务" openLv="1"/>)")},
             {"SystemParam",
              Records(
                  R"(<R id="190" param="30|100|100000|1000000|0|201004|60|20|10|10|100|1|10|520|30|60|100|900|60|210201|210202"/>)")}});
        host::TweenManager::ResetForTests();
        host::Resources::ResetForTests();
        // Pointing the resources at the fixture folder comes after their reset and before
        // UIRoot::Build, so the screens are loaded from there.
        host::Resources::Instance().SetRoot(std::string(CLIENT_FIXTURE_DIR) + "/ui");
        UIManager::ResetForTests();
        UIRoot::Build();
        // Log lines are collected because some wrong inputs show no other effect. The callback
        // holds `this`, so the id is kept for TearDown to unsubscribe before the fixture goes.
        logId_ = host::Log::Subscribe(
            [this](const std::string& m, const std::string&, host::LogType) { logged.push_back(m); });
        // Heard() holds just these three names, which is what lets tests count entries and index
        // into them.
        capture = std::make_unique<NotificationCapture>(
            std::vector<std::string>{N::UN_LOCK_SOCIALCONNECTION, N::TAKE_UI_SCENE_PHOTO, N::ELFVIEW_OPEN});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<ResourcePointProxy>());
        capture->RegisterProxy(std::make_unique<TeamProxy>());
        capture->RegisterProxy(std::make_unique<QOVActivityProxy>());
        capture->RegisterProxy(std::make_unique<MarryProxy>());
        capture->RegisterProxy(std::make_unique<MarryConfirmProxy>());
        capture->RegisterMediator(std::make_unique<MarryMediator>());
        // Gender 1 matches the tests' expectation that the player fills the husband's labels.
        RoleBaseInfoVO& me = RoleInfoProxy::Current()->roleBaseInfo();
        me.roleid = kMe;
        me.setName("阿郎");
        me.gender = 1;
        me.clan = 2;
        me.level = 50;
        // A fixed server time makes the wedding date and the days remaining come out the same on
        // every run.
        GameApp::serverSecond = static_cast<double>(kNow);
    }
    void TearDown() override {
        // Unsubscribing first keeps anything logged during the rest of the teardown away from this
        // object.
        host::Log::Unsubscribe(logId_);
        capture.reset();
        UIManager::ResetForTests();
        host::TweenManager::ResetForTests();
        host::Resources::ResetForTests();
        PopTips::ResetForTests();
        RoleTestBase::TearDown();
    }
    // Turns seconds into whole frames of 1/30 s. The added 0.5 rounds to the nearest, so a tiny
    // floating-point shortfall cannot lose a frame: 0.1 s gives 3 frames, 0.5 s gives 15. The
    // clock advances before the engine and the timers run, so both see the new time.
    void Frames(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) {
            clock_.Advance(1.0 / 30);
            engine_.Step();
            TimerController::Instance().update();
        }
    }
    static MarryMediator& mediator() {
        return *dynamic_cast<MarryMediator*>(host::Facade::Current()->RetrieveMediator(MarryMediator::NAME));
    }
    static MarryProxy& marriage() { return *MarryProxy::Current(); }
    // The record of a marriage at step, daysAgo, with vows and gifts taken.
    static void Married(std::int32_t step, std::int64_t daysAgo, const std::string& words = "执子之手",
                        const std::string& gifts = "") {
        // Writes the record without going through a receive method, so an open page does not
        // change until the next Open. With daysAgo 1 the time is 1699963200 - 86400 = 1699876800,
        // which is 13 November.
        auto record = std::make_shared<PersonalMarryVO>();
        record->IsMarried = true;
        record->LoverRoleId = kLover;
        record->LoverRoleName = "小娘";
        record->LoverClan = 3;
        record->Step = step;
        record->MarryWords = words;
        record->time = kNow - daysAgo * kDay;
        record->giftType = gifts;
        marriage().m_pmv = record;
    }
    // Sends the open notification and waits up to 30 frames for the view, then three more for it
    // to settle. With the view already there the wait ends at once, and the same view is filled
    // again from the current record.
    MarryView& Open() {
        NotifyFacade(N::MARRY_VIEW_OPEN);
        for (int i = 0; i < 30 && !mediator().M_MarryView(); ++i) Frames(1.0 / 30);
        Frames(0.1);
        EXPECT_NE(mediator().M_MarryView(), nullptr);
        return *mediator().M_MarryView();
    }
    // Calls the bound handler directly, with no pointer or hit test involved. The second ASSERT
    // fails when the mediator has bound nothing to the control.
    static void Click(host::Component* control) {
        ASSERT_NE(control, nullptr);
        PointerClickListener& listener = PointerClickListener::Get(control->GetGameObject());
        ASSERT_TRUE(listener.onClick);
        listener.onClick(&control->GetGameObject());
    }
    // A null widget counts as hidden.
    static bool Shown(host::Component* widget) { return widget && widget->GetGameObject().ActiveSelf(); }
    // The waiting tips stay in place, so a test that needs only later ones resets PopTips first.
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const PoptipData& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
    // Reads the horizontal size delta, which the progress bars are expected to be sized by.
    static float Width(host::Component* bar) {
        return bar->GetGameObject().GetComponent<host::RectTransform>()->SizeDelta().x;
    }

    std::unique_ptr<NotificationCapture> capture;
    std::vector<std::string> logged;
    int logId_ = 0;
};

TEST_F(MarriageTabTest, TheMarriedPageNeedsAStepAboveFive) {
    Married(3, 1);
    MarryView& v = Open();
    EXPECT_TRUE(Shown(v.m_viewNone)) << "married at step 3 still shows the matchmaker";
    EXPECT_FALSE(Shown(v.m_viewHas));
    // False hides the view without destroying it, which keeps the reference `v` usable after the
    // next Open.
    NotifyFacade(N::MARRY_VIEW_CLOSE, false);
    Married(6, 1);
    Open();
    EXPECT_FALSE(Shown(v.m_viewNone));
    EXPECT_TRUE(Shown(v.m_viewHas));
    // This test leaves the couple-task activity unopened; TheCoupleTaskPanelShowsEachStep opens it
    // and gets the other panel.
    EXPECT_TRUE(Shown(v.m_unTaskView)) << "the couple-task activity closed: the marriage book";
    EXPECT_FALSE(Shown(v.m_taskView));
    EXPECT_EQ(v.m_husbandName->text, "阿郎");
    EXPECT_EQ(v.m_wifeName->text, "小娘");
    EXPECT_EQ(v.m_husbandPhoto->sprite.name, "marry_clan_2");
    EXPECT_EQ(v.m_wifePhoto->sprite.name, "marry_clan_3");
    // One day before 14 November noon UTC.
    EXPECT_EQ(v.m_marriedDate->text, "2023.11.13");
    std::size_t unlocks = 0;
    // The comparison adds 1 for each match; two calls of Open are expected to give two.
    for (const auto& n : capture->Heard()) unlocks += n.Name() == N::UN_LOCK_SOCIALCONNECTION;
    EXPECT_EQ(unlocks, 2u) << "each placing unlocks the hub's tabs";
}

TEST_F(MarriageTabTest, TheAnniversaryLineFollowsTheGiftsTaken) {
    // The digits are the gifts already taken, and `next` is the stage the mediator should point
    // to. One or two digits lead to stage 2, three or four to stage 3, five to stage 4, where no
    // line is left. The stages fall at 30, 60 and 100 days: ten days in with "1" leaves 60 - 10 =
    // 50. A date already passed stops at 0, as 45 days against 30 shows.
    const struct {
        std::string gifts;
        std::int64_t daysAgo;
        std::int32_t next;
        const char* text;  // nullptr: the line hidden
    } cases[] = {
        {"", 0, 1, "距离铜婚还剩30天"},     {"", 45, 1, "距离铜婚还剩0天"},
        {"1", 10, 2, "距离银婚还剩50天"},   {"12", 10, 2, "距离银婚还剩50天"},
        {"123", 10, 3, "距离金婚还剩90天"}, {"1234", 99, 3, "距离金婚还剩1天"},
        {"12345", 10, 4, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gifts + " " + std::to_string(c.daysAgo));
        Married(6, c.daysAgo, "执子之手", c.gifts);
        // No close comes between the cases, so each one also checks that reopening replaces the
        // line of the case before.
        MarryView& v = Open();
        EXPECT_EQ(mediator().curGiftsType(), c.next);
        EXPECT_EQ(Shown(v.m_jinhunDate), c.text != nullptr);
        if (c.text) {
            EXPECT_EQ(v.m_jinhunDate->text, c.text);
        }
    }
    // None left: the gift button only tips.
    Click(mediator().M_MarryView()->m_btnGift);
    // The loop ended on "12345", so the mediator is still at stage 4 when the button is clicked.
    EXPECT_EQ(Tips(), std::vector<std::string>{"当前结婚奖励已领取完毕！"});
}

TEST_F(MarriageTabTest, TheVowsFillTheFourLabelsInOrder) {
    // Vows are divided at the full-width semicolon. An empty part in the middle keeps its label, a
    // separator at the very end stays attached to the last part, and a fifth part finds no label.
    const struct {
        std::string words;
        std::vector<std::string> lines;
    } cases[] = {
        {"一；二；三", {"一", "二", "三"}},
        {"一；二；", {"一", "二；"}},
        {"一；；三", {"一", "", "三"}},
        {"一；二；三；四；五", {"一", "二", "三", "四"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        Married(6, 1, c.words);
        MarryView& v = Open();
        // Only the labels listed in the case are compared; what the others hold is not checked.
        for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(v.m_textList[i]->text, c.lines[i]) << i;
    }
    // The last case had five parts, so the mediator keeps all of them although only four are
    // shown.
    EXPECT_EQ(mediator().wordsList().size(), 5u);
}

TEST_F(MarriageTabTest, TheCoupleTaskPanelShowsEachStep) {
    // With this activity open the married page shows the task panel instead of the marriage book.
    // It has to be set before the first Open, which chooses between them.
    QOVActivityProxy::Current()->getActivityVO(MarryMediator::kCoupleTaskActivity)->openStateByServer = true;
    // Expected state for each step. Every finished step fills 200 of the bar's 600; steps 1 to 3
    // light one point more than their number, while -1 and 0 light none. Only -1, not yet started,
    // offers the start button. Finished buttons sit lower, at -130, while the task is under way,
    // but return to -80 at step 3, when the heart replaces the marker.
    const struct {
        std::int32_t step;
        bool marker, start, heart;
        float filled;
        std::vector<std::string> buttons;
        std::vector<float> ys;
        int lit;
    } cases[] = {
        {-1,
         false,
         true,
         false,
         0,
         {"ButtonUnSelect", "ButtonUnSelect", "ButtonUnSelect"},
         {-80, -80, -80},
         0},
        {0,
         false,
         false,
         false,
         0,
         {"ButtonUnSelect", "ButtonUnSelect", "ButtonUnSelect"},
         {-80, -80, -80},
         0},
        {1,
         true,
         false,
         false,
         200,
         {"ButtonSelect", "ButtonUnSelect", "ButtonUnSelect"},
         {-130, -80, -80},
         2},
        {2,
         true,
         false,
         false,
         400,
         {"ButtonSelect", "ButtonSelect", "ButtonUnSelect"},
         {-130, -130, -80},
         3},
        {3, false, false, true, 600, {"ButtonSelect", "ButtonSelect", "ButtonSelect"}, {-80, -80, -80}, 4},
    };
    Married(6, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // The step is read on opening, so setting it here and reopening is enough to move the
        // panel on.
        marriage().m_taskStep = c.step;
        MarryView& v = Open();
        EXPECT_TRUE(Shown(v.m_taskView));
        EXPECT_FALSE(Shown(v.m_unTaskView));
        EXPECT_EQ(Shown(v.m_iconJindu), c.marker);
        EXPECT_EQ(Shown(v.m_buttonStart), c.start);
        EXPECT_EQ(Shown(v.m_heartView), c.heart);
        EXPECT_EQ(Width(v.m_jinduPre), c.filled);
        // The background bar covers the remainder: step 1 has 200 filled and 400 left.
        EXPECT_EQ(Width(v.m_jinduBg), 600 - c.filled);
        host::Image* buttons[] = {v.m_button1, v.m_button2, v.m_button3};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(buttons[i]->sprite.name, c.buttons[i]) << i;
            EXPECT_EQ(buttons[i]->GetGameObject().GetTransform().LocalPosition().y, c.ys[i]) << i;
            // Buttons of unfinished steps are drawn at half opacity.
            EXPECT_EQ(buttons[i]->color.a, c.buttons[i] == "ButtonSelect" ? 1.0f : 0.5f) << i;
        }
        // Four points bound three stretches, so step 3 lights the last one.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(v.m_pointsList[i]->sprite.name, i < c.lit ? "JinDuPointHigh" : "JinDuPointDark") << i;
        // The marker moves 200 to the right between steps 1 and 2. At the other steps it is hidden
        // and its position is not compared.
        if (c.marker) {
            EXPECT_EQ(v.m_iconJindu->GetGameObject().GetTransform().LocalPosition(),
                      glm::vec3(c.step == 1 ? -200 : 0, 41.52f, 0));
        }
    }
    EXPECT_EQ(mediator().M_MarryView()->m_husband->sprite.name, "marry_clan_2");
    // A stage button shows its rule.
    Click(mediator().M_MarryView()->m_button2);
    EXPECT_TRUE(Shown(mediator().M_MarryView()->m_ruleView));
    EXPECT_EQ(mediator().M_MarryView()->m_ruleTitle->text, "连理");
    Click(mediator().M_MarryView()->m_buttonCloseRule);
    EXPECT_FALSE(Shown(mediator().M_MarryView()->m_ruleView));
}

TEST_F(MarriageTabTest, OpeningTwiceBindsOnceAndTheButtonsDoTheirWork) {
    Married(6, 1);
    MarryView& first = Open();
    MarryView& second = Open();
    // The second opening must find the existing view, as a new one would have another address.
    EXPECT_EQ(&first, &second);
    Click(second.m_btnHunshu);
    Click(second.m_buttonSprite);
    // Two unlocks from the two openings plus one entry for each click. Handlers bound twice would
    // raise the count.
    ASSERT_EQ(capture->Heard().size(), 4u);
    EXPECT_EQ(capture->Heard()[2].Name(), N::TAKE_UI_SCENE_PHOTO);
    EXPECT_EQ(std::any_cast<host::GameObject*>(capture->Heard()[2].Body()),
              &second.m_marryBook->GetGameObject());
    // The pointer form of any_cast gives null on a type mismatch, so the ASSERT reports it instead
    // of an exception.
    const auto* elf = std::any_cast<std::vector<std::any>>(&capture->Heard()[3].Body());
    ASSERT_NE(elf, nullptr);
    ASSERT_EQ(elf->size(), 2u);
    EXPECT_EQ(std::any_cast<std::int32_t>((*elf)[0]), 0);
    EXPECT_EQ(std::any_cast<std::string>((*elf)[1]), "");
    // A hide with destroy drops the view; the next opening binds a new one.
    NotifyFacade(N::MARRY_VIEW_CLOSE, true);
    // The view is gone at once, with no frame in between; `first` and `second` must not be used
    // from here on.
    EXPECT_EQ(mediator().M_MarryView(), nullptr);
    EXPECT_NE(&Open(), nullptr);
}

TEST_F(MarriageTabTest, TheDivorceDialogRunsItsChecksInOrder) {
    // Builds the player's team. Member 0 is the player, member 1 has the id passed in, and further
    // ones get 7000 plus their index, so a third is 7002.
    auto team = [](std::size_t size, bool captain, std::int64_t other) {
        auto t = std::make_shared<TeamSVO>();
        for (std::size_t i = 0; i < size; ++i) {
            auto m = std::make_shared<TeamMemberSVO>();
            m->RoleID = i == 0 ? kMe : (i == 1 ? other : 7000 + static_cast<std::int64_t>(i));
            m->IsSelf = i == 0;
            // With `captain` true only the player leads. With false it is everyone but the player,
            // which for a team of two means the partner.
            m->IsCaptain = (i == 0) == captain;
            m->Name = i == 0 ? "阿郎" : "小娘";
            m->Clan = 3;
            m->Lv = 48;
            m->Gender = 2;
            t->Members.push_back(m);
        }
        TeamProxy::Current()->m_MyTeam = t;
    };
    // Asks for a divorce of kind 1, presses OK and returns the tips of this attempt alone. A
    // missing dialog comes back as a marker text, so the comparison fails readably instead of
    // following a null pointer. The body is spelled std::int32_t because std::any gives a value
    // back only under its exact type.
    auto agreed = [] {
        PopTips::ResetForTests();
        NotifyFacade(N::MARRY_DIVORCE, std::int32_t{1});
        if (!MessageBox::messageBoxView()) return std::vector<std::string>{"<no dialog>"};
        MessageBox::messageBoxView()->okOnClick();
        return Tips();
    };
    // A record at step 1 is still treated as unmarried although IsMarried is set; step 2 passes
    // this check and meets the next.
    Married(1, 1);
    EXPECT_EQ(agreed(), std::vector<std::string>{"当前未婚状态不可申请离婚！"});
    Married(2, 1);
    EXPECT_EQ(agreed(), std::vector<std::string>{"请先与要离婚的目标组队！"});
    // From here each team cures the fault before it and leaves one more: not the captain, then
    // three members, then a stranger as partner. The tips therefore show the order of the checks.
    team(2, false, kLover);
    EXPECT_EQ(agreed(), std::vector<std::string>{"需要队长点击申请！"});
    team(3, true, kLover);
    EXPECT_EQ(agreed(), std::vector<std::string>{"只可离婚双方两人进行离婚申请！"});
    team(2, true, 9999);
    EXPECT_EQ(agreed(), std::vector<std::string>{"需要与离婚的对象一起组队！"});
    team(2, true, kLover);
    // No tip means every check passed. The couple is then stored, the player as husband and the
    // member of gender 2 as wife.
    EXPECT_TRUE(agreed().empty());
    ASSERT_NE(marriage().m_mlv, nullptr);
    EXPECT_EQ(marriage().m_mlv->HusbandId, kMe);
    EXPECT_EQ(marriage().m_mlv->WifeId, kLover);
    EXPECT_EQ(marriage().m_mlv->WifeSex, 2);

    // The forced divorce: no team, the copper of the parameters.
    TeamProxy::Current()->m_MyTeam = nullptr;
    // Same steps for kind 2. The dialog is used without a null check, so it has to open here.
    auto forced = [] {
        PopTips::ResetForTests();
        NotifyFacade(N::MARRY_DIVORCE, std::int32_t{2});
        MessageBox::messageBoxView()->okOnClick();
        return Tips();
    };
    EXPECT_EQ(forced(), std::vector<std::string>{"离婚费用不足！"});
    // A purse of exactly 1000000 is enough, and the same request now gives no tip.
    ResourcePointProxy::Current()->allResourcePointVo.SilverCoin = 1000000;
    EXPECT_EQ(forced(), std::vector<std::string>{});
    // Another kind only logs.
    MessageBox::Hide();
    NotifyFacade(N::MARRY_DIVORCE, std::int32_t{3});
    // The dialog was hidden just before, so a null view here means that kind 3 opened none.
    EXPECT_EQ(MessageBox::messageBoxView(), nullptr);
    EXPECT_NE(std::find(logged.begin(), logged.end(), "wrong type of divorce type !!!!"), logged.end());
}

TEST_F(MarriageTabTest, TheDivorceEndsWhenBothSidesAgree) {
    Married(6, 100);
    auto couple = std::make_shared<MarryListVO>();
    couple->HusbandId = kMe;
    couple->HusbandName = "阿郎";
    couple->HusbandClan = 2;
    couple->WifeId = kLover;
    couple->WifeName = "小娘";
    couple->WifeClan = 3;
    // The window takes names and heads from this record, so it must be in place before the show
    // notification.
    marriage().m_mlv = couple;
    NotifyFacade(N::MARRY_DIVORCE_VIEW_SHOW);
    // The window needs some frames to load; the wait gives up after 30, and the ASSERT below then
    // stops the test.
    for (int i = 0; i < 30 && !mediator().divorceView(); ++i) Frames(1.0 / 30);
    MarryDivorceView* window = mediator().divorceView();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_title->text, "离婚确认");
    EXPECT_EQ(window->m_textNameWife->text, "小娘");
    EXPECT_TRUE(window->m_headWife);
    // Stores the answer in the proxy and sends a notification without a body, so the mediator must
    // read it from there. In a divorce IsAgree 2 means yes and 1 means no, the reverse of the
    // couple task's answers.
    auto answer = [](std::int64_t role, std::int32_t agree) {
        marriage().m_av = std::make_shared<AgreeVO>();
        marriage().m_av->RoleId = role;
        marriage().m_av->IsAgree = agree;
        NotifyFacade(N::MARRY_DIVORCE_AGREE_RECEIVE);
    };
    answer(kLover, 2);
    EXPECT_TRUE(Shown(window->m_wifeMark));
    // The wife's agreement swaps her confirm text for a mark and leaves the husband's side alone.
    EXPECT_FALSE(Shown(window->m_textSureWife));
    EXPECT_FALSE(Shown(window->m_husbandMark));
    EXPECT_TRUE(marriage().m_pmv->IsMarried) << "one side is no divorce";
    answer(kMe, 2);
    EXPECT_EQ(Tips(), std::vector<std::string>{"协议离婚成功！"});
    // The window is switched off, not destroyed, which is why the same pointer serves for the rest
    // of the test.
    EXPECT_FALSE(window->GetGameObject().ActiveSelf());
    // The second agreement ends the marriage in the local record as well, which the first one had
    // left standing.
    EXPECT_FALSE(marriage().m_pmv->IsMarried);

    // Shown again: reset; a refusal closes it.
    PopTips::ResetForTests();
    NotifyFacade(N::MARRY_DIVORCE_VIEW_SHOW);
    EXPECT_TRUE(window->GetGameObject().ActiveSelf());
    // A mark left over from the earlier round would make one new agreement look like two.
    EXPECT_FALSE(Shown(window->m_wifeMark));
    answer(kLover, 1);
    // One refusal settles it; the other side's answer is not waited for.
    EXPECT_EQ(Tips(), std::vector<std::string>{"双方有人不同意离婚！"});
    EXPECT_FALSE(window->GetGameObject().ActiveSelf());
    // A role of neither side only logs.
    NotifyFacade(N::MARRY_DIVORCE_VIEW_SHOW);
    // 1234 is neither the husband nor the wife, so the answer cannot be placed on a side.
    answer(1234, 2);
    EXPECT_NE(std::find(logged.begin(), logged.end(), "wrong type of roleId !!!!"), logged.end());
}

TEST_F(MarriageTabTest, WithoutACoupleRecordTheDivorceWindowHasNoHeadsAndAnswersAreOnlyLogged) {
    // Clears both the personal record and the couple, so the window has to open with nothing to
    // fill it.
    marriage().m_pmv.reset();
    marriage().m_mlv.reset();
    NotifyFacade(N::MARRY_DIVORCE_VIEW_SHOW);
    for (int i = 0; i < 30 && !mediator().divorceView(); ++i) Frames(1.0 / 30);
    MarryDivorceView* window = mediator().divorceView();
    ASSERT_NE(window, nullptr);
    // Without a couple there is nobody to draw, and the head members stay empty while the window
    // itself still appears.
    EXPECT_FALSE(window->m_headHusband);
    EXPECT_FALSE(window->m_headWife);
    marriage().m_av = std::make_shared<AgreeVO>();
    marriage().m_av->RoleId = kLover;
    marriage().m_av->IsAgree = 2;
    NotifyFacade(N::MARRY_DIVORCE_AGREE_RECEIVE);
    // An agreement that belongs to no known couple gives no tip and does not close the window.
    EXPECT_TRUE(Tips().empty());
    EXPECT_TRUE(window->GetGameObject().ActiveSelf());
}

TEST_F(MarriageTabTest, TheCoupleTaskWindowMarksAcceptsAndClosesOnARefusal) {
    // The couple for the task goes into m_mmv, a different field from the m_mlv the divorce uses.
    auto couple = std::make_shared<MarryListVO>();
    couple->HusbandId = kMe;
    couple->HusbandClan = 2;
    couple->WifeId = kLover;
    couple->WifeClan = 3;
    marriage().m_mmv = couple;
    // Shows the window and returns it, or null if it has not loaded within 30 frames.
    auto open = [this] {
        NotifyFacade(N::MARRY_OPEN_MARRYTASK_SURE_VIEW);
        for (int i = 0; i < 30 && !mediator().taskView(); ++i) Frames(1.0 / 30);
        return mediator().taskView();
    };
    MarryTaskView* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_title->text, "结婚任务");
    EXPECT_EQ(window->m_content->text, "请双方确认是否领取结婚任务!");
    // Here the answer travels as the notification's body, not through the proxy's m_av as in the
    // divorce, and 1 means yes.
    AgreeVO yes;
    yes.RoleId = kLover;
    yes.IsAgree = 1;
    NotifyFacade(N::MARRY_AGREE_TASK, yes);
    EXPECT_TRUE(Shown(window->m_wifeMark));
    // The same object is reused with only the role changed, so this is the second acceptance and
    // completes the pair.
    yes.RoleId = kMe;
    NotifyFacade(N::MARRY_AGREE_TASK, yes);
    EXPECT_EQ(Tips(), std::vector<std::string>{"领取任务成功！"});
    EXPECT_FALSE(window->GetGameObject().ActiveSelf()) << "deactivated, kept";
    EXPECT_NE(mediator().taskView(), nullptr);
    AgreeVO no;
    no.RoleId = kLover;
    // In this window 2 is the refusal, the value that means agreement in the divorce window.
    no.IsAgree = 2;
    PopTips::ResetForTests();
    // The refusal reaches a window that is already deactivated, and the tip still appears.
    NotifyFacade(N::MARRY_AGREE_TASK, no);
    EXPECT_EQ(Tips(), std::vector<std::string>{"双方有人不同意领取任务！"});
    // A refusal destroys the window where two acceptances only hid it; the frames give the close
    // time to finish.
    Frames(0.5);
    EXPECT_EQ(mediator().taskView(), nullptr);
}

TEST_F(MarriageTabTest, TheDescriptionClosesTenSecondsAfterTheLastEntryAndTheScoreAtTheSceneChange) {
    NotifyFacade(N::MARRY_SHOW_DES_VIEW);
    // Six seconds is well inside the ten, so the window must still be open.
    Frames(6);
    ASSERT_NE(mediator().desView(), nullptr);
    MarryPlayDes* first = mediator().desView();
    NotifyFacade(N::MARRY_SHOW_DES_VIEW);
    // Twelve seconds have now passed since the first entry but six since the second, so a
    // countdown that had not been restarted would have closed the window.
    Frames(6);
    EXPECT_EQ(mediator().desView(), first) << "one window, its 10 s started again";
    // This brings the time since the second entry to 10.5 s, just past the limit.
    Frames(4.5);
    EXPECT_EQ(mediator().desView(), nullptr);

    NotifyFacade(N::ROLE_CHANGE_SCENE, 0);  // no score window: nothing
    NotifyFacade(N::MARRY_SHOW_SCORE, std::int32_t{88});
    // Half a second of frames lets the score window load before its text is read.
    Frames(0.5);
    ASSERT_NE(mediator().scoreView(), nullptr);
    EXPECT_EQ(mediator().scoreView()->m_textScore->text, "88");
    // The same notification that did nothing above now finds a score window and closes it.
    NotifyFacade(N::ROLE_CHANGE_SCENE, 0);
    Frames(0.5);
    EXPECT_EQ(mediator().scoreView(), nullptr);
}

}  // namespace
