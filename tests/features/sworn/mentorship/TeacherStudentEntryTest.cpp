// The mentorship tab's screen: the panel chosen for the player's relation and band, the panels
// switched one at a time, the screen kept or destroyed with the hub, and the digit key that opens
// the stand-alone recommendations.

#include <gtest/gtest.h>

#include "MentorshipScreensFixture.h"
#include "features/sworn/mentorship/entry/TeacherStudentEntryMediator.h"
#include "features/sworn/mentorship/entry/TeacherStudentEntryView.h"
#include "host/input/Input.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"

namespace mentorship_test {
namespace {

// Each test here drives the screen through notifications alone and then checks two sides: what the
// mediator holds as its view, and which notifications came back.
class TeacherStudentEntryTest : public MentorshipScreensTest {
protected:
    void SetUp() override {
        MentorshipScreensTest::SetUp();
        mediator = &Add<TeacherStudentEntryMediator>();
    }
    // Sends the show notification and waits until the mediator holds a view. A screen that is
    // already held ends the wait at once, so a test that shows a kept screen again sends the
    // notification itself and steps a few frames. Callers check the result for null before they
    // use it.
    TeacherStudentEntryView* Open() {
        capture->SendNotification(N::TS_SHOW_ENTRY);
        Until([this] { return mediator->view(); });
        return mediator->view();
    }
    // The panel notification the last opening raised, with the view it carried.
    std::string PanelTold(TeacherStudentEntryView* expected) {
        // Names are joined, so one comparison also proves the count: no panel gives an empty text,
        // and two panels give a text that equals neither name.
        std::string panel;
        for (const host::Notification& n : told) {
            if (n.Name() != N::TS_SHOW_BEFORE_GET_TEACHER && n.Name() != N::TS_SHOW_RECOMMEND &&
                n.Name() != N::TS_SHOW_TEACHER_STUDENT_INFO)
                continue;
            // The pointer is tested before it is read, so a notification without a matching body
            // fails the expectation instead of stopping the run.
            const auto* body = n.BodyAs<TeacherStudentEntryView*>();
            EXPECT_TRUE(body && *body == expected) << n.Name() << " carries the tab's screen";
            panel += n.Name();
        }
        // Emptied so that the next call judges only what was raised after this one.
        told.clear();
        return panel;
    }

    TeacherStudentEntryMediator* mediator = nullptr;
};

TEST_F(TeacherStudentEntryTest, ThePanelFollowsTheRelationTheHeldExpectationsAndTheBand) {
    // P0 15, P1 40, P2 50: level 20 may take a teacher, 50 students, 45 neither.
    struct Case {
        TSRelation relation;
        TSSettingHistory held;
        std::int32_t level;
        const char* panel;
    };
    // The relation decides first: with a teacher or students the info panel comes up, whatever is
    // held. Without one, the band picks which expectations count. At level 50 those of a teacher
    // are needed, so Stuendt_Only leads to the panel before getting a teacher, while the same
    // value at level 20 is enough for the recommendations.
    const Case cases[] = {
        {TSRelation::Student, TSSettingHistory::None, 20, N::TS_SHOW_TEACHER_STUDENT_INFO},
        {TSRelation::Teacher, TSSettingHistory::Both, 50, N::TS_SHOW_TEACHER_STUDENT_INFO},
        {TSRelation::None, TSSettingHistory::None, 20, N::TS_SHOW_BEFORE_GET_TEACHER},
        {TSRelation::None, TSSettingHistory::None, 50, N::TS_SHOW_BEFORE_GET_TEACHER},
        // Only a student's expectations held, while the player may now take students.
        {TSRelation::None, TSSettingHistory::Stuendt_Only, 50, N::TS_SHOW_BEFORE_GET_TEACHER},
        {TSRelation::None, TSSettingHistory::Stuendt_Only, 20, N::TS_SHOW_RECOMMEND},
        {TSRelation::None, TSSettingHistory::Teacher_Only, 50, N::TS_SHOW_RECOMMEND},
        {TSRelation::None, TSSettingHistory::Both, 45, N::TS_SHOW_RECOMMEND},
    };
    for (const Case& c : cases) {
        Model().myRelation(c.relation);
        Model().alreadySetting = c.held;
        Level(c.level);
        // Cleared after the state is set, so that only this opening is judged.
        told.clear();
        TeacherStudentEntryView* view = Open();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(PanelTold(view), c.panel)
            << static_cast<int>(c.relation) << " " << static_cast<int>(c.held) << " level " << c.level;
        // The body true drops the screen, and the mediator's view is null right after the call.
        // Each row therefore starts from a newly made screen; with a kept one, Open would return
        // before the new choice was made.
        capture->SendNotification(N::TS_HIDE_ENTRY, true);
        EXPECT_EQ(mediator->view(), nullptr);
        Frames(2);
    }
}

// The relation is Student throughout, which by itself gives the info panel. The change of panel
// can thus come only from SettingTag.
TEST_F(TeacherStudentEntryTest, OnceThePreferencesWereSentEveryShowingOpensTheRecommendations) {
    Model().myRelation(TSRelation::Student);
    TeacherStudentEntryView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(PanelTold(view), N::TS_SHOW_TEACHER_STUDENT_INFO);

    Model().SettingTag = 1;
    // The selection asks for the info panel by name and still gets the recommendations. The type
    // travels as a 32-bit integer, not as the enum.
    capture->SendNotification(N::TS_ENTRY_SELECT, static_cast<std::int32_t>(TSSelectViewType::Info_View));
    Frames(3);
    EXPECT_EQ(PanelTold(view), N::TS_SHOW_RECOMMEND);
    capture->SendNotification(N::TS_SHOW_ENTRY);
    Frames(3);
    EXPECT_EQ(PanelTold(view), N::TS_SHOW_RECOMMEND) << "also for a player who has a teacher";
}

TEST_F(TeacherStudentEntryTest, HidingKeepsTheScreenForTheNextShowingWhichChoosesAgain) {
    // The hub's node the tab's screen goes under.
    host::GameObject& hub = host::GameObject::Create("SocialConnectionsView");
    // The node has to stand before Open, because the screen's parent is compared with it right
    // after the first showing.
    host::GameObject& node = host::GameObject::Create("SocialViewGroupNode", &hub);
    node.AddComponent<host::RectTransform>();

    TeacherStudentEntryView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetGameObject().Parent(), &node);
    // Order matters here: the panel is told first and the unlocking last. Reading the names also
    // empties the record, so the later PanelTold sees the second showing alone.
    const std::vector<std::string> first = Told();
    EXPECT_EQ(first.back(), N::UN_LOCK_SOCIALCONNECTION) << "the hub's tabs are unlocked once shown";
    EXPECT_EQ(first.front(), N::TS_SHOW_BEFORE_GET_TEACHER);

    // The body false keeps the same view object and only makes it inactive.
    capture->SendNotification(N::TS_HIDE_ENTRY, false);
    Frames(3);
    EXPECT_EQ(mediator->view(), view);
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());

    // Changed while the screen is hidden, so a screen that merely came back with its old panel
    // would fail the last check.
    Model().myRelation(TSRelation::Teacher);
    capture->SendNotification(N::TS_SHOW_ENTRY);
    Frames(3);
    EXPECT_EQ(mediator->view(), view) << "the kept screen is shown again";
    EXPECT_TRUE(view->GetGameObject().ActiveSelf());
    EXPECT_EQ(PanelTold(view), N::TS_SHOW_TEACHER_STUDENT_INFO);
}

// The panels are tied to the order of the root's children: 0 before getting a teacher, 1
// recommendations, 2 info. A layout with its children in another order breaks this mapping.
TEST_F(TeacherStudentEntryTest, OnePanelIsShownAtATime) {
    TeacherStudentEntryView* view = Open();
    ASSERT_NE(view, nullptr);
    host::GameObject& root = view->GetGameObject();
    ASSERT_EQ(view->getView(TSSelectViewType::Get_Teacher_View), &root.GetChild(0));
    ASSERT_EQ(view->getView(TSSelectViewType::Recommend_View), &root.GetChild(1));
    ASSERT_EQ(view->getView(TSSelectViewType::Info_View), &root.GetChild(2));
    // All three panels are checked after each switch, so the one shown in the previous round must
    // have been hidden again.
    for (const TSSelectViewType type : {TSSelectViewType::Info_View, TSSelectViewType::Get_Teacher_View,
                                        TSSelectViewType::Recommend_View}) {
        view->showView(type);
        for (const TSSelectViewType other : {TSSelectViewType::Get_Teacher_View,
                                             TSSelectViewType::Recommend_View, TSSelectViewType::Info_View})
            EXPECT_EQ(Shown(view->getView(other)), other == type) << static_cast<int>(type);
    }
    // A value with no panel gives null, not some neighbouring panel.
    EXPECT_EQ(view->getView(static_cast<TSSelectViewType>(4)), nullptr);

    // A screen built without its layout gets its three panels all the same.
    host::GameObject& bare = host::GameObject::Create("BareEntry");
    auto& made = bare.AddComponent<TeacherStudentEntryView>();
    made.showView(TSSelectViewType::Info_View);
    ASSERT_EQ(bare.ChildCount(), 3u);
    EXPECT_TRUE(Shown(made.getView(TSSelectViewType::Info_View)));
    EXPECT_FALSE(Shown(made.getView(TSSelectViewType::Get_Teacher_View)));
}

// Both halves press the same key; the only difference is whether the screen is active.
TEST_F(TeacherStudentEntryTest, TheDigitOneOpensTheStandAloneRecommendationsOnlyWhileShown) {
    TeacherStudentEntryView* view = Open();
    ASSERT_NE(view, nullptr);
    // Drops what the opening raised, since the next check compares the whole list.
    Told();
    host::Input::PressKey(host::KeyCode::Alpha1);
    Frames(2);
    EXPECT_EQ(Told(), std::vector<std::string>{N::TS_SHOW_RECOMMEND_STAND_ALONE});
    host::Input::PressKey(host::KeyCode::C);
    Frames(2);
    EXPECT_TRUE(Told().empty()) << "another key";

    // Hidden but kept: the view still exists, so its inactive state has to be what stops the key.
    capture->SendNotification(N::TS_HIDE_ENTRY, false);
    Frames(3);
    host::Input::PressKey(host::KeyCode::Alpha1);
    Frames(2);
    EXPECT_TRUE(Told().empty()) << "the hidden screen does not listen";
}

}  // namespace
}  // namespace mentorship_test
