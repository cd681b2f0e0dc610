// The hall's first two tabs over the screen manager: which activities get rows, what each row
// shows, the open-time list, the filters, the live-point bar and the boxes.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/seam/SeamOverride.h"
#include "features/activity/ActiveDegreeBoxView.h"
#include "features/activity/ActiveDegreeItemView.h"
#include "features/activity/ActiveDegreeMediator.h"
#include "features/activity/ActiveDegreeView.h"
#include "features/activity/LivePointBoxPo.h"
#include "features/activity/NewActivityItemView.h"
#include "features/activity/NewActivityMediator.h"
#include "features/activity/NewActivityNoticeItemView.h"
#include "features/activity/NewActivityView.h"
#include "features/activity/QOVActivityMessage.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "tests/features/activity/ActivityFixture.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZADSeams.h"

namespace {

using N = NotificationConstant;
using activity_test::ActivityTest;

// Opens the two tabs under a bare panel object, the way the hall would, by sending the open
// notification with that panel as its body. The views load over several frames, so OpenNew and
// OpenDegree run frames until the mediator has its view. Afterwards the tests feed encoded
// messages or tap widgets and read the rows, texts and boxes from the views themselves.
class ActivityTabs : public ActivityTest {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        PopTips::ResetForTests();
        Make(
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<NewActivityMediator>());
                f.RegisterMediator(std::make_unique<ActiveDegreeMediator>());
            },
            {N::UI_QOVACTIVITY_PANEL_ACTIVITY_DETAILS_CREATE});
        panel = &host::GameObject::Create("ActivityPanel");
    }
    // The returned reference belongs to the mediator's view. Set the clock and any replaced layout
    // before calling this, since the rows are built during the opening.
    NewActivityView& OpenNew() {
        Say(N::NEW_ACTIVITY_VIEW_OPEN, panel);
        auto* mediator = facade->RetrieveMediator<NewActivityMediator>(NewActivityMediator::NAME);
        EXPECT_TRUE(FramesUntil([&] { return mediator->view() != nullptr; }));
        return *mediator->view();
    }
    ActiveDegreeView& OpenDegree() {
        Say(N::ACTIVE_DEGREE_VIEW_OPEN, panel);
        auto* mediator = facade->RetrieveMediator<ActiveDegreeMediator>(ActiveDegreeMediator::NAME);
        EXPECT_TRUE(FramesUntil([&] { return mediator->view() != nullptr; }));
        return *mediator->view();
    }
    // The row objects are named after their activity ids, so the child names in sibling order tell
    // both which rows exist and how they are sorted.
    static std::vector<std::string> Order(host::GameObject& parent) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < parent.ChildCount(); ++i) names.push_back(parent.GetChild(i).Name());
        return names;
    }
    static void Tap(host::Component& widget) {
        host::PointerEventData tap;
        widget.GetGameObject().GetComponent<PointerClickListener>()->OnPointerClick(tap);
    }

    host::GameObject* panel = nullptr;
};

TEST_F(ActivityTabs, NewActivityRowsForTodaysPointActivities) {
    // 10:00 lies before every span the rows show, so the timed activities must display their times
    // while 5102, open all day, offers the go-to button.
    Clock(10, 0);
    NewActivityView& view = OpenNew();
    EXPECT_EQ(view.GetGameObject().Parent(), panel);
    // No row for the guild activity without a guild, the Tuesday one on a Monday or the one
    // without live points; the notice list holds the two timed ones.
    EXPECT_EQ(Order(view.ItemParent->GetGameObject()), (std::vector<std::string>{"5102", "5120", "5115"}));
    EXPECT_EQ(Order(view.NoticeParent->GetGameObject()), (std::vector<std::string>{"5120", "5115"}));
    EXPECT_EQ(Bodies<std::int32_t>(N::START_DO_NOVICE), (std::vector<std::int32_t>{432, 282, 372, 382}));

    const NewActivityItemView& allDay = *view.Items().at(5102);
    EXPECT_TRUE(allDay.BtnGoTo->GetGameObject().ActiveSelf());
    EXPECT_FALSE(allDay.TxtOpenTime->GetGameObject().ActiveSelf());
    EXPECT_EQ(allDay.TxtProgress->text, "0/3");
    EXPECT_EQ(allDay.RewardParent->GetGameObject().ChildCount(), 2u);
    const NewActivityItemView& gold = *view.Items().at(5120);
    EXPECT_TRUE(gold.TxtOpenTime->GetGameObject().ActiveSelf());
    EXPECT_EQ(gold.TxtOpenTime->text, "12:00-13:00\n19:00-20:00");

    // A due box shows only the take-reward button, outside its open time too.
    ByteArray numbers =
        ByteArray::Create(std::vector<std::uint8_t>{0x01, 0x00, 0xFB, 0x27, 0x01, 0x00, 0x00, 0x01});
    Message::QOVActivityMessage::RecvActivityNumber(numbers);
    const NewActivityItemView& race = *view.Items().at(5115);
    EXPECT_TRUE(race.BtnTakeReward->GetGameObject().ActiveSelf());
    EXPECT_FALSE(race.BtnGoTo->GetGameObject().ActiveSelf());
    EXPECT_FALSE(race.TxtOpenTime->GetGameObject().ActiveSelf());
    // and the numbers message sorts it first.
    EXPECT_EQ(Order(view.ItemParent->GetGameObject()), (std::vector<std::string>{"5115", "5102", "5120"}));

    Tap(*view.Items().at(5102)->BtnSelf);
    EXPECT_EQ(Bodies<std::int32_t>(N::UI_QOVACTIVITY_PANEL_ACTIVITY_DETAILS_CREATE),
              std::vector<std::int32_t>{5102});
}

TEST_F(ActivityTabs, TheFilterKeepsTheRowsOfItsKind) {
    Clock(10, 0);
    NewActivityView& view = OpenNew();
    // A filtered row is only switched inactive. It stays in Items(), so at() still finds it.
    view.Toggles[1]->SetIsOn(true);
    EXPECT_TRUE(view.Items().at(5102)->GetGameObject().ActiveSelf());
    EXPECT_TRUE(view.Items().at(5120)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view.Items().at(5115)->GetGameObject().ActiveSelf());
    EXPECT_EQ(Bodies<std::int32_t>(N::START_DO_NOVICE).back(), 433);
    // "All" is the digit 1 like any other: a row whose kinds lack it is hidden.
    view.Toggles[0]->SetIsOn(true);
    EXPECT_TRUE(view.Items().at(5102)->GetGameObject().ActiveSelf());
    EXPECT_TRUE(view.Items().at(5115)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view.Items().at(5120)->GetGameObject().ActiveSelf());
}

// Only the gap between two spans shortens the text. At 14:00 the first span is over and the second
// is still ahead, so the second stands alone; before, within and after the spans both are listed.
// The time is passed as seconds since midnight, 50400 for 14:00.
TEST(NoticeText, BetweenTwoSpansTheNextSpanAlone) {
    struct Case {
        std::int32_t hour;
        std::int32_t minute;
        std::string text;
    };
    const std::string both = "12:00-13:00\n19:00-20:00";
    const std::vector<Case> cases = {
        {11, 0, both}, {12, 30, both}, {14, 0, "19:00-20:00"}, {19, 30, both}, {21, 0, both}};
    for (const Case& c : cases)
        EXPECT_EQ(NewActivityNoticeItemView::buildSingleTimeString("12|00,13|00,19|00,20|00",
                                                                   c.hour * 3600 + c.minute * 60),
                  c.text)
            << c.hour << ":" << c.minute;
    // No open time gives an empty text, with no attempt to read a span.
    EXPECT_EQ(NewActivityNoticeItemView::buildSingleTimeString("", 0), "");
}

// With boxes at 20, 40, 60, 80 and 100, 30 points fill the first fifth and half of the second, (30
// - 20) / (40 - 20), which makes 0.3. Points above the last box stop at 1 and negative points at
// 0.
TEST(LivePointBar, EachBoxOwnsAFifth) {
    std::vector<LivePointBoxPo> rows(5);
    std::vector<ActiveDegreeBoxVO> boxes(5);
    for (std::size_t i = 0; i < 5; ++i) {
        rows[i].needLivePoint = static_cast<std::int32_t>(20 * (i + 1));
        // Each box only points at its row. The rows are sized up front and never grow, so these
        // pointers stay valid to the end of the test.
        boxes[i].po = &rows[i];
    }
    struct Case {
        std::int32_t points;
        float rate;
    };
    for (const Case c : {Case{30, 0.3f}, Case{10, 0.1f}, Case{40, 0.4f}, Case{100, 1.0f}, Case{150, 1.0f},
                         Case{0, 0.0f}, Case{-1, 0.0f}})
        EXPECT_NEAR(ActiveDegreeView::BarRate(c.points, boxes), c.rate, 1e-6) << c.points;
    // The bar expects exactly this set of five: with four boxes the same 30 points give 0.
    boxes.pop_back();
    EXPECT_EQ(ActiveDegreeView::BarRate(30, boxes), 0.0f);
}

TEST_F(ActivityTabs, ActiveDegreeRowsBoxesAndTheBar) {
    Clock(10, 0);
    // The points arrive before the tab is opened, so the bar, the number and the box states must
    // come from what the proxy has stored. 30 points pass the box at 20 and miss the one at 40.
    ByteArray points = ByteArray::Create(std::vector<std::uint8_t>{0x1E, 0x1E});
    Message::QOVActivityMessage::RecvPlayerLivePoint(points);
    ActiveDegreeView& view = OpenDegree();
    EXPECT_EQ(view.GetGameObject().Parent(), panel);
    EXPECT_EQ(view.Items().size(), 3u);
    EXPECT_EQ(view.Items().at(5102)->TxtActiveDegree->text, "X10");
    EXPECT_EQ(view.TxtActiveDegree->text, "30");
    EXPECT_NEAR(view.Bar->fillAmount, 0.3f, 1e-6);
    ASSERT_EQ(view.Boxes().size(), 5u);
    EXPECT_EQ(view.Boxes()[0]->vo.boxState, BoxState::receive);
    EXPECT_FALSE(view.Boxes()[0]->Glow) << "the glow is loaded a moment after the box";
    EXPECT_EQ(view.Boxes()[1]->vo.boxState, BoxState::cannotReceived);
    EXPECT_EQ(view.Boxes()[1]->TxtActiveDegree->text, "40");
    EXPECT_EQ(Bodies<std::int32_t>(N::START_DO_NOVICE), (std::vector<std::int32_t>{282, 372, 382}));

    // A full bag stops the request; the bag says so.
    bool asked = false;
    SeamOverride seams;
    seams.Set(Util_ZADSeams::Instance().canPutinBackpack, [&] {
        asked = true;
        return false;
    });
    view.Boxes()[0]->OnClick();
    EXPECT_TRUE(asked);
    // The request is remembered even though the bag turned it away, and the answer simulated next
    // relies on that.
    EXPECT_EQ(boxes->lastBoxRequest, 1);

    // The take answer marks the box taken and greys it.
    ByteArray ok = ByteArray::Create(std::vector<std::uint8_t>{0x00});
    Message::QOVActivityMessage::BoxGetResult(ok);
    EXPECT_EQ(view.Boxes()[0]->vo.boxState, BoxState::received);
    EXPECT_TRUE(view.Boxes()[0]->ImgReceived->GetGameObject().ActiveSelf());
    // The glow may still be unloaded here, so either no glow or an inactive one is accepted.
    EXPECT_FALSE(view.Boxes()[0]->Glow && view.Boxes()[0]->Glow->ActiveSelf());
}

// The replaced layouts give each template a child of its own, Frame or Bell. Finding that child in
// every row shows the rows are cloned from the loaded template and not assembled in code. The
// layouts must be in place before the tabs are opened.
TEST_F(ActivityTabs, RowsAreCopiesOfTheTabsOwnTemplates) {
    // Layouts whose row templates carry a part of their own, which every row then has.
    host::Resources::Instance().Add(
        NewActivityView::kPath,
        R"({"name": "New_Activity_View", "components": [{"type": "New_Activity_View"}], "children": [
            {"name": "ItemPrefab", "widgets": ["Image"], "children": [{"name": "Frame", "widgets": ["Image"]}]},
            {"name": "NoticeItemPrefab", "widgets": ["Image"], "children": [{"name": "Bell"}]}]})");
    host::Resources::Instance().Add(
        ActiveDegreeView::kPath,
        R"({"name": "Active_Degree_View", "components": [{"type": "Active_Degree_View"}], "children": [
            {"name": "Child", "widgets": ["Image"], "children": [{"name": "Frame", "widgets": ["Image"]}]}]})");
    Clock(10, 0);
    NewActivityView& view = OpenNew();
    // The template is inactive and a clone would inherit that, so each copy has to be switched on
    // after it is made.
    EXPECT_FALSE(view.ItemPrefab->GetGameObject().ActiveSelf()) << "the templates stay hidden";
    EXPECT_TRUE(view.NoticeParent->GetGameObject().GetChild(0).ActiveSelf()) << "their copies show";
    // The first pair is spelled out because it fixes the element type; the braced second one is
    // converted to it.
    for (const auto& [parent, part] : {std::pair{view.ItemParent, "Frame"}, {view.NoticeParent, "Bell"}}) {
        host::GameObject& rows = parent->GetGameObject();
        // Without this an empty list would pass, since the loop below would check nothing.
        ASSERT_GT(rows.ChildCount(), 0u) << part;
        for (std::size_t i = 0; i < rows.ChildCount(); ++i)
            EXPECT_NE(rows.GetChild(i).FindChild(part), nullptr) << rows.GetChild(i).Name();
    }
    ActiveDegreeView& degree = OpenDegree();
    ASSERT_EQ(degree.Items().size(), 3u);
    for (const auto& [id, row] : degree.Items()) {
        EXPECT_NE(row->GetGameObject().FindChild("Frame"), nullptr) << id;
        EXPECT_EQ(row->GetGameObject().Name(), std::to_string(id));
    }
}

}  // namespace
