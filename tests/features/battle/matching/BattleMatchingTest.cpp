// The matching and ready panel on the manual clock, over the battle model and a server on
// 127.0.0.1 that receives the requests: the count-up and its end at 540 s, the ready check of both
// battles with its refusal on the 21st tick, the waits after the player's own confirmation, the
// closes, the novice match and the team's view of the matching.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/random/RandomUtil.h"
#include "core/bus/Notify.h"
#include "features/battle/RegisterBattleClasses.h"
#include "features/battle/matching/QOVActivityPanelBattleMatchingMediator.h"
#include "features/team/TeamSeams.h"
#include "host/mvc/Mediator.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "tests/features/battle/arena/BattleFixture.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"
#include "util/timer/TimerController.h"

namespace {

using Panel = QOVActivityPanelBattleMatchingMediator;
using View = QOVActivityBattleMatchingView;

// Notes the novice steps the panel starts.
class NoviceSteps : public host::Mediator {
public:
    // The vector is taken by reference, so a test reads the steps as they arrive; it has to
    // outlive the last notification.
    explicit NoviceSteps(std::vector<std::int32_t>& steps) : host::Mediator("NoviceSteps"), steps_(steps) {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {NotificationConstant::START_DO_NOVICE};
    }
    void HandleNotification(const host::Notification& n) override {
        // The cast throws std::bad_any_cast unless the body holds exactly a std::int32_t; another
        // integer type is not converted.
        steps_.push_back(std::any_cast<std::int32_t>(n.Body()));
    }

private:
    std::vector<std::int32_t>& steps_;
};

// A missing part counts as hidden. EXPECT_TRUE(Shown(x)) therefore also demands that the part
// exists, while EXPECT_FALSE passes for a null one.
bool Shown(const host::GameObject* part) { return part && part->ActiveSelf(); }
template <class W>
bool Shown(const W* widget) {
    return widget && widget->GetGameObject().ActiveSelf();
}
template <class W>
bool Shown(const host::Handle<W>& widget) {
    if (!widget) return false;
    // A game object answers for itself and a widget answers through its object. The branch has to
    // be resolved at compile time, because each return is written for one kind of W.
    if constexpr (std::is_same_v<W, host::GameObject>)
        return widget->ActiveSelf();
    else
        return widget->GetGameObject().ActiveSelf();
}

// The click goes through the listener on the button's object, so the handler the panel attached
// there is what runs. The assertion leaves this helper only; the calling test goes on after a null
// button.
void Click(host::Button* button) {
    ASSERT_NE(button, nullptr);
    host::PointerEventData event;
    PointerClickListener::Get(button->GetGameObject()).OnPointerClick(event);
}

// Registers the panel and the step recorder on the base fixture, with fixed texts, so that a test
// drives the panel through notifications and battle model calls and reads the result from the view
// and from Sent().
class BattleMatchingTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        LocalizationText::ResetForTests();
        // Both arguments are ignored, so each load gets these texts. In the button texts {0} ends
        // up as a space and {1} as the seconds: 取消{0}({1}) is expected as "取消 (20)".
        LocalizationText::loadSync = [](const std::string&,
                                        const std::string&) -> std::optional<std::string> {
            return R"(<Root><Texts>)"
                   R"(<TextKey name="Activity_qx"><CN>取消{0}({1})</CN></TextKey>)"
                   R"(<TextKey name="Activity_fq"><CN>放弃{0}({1})</CN></TextKey>)"
                   R"(<TextKey name="Activity_zb"><CN>准备{0}</CN></TextKey>)"
                   R"(<TextKey name="Activity_wz"><CN>未知</CN></TextKey>)"
                   R"(<TextKey name="Activity_ywjwzbcxkspp"><CN>有玩家未准备，重新开始匹配</CN></TextKey>)"
                   R"(</Texts></Root>)";
        };
        // The matching flags are static and outlive a mediator, so the panel's state is reset both
        // before and after a test.
        Panel::ResetForTests();
        // This name differs from the "p2" that Player() would give the same role, so a slot
        // showing 侠客 proves that the name came from the role info and not from the team list.
        capture->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().setName("侠客");
        capture->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().clan = 1;
        capture->RegisterMediator(std::make_unique<Panel>());
        capture->RegisterMediator(std::make_unique<NoviceSteps>(steps));
        HeroIn(1001);
        // Reading Sent() also empties it. Whatever the set-up requested is dropped here, so a
        // test's first check sees its own requests alone.
        Sent();
    }
    void TearDown() override {
        // The timer controller is a shared instance, and several tests end with the panel still
        // open; timers left in it could tick on into the next test.
        TimerController::Instance().clear();
        Panel::ResetForTests();
        BattleTest::TearDown();
    }

    // Usable once SetUp has registered the panel; the result of the cast is dereferenced
    // unchecked.
    Panel& panel() { return *dynamic_cast<Panel*>(capture->RetrieveMediator(Panel::NAME)); }

    // Type 1 is the arena and type 2 the battlefield. The view appears some frames after the
    // notification, hence the wait of up to 30 frames. EXPECT is used because gtest's ASSERT
    // macros need a function returning void.
    View& Open(std::int32_t type) {
        NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_MATCHING_UI, type);
        for (int i = 0; i < 30 && !panel().view(); ++i) Frame();
        EXPECT_NE(panel().view(), nullptr);
        return *panel().view();
    }
    // Frames until the test holds, for at most `seconds`.
    template <class Test>
    bool Until(Test test, double seconds = 30) {
        // The time is counted in frames of the manual clock, not in real seconds. The test is
        // tried before each frame, so a condition that already holds costs no time, and once more
        // at the end so that the last frame counts too.
        for (double done = 0; done < seconds; done += kFrame) {
            if (test()) return true;
            Frame();
        }
        return test();
    }
    // The arena match 7 found: the player (role 2) second of camp 1, two of camp 2 and two more of
    // camp 1 than the view has room for beside them.
    View& ArenaReady(std::int32_t teamId = 7) {
        View& view = Open(1);
        // The slots are filled from this list when the ready view shows, so it must be set before
        // ArenaStart. Camp 1 is 11, 2, 13, 15 in that order and camp 2 is 12, 14.
        battle().matchingTeamList = {Player(11, 1), Player(kSelf, 1), Player(12, 2),
                                     Player(13, 1), Player(14, 2),    Player(15, 1)};
        battle().ArenaStart(teamId);
        // The ready timer serves as the sign that the ready view is filled; before that the slots
        // and button texts can't be checked.
        EXPECT_TRUE(Until([this] { return panel().readyTimer != nullptr; }, 2));
        return view;
    }
    static TeamInfo Player(std::int64_t roleId, std::int32_t camp) {
        TeamInfo info;
        info.roleId = roleId;
        // A marker name such as "p12" that the slots are expected not to show: they carry the role
        // info's name or 未知.
        info.name = "p" + std::to_string(roleId);
        info.camp = camp;
        return info;
    }
    // Comparing the whole list with one frame also fails when the same request was sent twice.
    static std::vector<Bytes> Only(const Bytes& frame) { return {frame}; }

    std::vector<std::int32_t> steps;
};

// The requests that end a matching carry no match id, so they are four bytes shorter than the
// refusals and confirmations below.
const realm::Bytes kArenaEnd{0, 0, 0, 2, 0xEB, 0x4E};
const realm::Bytes kFieldEnd{0, 0, 0, 2, 0x0F, 0x4C};

TEST_F(BattleMatchingTest, TheCountUpShowsOneSecondAfterOneAndEndsTheMatchingOnceAt540) {
    struct Case {
        std::int32_t type;
        realm::Bytes end;
    };
    // Both types run on the same panel, one after the other, so the second round also depends on
    // the first having closed the view and cleared the flags.
    for (const Case& c : {Case{1, kArenaEnd}, Case{2, kFieldEnd}}) {
        View& view = Open(c.type);
        EXPECT_TRUE(Panel::s_IsShowSSDMatching == (c.type == 1)) << c.type;
        EXPECT_TRUE(Panel::s_IsShowHSZDMatching == (c.type == 2)) << c.type;
        EXPECT_TRUE(Shown(view.gb_matching));
        EXPECT_FALSE(Shown(view.gb_ready));
        // The extra 0.1 s puts the check clearly between two ticks instead of on one.
        Seconds(1.1);
        EXPECT_EQ(view.txt_matching_time->text, "00:01") << c.type;
        // One tick before the end: 539 s is 8 * 60 + 59, shown as 08:59.
        ASSERT_TRUE(Until([this] { return panel().curTime >= 539; }, 600)) << c.type;
        EXPECT_EQ(view.txt_matching_time->text, "08:59");
        EXPECT_TRUE(Sent().empty()) << "nothing asked before 540 s";
        // Runs 39 s or so past the end, long enough for a count-up that failed to stop, or a
        // request repeated each second, to show.
        Seconds(40);
        EXPECT_EQ(panel().curTime, 540) << "the count-up stops";
        EXPECT_EQ(Sent(), Only(c.end)) << c.type;
        EXPECT_EQ(panel().view(), &view) << "the server's answer closes the panel";
        battle().ArenaEndMatch(c.type);
        EXPECT_EQ(panel().view(), nullptr);
        EXPECT_FALSE(Panel::s_IsShowSSDMatching || Panel::s_IsShowHSZDMatching);
        // Drops anything the close may have sent, so the next type starts with an empty list.
        Sent();
    }
}

TEST_F(BattleMatchingTest, AfterASceneLoadTheCountUpGoesOnFromItsSeconds) {
    View& view = Open(2);
    Seconds(3.1);
    ASSERT_EQ(panel().curTime, 3);
    // With 3.1 s gone and 1.1 s to follow, the count must be 4. Starting over from 0 would give 1,
    // and a second timer running beside the first would give 5.
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_GOON_MATCHING_TIME);
    Seconds(1.1);
    EXPECT_EQ(panel().curTime, 4);
    EXPECT_EQ(view.txt_matching_time->text, "00:04");
    // Sent directly and not through Open, because the view is already there and there is nothing
    // to wait for.
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_MATCHING_UI, std::int32_t{1});
    EXPECT_EQ(panel().curType, 1) << "a further opening changes the type only";
    EXPECT_EQ(panel().curTime, 4);
}

TEST_F(BattleMatchingTest, TheArenaReadyCheckKeepsTheOthersAnonymousAndRefusesOnThe21stTick) {
    View& view = ArenaReady();
    EXPECT_FALSE(Panel::s_IsShowSSDMatching) << "the ready check is no matching";
    EXPECT_TRUE(Shown(view.gb_ready));
    EXPECT_FALSE(Shown(view.gb_matching));
    EXPECT_TRUE(Shown(view.gb_sst));
    EXPECT_FALSE(Shown(view.gb_hszd));
    EXPECT_TRUE(Shown(view.btn_ready));
    EXPECT_TRUE(Shown(view.btn_cancel));
    EXPECT_EQ(view.img_ready_bg->GetGameObject().GetTransform().LocalScale(), glm::vec3(1, 1, 1));
    EXPECT_EQ(view.img_ssd_bg->GetGameObject().GetTransform().LocalScale(), glm::vec3(1, 1, 1));
    ASSERT_EQ(view.leftList.size(), 3u);
    ASSERT_EQ(view.rightList.size(), 3u);
    // Each camp fills its own side in list order. Camp 1 offers 11, 2, 13, 15 for three slots, so
    // 15 is left out; it does not move over to the free third slot of camp 2, which keeps role id
    // 0.
    const std::vector<std::int64_t> left = {11, kSelf, 13};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(view.leftList[i]->roleId, left[i]) << "camp 1 in order";
    EXPECT_EQ(view.rightList[0]->roleId, 12);
    EXPECT_EQ(view.rightList[1]->roleId, 14);
    EXPECT_EQ(view.rightList[2]->roleId, 0) << "player 15 had no free slot";
    const QOVActivityBattleMatchingInfo& me = *view.leftList[1];
    EXPECT_EQ(me.txt_name->text, "侠客");
    EXPECT_TRUE(Shown(me.img_head));
    EXPECT_FALSE(Shown(me.img_other));
    const QOVActivityBattleMatchingInfo& other = *view.rightList[0];
    EXPECT_EQ(other.txt_name->text, "未知");
    EXPECT_EQ(other.txt_job->text, "未知");
    EXPECT_TRUE(Shown(other.img_other));
    EXPECT_FALSE(Shown(other.img_head));
    EXPECT_EQ(view.txt_btn_cancel->text, "取消 (20)");

    // The count goes from 20 to 0 in twenty ticks, and the refusal belongs to the tick after that,
    // when readyTime drops below 0. Acting already at 0 would cut off the last second shown.
    ASSERT_TRUE(Until([this] { return panel().readyTime == 0; }));
    EXPECT_EQ(view.txt_btn_cancel->text, "取消 (0)");
    EXPECT_TRUE(Sent().empty()) << "the button has shown 0 and nothing is refused yet";
    ASSERT_TRUE(Until([this] { return panel().readyTime < 0; }, 2));
    // The last four bytes are the match id 7 given to ArenaReady, low byte first.
    EXPECT_EQ(Sent(), Only({0, 0, 0, 6, 0xEE, 0x4E, 7, 0, 0, 0}));
    Seconds(3);
    EXPECT_TRUE(Sent().empty()) << "refused once";
    EXPECT_EQ(panel().view(), &view) << "the server's answer closes the panel";
}

TEST_F(BattleMatchingTest, TheArenaConfirmationRestartsTheWaitAt20AndARefusalClosesThePanel) {
    View& view = ArenaReady();
    Click(view.btn_ready);
    EXPECT_EQ(Sent(), Only({0, 0, 0, 6, 0xE9, 0x4E, 7, 0, 0, 0}));
    EXPECT_TRUE(Shown(view.btn_ready)) << "the buttons stay until the server confirms";
    // Lets the ready count-down fall to about 16, so that the 20 expected after the player's own
    // confirmation can only come from a restart.
    Seconds(4);
    battle().ArenaReady(11);
    EXPECT_TRUE(Shown(view.leftList[0]->img_ready));
    EXPECT_FALSE(Shown(view.gb_ssdWait)) << "another's confirmation only marks the slot";
    battle().ArenaReady(kSelf);
    EXPECT_TRUE(Shown(view.leftList[1]->img_ready));
    EXPECT_FALSE(Shown(view.btn_ready));
    EXPECT_FALSE(Shown(view.btn_cancel));
    EXPECT_TRUE(Shown(view.gb_ssdWait));
    EXPECT_FALSE(Shown(view.gb_hszdWait));
    // The wait counts in the same readyTime field as the ready check, but on its own timer.
    EXPECT_EQ(panel().readyTime, 20);
    EXPECT_EQ(view.txt_ssd_ready_time->text, "20");
    // Longer than the 16 s or so the old count-down had left, so a ready timer still running would
    // have sent its refusal by now.
    Seconds(30);
    EXPECT_TRUE(Sent().empty()) << "the stopped ready count-down refuses nothing";

    battle().ArenaMatchCancell(12);
    EXPECT_EQ(panel().view(), nullptr) << "any player's refusal closes the panel";
    EXPECT_EQ(panel().readyTimer, nullptr);
    EXPECT_EQ(panel().waitTimer, nullptr);
}

TEST_F(BattleMatchingTest, TheArenaWaitClosesThePanelAfterShowingZero) {
    View& view = ArenaReady();
    Click(view.btn_ready);
    // Removes the confirmation from the list, so the empty check at the end speaks for the wait
    // alone.
    Sent();
    battle().ArenaReady(kSelf);
    ASSERT_TRUE(Until([this] { return panel().readyTime == 0; }));
    EXPECT_EQ(view.txt_ssd_ready_time->text, "0");
    EXPECT_EQ(panel().view(), &view);
    // The wait needs no answer from the server: the tick after 0 closes the panel, without a
    // refusal.
    ASSERT_TRUE(Until([this] { return panel().view() == nullptr; }, 2));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(BattleMatchingTest, WithoutAMatchIdTheArenaButtonsSendNothingAndRefusingStillCloses) {
    // Match id 0 means no match for the arena, so neither button sends a request. Refusing closes
    // the view at once, since without a request no server answer could do it.
    View& view = ArenaReady(0);
    Click(view.btn_ready);
    EXPECT_TRUE(Sent().empty());
    Click(view.btn_cancel);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(panel().view(), nullptr);
}

TEST_F(BattleMatchingTest, TheBattlefieldWaitKeepsTheSecondsLeftAndOthersOnlyMoveTheTallies) {
    battle().MingGuangStart(0);
    // The battlefield's start opens the view by itself, with no matching panel opened before; the
    // view can be dereferenced once the ready timer exists.
    ASSERT_TRUE(Until([this] { return panel().readyTimer != nullptr; }, 2));
    View& view = *panel().view();
    EXPECT_TRUE(Shown(view.gb_hszd));
    EXPECT_FALSE(Shown(view.gb_sst));
    EXPECT_EQ(view.txt_hszd_name->text, "侠客");
    EXPECT_EQ(view.txt_btn_cancel->text, "放弃 (20)");
    // Five ticks are spent first, so that a wait taking over the seconds (15) can be told from one
    // starting anew (20).
    ASSERT_TRUE(Until([this] { return panel().readyTime == 15; }));
    // The second and third arguments are the new tallies of the left and right side, shown as they
    // come and not added up.
    battle().MingGuangReady(55, 1, 0);
    EXPECT_EQ(view.txt_hszd_leftNum->text, "1");
    EXPECT_EQ(view.txt_hszd_rightNum->text, "0");
    EXPECT_TRUE(Shown(view.btn_ready)) << "another player's confirmation";
    // On the battlefield the player is recognised by 900, not by kSelf: this call switches the
    // view to waiting, which 55 did not.
    battle().MingGuangReady(900, 1, 1);
    EXPECT_EQ(view.txt_hszd_rightNum->text, "1");
    EXPECT_FALSE(Shown(view.btn_ready));
    EXPECT_TRUE(Shown(view.img_hszd_ready));
    EXPECT_TRUE(Shown(view.gb_hszdWait));
    EXPECT_FALSE(Shown(view.gb_ssdWait));
    EXPECT_EQ(view.txt_hszd_ready_time->text, "15") << "the seconds left, not a new 20";
    ASSERT_TRUE(Until([this] { return panel().readyTime == 14; }, 2));
    EXPECT_EQ(view.txt_hszd_ready_time->text, "14");
    // The same player again with a new tally. A handler that started the wait a second time would
    // disturb the running count.
    battle().MingGuangReady(900, 2, 1);
    EXPECT_EQ(view.txt_hszd_ready_time->text, "14") << "a second confirmation does not restart it";
    EXPECT_EQ(panel().readyTime, 14);
    EXPECT_TRUE(Sent().empty());
    // From 14 the wait needs fifteen more ticks, well within the 30 s that Until allows by
    // default.
    ASSERT_TRUE(Until([this] { return panel().view() == nullptr; }));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(BattleMatchingTest, TheBattlefieldRefusalSendsTheMatchIdEvenWhenItIsZero) {
    battle().MingGuangStart(0);
    ASSERT_TRUE(Until([this] { return panel().readyTimer != nullptr; }, 2));
    Click(panel().view()->btn_cancel);
    // The four zero bytes are match id 0. Unlike the arena, the battlefield does not treat 0 as a
    // missing match.
    EXPECT_EQ(Sent(), Only({0, 0, 0, 6, 0x11, 0x4C, 0, 0, 0, 0}));
    EXPECT_EQ(panel().view(), nullptr);
}

TEST_F(BattleMatchingTest, TheCloseNotificationEndsTheArenaMatchingEvenWithoutAView) {
    // Before the first opening the panel has no battle type, so there is no request to choose.
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_CLOSE_MATCHING_UI);
    EXPECT_TRUE(Sent().empty()) << "no battle type yet";
    Open(1);
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_CLOSE_MATCHING_UI);
    EXPECT_EQ(panel().view(), nullptr);
    EXPECT_EQ(Sent(), Only(kArenaEnd));
    // No view is open now, yet the request goes out again, because it depends on the remembered
    // type 1 and not on the view.
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_CLOSE_MATCHING_UI);
    EXPECT_EQ(Sent(), Only(kArenaEnd)) << "the type stays after a close";
    Open(2);
    // For type 2 this notification closes the view without telling the server; ending a
    // battlefield matching is left to the 540 s limit and the team's cancel.
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_CLOSE_MATCHING_UI);
    EXPECT_EQ(panel().view(), nullptr);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(BattleMatchingTest, AnotherBattleTypeSendsNothingAndItsRefuseButtonStillCloses) {
    View& view = Open(3);
    EXPECT_FALSE(Panel::s_IsShowSSDMatching || Panel::s_IsShowHSZDMatching);
    // The count-up runs to 540 for an unknown type as well; it is the request at its end that is
    // left out.
    ASSERT_TRUE(Until([this] { return panel().curTime >= 540; }, 600));
    Seconds(2);
    EXPECT_TRUE(Sent().empty()) << "no end request for this type";
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_READY_UI);
    // Gives the ready view time to fill before its buttons are clicked.
    Seconds(0.5);
    Click(view.btn_ready);
    EXPECT_TRUE(Sent().empty());
    Click(view.btn_cancel);
    EXPECT_EQ(panel().view(), nullptr);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(BattleMatchingTest, AReadyNoticeBeforeTheViewIsDeferredAndConfirmationsAreDropped) {
    battle().matchingTeamList = {Player(kSelf, 1)};
    // All three notifications arrive within one frame, before the view exists. The ready notice is
    // remembered in isShowReady and carried out when the view comes; the confirmation has no slot
    // to mark and is not kept.
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_MATCHING_UI, std::int32_t{1});
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_READY_UI);
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_READY, std::int64_t{kSelf});
    EXPECT_TRUE(panel().isShowReady);
    ASSERT_TRUE(Until([this] { return panel().readyTimer != nullptr; }, 2));
    EXPECT_FALSE(panel().isShowReady);
    EXPECT_FALSE(Shown(panel().view()->leftList[0]->img_ready)) << "the early confirmation is dropped";
    EXPECT_FALSE(Shown(panel().view()->gb_ssdWait));
}

TEST_F(BattleMatchingTest, AReopenedPanelTipsOnceAfterAnArenaReadyViewThatWasNotClosed) {
    // Hiding through UIManager goes past the panel's own close, so the panel still remembers the
    // ready view when it is opened again.
    View& view = ArenaReady();
    UIManager::HideUI(view.uiAssetName(), true, false);
    Frame();
    // Clears earlier tips, so the list checked below holds what the reopening adds.
    PopTips::ResetForTests();
    Open(1);
    EXPECT_EQ(Tips(), std::vector<std::string>{"有玩家未准备，重新开始匹配"});
    // This time the panel is told of the cancel, and the next opening brings no tip.
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_CANCEL_MATCHING, std::int32_t{1});
    Open(1);
    EXPECT_TRUE(Tips().empty());
}

TEST_F(BattleMatchingTest, TheNoviceMatchWaitsItsDrawnSecondsThenStartsStep341AndEndsOnTheSixthTick) {
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        RandomUtil::Seed(seed);
        // Draws the wait in advance and then seeds again, so that the panel draws the same number.
        // This holds as long as the panel's draw is the first after the seeding and uses the same
        // bounds 5 and 9.
        const std::int32_t wait = RandomUtil::getRandomInt(5, 9);
        RandomUtil::Seed(seed);
        // The recorder is shared by all three rounds, so the step of the round before has to go.
        steps.clear();
        NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_JIA_READY_UI);
        ASSERT_TRUE(Until([this] { return panel().view() != nullptr; }, 2));
        View& view = *panel().view();
        EXPECT_EQ(panel().curType, 1);
        EXPECT_EQ(panel().timer, nullptr) << "no matching count-up";
        EXPECT_TRUE(Shown(view.gb_matching));
        EXPECT_EQ(view.txt_matching_time->text, "00:01");
        // The display starts at 00:01 and not at 00:00. With a wait of 5, four ticks pass in 4.5 s
        // and it shows 00:05; the next tick hides the matching part.
        Seconds(wait - 0.5);
        EXPECT_EQ(view.txt_matching_time->text, "00:0" + std::to_string(wait)) << seed;
        ASSERT_TRUE(Until([&view] { return !Shown(view.gb_matching); }, 1)) << seed;
        EXPECT_EQ(view.txt_matching_time->text, "");
        ASSERT_TRUE(Until([this] { return panel().waitTimer != nullptr; }, 1));
        EXPECT_TRUE(steps.empty());
        EXPECT_TRUE(Shown(view.gb_ssdWait));
        EXPECT_TRUE(Shown(view.gb_sst));
        EXPECT_EQ(view.leftList[1]->txt_name->text, "侠客");
        EXPECT_EQ(view.leftList[0]->txt_name->text, "未知");
        EXPECT_EQ(view.rightList[2]->txt_name->text, "未知");
        // No confirmations arrive in the novice match, so the view itself has to mark each of the
        // six slots as ready.
        for (const auto* list : {&view.leftList, &view.rightList})
            for (const auto& slot : *list) EXPECT_TRUE(Shown(slot->img_ready));
        Seconds(0.2);
        EXPECT_EQ(steps, std::vector<std::int32_t>{341}) << "about 0.1 s after the ready view";
        // Within 6 s, where the real arena wait would need twenty ticks to reach 0.
        ASSERT_TRUE(Until([this] { return panel().readyTime == 0; }, 6));
        EXPECT_EQ(view.txt_ssd_ready_time->text, "0");
        EXPECT_TRUE(Sent().empty());
        ASSERT_TRUE(Until([this] { return panel().view() == nullptr; }, 2));
        // Unlike the real arena wait, which closes silently, the end of the novice match sends a
        // request of its own.
        EXPECT_EQ(Sent(), Only({0, 0, 0, 2, 0xF3, 0x4E}));
        EXPECT_EQ(steps.size(), 1u);
    }
}

TEST_F(BattleMatchingTest, TheTeamSeesTheMatchingAndEndsIt) {
    // Connects the team's hooks to the panel's matching flags; the team code reaches the matching
    // through these hooks alone in this test.
    InstallBattleMatchingSeams();
    const TeamSeams& team = TeamSeams::Instance();
    EXPECT_FALSE(team.isBattleMatching());
    Open(1);
    EXPECT_TRUE(team.isBattleMatching());
    // The cancel picks its request by the type being matched, as the two frames expected here and
    // below show. The server's answer is then played by ArenaEndMatch.
    team.cancelBattleMatching();
    EXPECT_EQ(Sent(), Only(kArenaEnd));
    battle().ArenaEndMatch(1);
    EXPECT_FALSE(team.isBattleMatching());
    Open(2);
    team.cancelBattleMatching();
    EXPECT_EQ(Sent(), Only(kFieldEnd));
    // A found match also ends the matching for the team, without a cancel. The flags fall when the
    // ready view fills, a little after the notice, hence the wait.
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_READY_UI);
    EXPECT_TRUE(Until([&team] { return !team.isBattleMatching(); }, 1))
        << "the flags clear once the ready view fills";
}

}  // namespace
