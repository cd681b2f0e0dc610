/*
 * Tests the picker wheel and its vertical box, the page dots, and the view that centres a child,
 * all on an engine stepped by hand. Wheel builds a view with a pin and a content object carrying
 * the picker, and DragTo imitates a drag by calling the listeners and moving the content itself.
 * Frames then gives the snapping time to finish, after which the tests compare the reported
 * indices and the content's final position.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "ui/pointer/ForwardingListeners.h"
#include "ui/scroll/CenterOnChild.h"
#include "ui/scroll/Picker.h"
#include "ui/scroll/ScrrIndicatorHView.h"

namespace {

using host::GameObject;
using State = PickElementData::DataState;

class ScrollWidgetsTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 30;
    host::ManualClock clock;
    host::Engine engine{clock};
    GameObject* canvas = nullptr;

    void SetUp() override {
        host::TweenManager::ResetForTests();
        host::Resources::ResetForTests();
        host::Template::ResetComponentsForTests();
        canvas = &GameObject::Create("Canvas");
        canvas->AddComponent<host::RectTransform>().SetSizeDelta({1000, 1000});
        canvas->AddComponent<host::Canvas>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(kFrame);
            engine.Step();
        }
    }

    // A wheel 300 high whose content hangs from the view's top; elements 50 high, the pin 25
    // below the top edge, inside the first element.
    Picker& Wheel(const std::vector<State>& states, std::vector<int>& picks) {
        GameObject& view = GameObject::Create("Wheel", canvas);
        view.AddComponent<host::RectTransform>().SetSizeDelta({100, 300});
        GameObject& pin = GameObject::Create("Pin", &view);
        auto& pinRect = pin.AddComponent<host::RectTransform>();
        pinRect.SetAnchorMin({0.5f, 1});
        pinRect.SetAnchorMax({0.5f, 1});
        pinRect.SetSizeDelta({100, 2});
        pinRect.SetAnchoredPosition({0, -25});
        GameObject& content = GameObject::Create("Content", &view);
        // The content stays inactive while its components are added and wired, so the picker first
        // becomes active with its template, box and pin in place.
        content.SetActive(false);
        auto& rect = content.AddComponent<host::RectTransform>();
        rect.SetAnchorMin({0.5f, 1});
        rect.SetAnchorMax({0.5f, 1});
        // With anchor and pivot both at the top, an anchored y of 0 puts the content's top on the
        // view's top, and a positive y moves the rows up. ContentY can therefore be read as the
        // scroll offset.
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({100, 0});
        auto& picker = content.AddComponent<Picker>();
        picker.m_RenderItemTemplate = host::Template::Parse(R"({"name": "Level",
            "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "size": [100, 50]},
            "widgets": ["Text"]})");
        picker.m_VBox = &content.AddComponent<VBoxLayout>();
        picker.m_Pin = &pin;
        content.SetActive(true);
        std::vector<std::shared_ptr<PickElementData>> records;
        for (State s : states) records.push_back(std::make_shared<PickElementData>(s));
        // The callback writes into the caller's vector by reference, so that vector must outlive
        // the picker's use. It is set before the data, so a pick made while the rows are filled in
        // is recorded too.
        picker.OnPick = [&picks](int index) { picks.push_back(index); };
        picker.SetDataProvider(records);
        return picker;
    }
    // A drag that leaves the content at y, coasting slowly to rest.
    void DragTo(Picker& picker, float y) {
        // The drag listeners sit on the view, not on the content that moves.
        GameObject& view = *picker.GetGameObject().Parent();
        auto* rect = picker.GetGameObject().GetComponent<host::RectTransform>();
        OnStartDragListener::Get(view).onBeginDrag(&view);
        // For y = -3 the content goes to 7, then -3, then -2.95. The step of 10 is followed by one
        // of 0.05, which reads as a wheel nearly at rest. That last move is not stepped here; the
        // caller's next Frames call sees it.
        rect->SetAnchoredPosition({0, y + 10});
        Frames(1);
        OnEndDragListener::Get(view).onEndDrag(&view);
        rect->SetAnchoredPosition({0, y});
        Frames(1);
        rect->SetAnchoredPosition({0, y + 0.05f});
    }
    static float ContentY(Picker& picker) {
        return picker.GetGameObject().GetComponent<host::RectTransform>()->AnchoredPosition().y;
    }
};

TEST_F(ScrollWidgetsTest, VBoxStacksFromTheTopWithItsSpacing) {
    std::vector<int> picks;
    Picker& picker = Wheel({State::Normal, State::Normal, State::Normal}, picks);
    ASSERT_EQ(picker.m_Rects.size(), 3u);
    // Two rows of 50 and two gaps of 2 put the third row's top at -104. Three rows and two gaps
    // make the content 154 high.
    EXPECT_EQ(picker.m_Rects[2]->AnchoredPosition(), glm::vec2(0, -104));
    EXPECT_FLOAT_EQ(picker.GetGameObject().GetComponent<host::RectTransform>()->SizeDelta().y, 154);
}

TEST_F(ScrollWidgetsTest, TwoLeadingUpRowsSnapToTheThird) {
    std::vector<int> picks;
    // The drag ends with the pin over row 0, which is Up, so the wheel has to travel on to index
    // 2, the first Normal row.
    Picker& picker = Wheel({State::Up, State::Up, State::Normal, State::Normal, State::Down}, picks);
    DragTo(picker, -3);
    Frames(40);
    ASSERT_FALSE(picks.empty());
    // The pick may be reported more than once, but it must not name another row on the way.
    for (int index : picks) EXPECT_EQ(index, 2);
    // Two rows of 50 plus half a row, less the pin's depth of 25, give 100. The box's gaps of 2
    // are not part of this sum.
    EXPECT_NEAR(ContentY(picker), 2 * 50 + 25 - 25, 0.01);
}

TEST_F(ScrollWidgetsTest, ATrailingDownRowSnapsBackToTheLastNormal) {
    std::vector<int> picks;
    Picker& picker = Wheel({State::Normal, State::Normal, State::Down}, picks);
    // Index 2 is the Down row, so the wheel is sent to a row that cannot be picked. Only the last
    // report is compared, which leaves earlier ones free to differ.
    picker.LocateToIndex(2);
    Frames(20);
    ASSERT_FALSE(picks.empty());
    EXPECT_EQ(picks.back(), 1);
}

TEST_F(ScrollWidgetsTest, WithoutANormalRowNothingIsPicked) {
    std::vector<int> picks;
    std::vector<int> picking;
    Picker& picker = Wheel({State::Up, State::Up, State::Down}, picks);
    // Attached after Wheel has filled the rows, so only reports from the drag onwards count: 2
    // frames in DragTo and 40 after it, of which more than 30 must report.
    picker.OnPicking = [&](int index) { picking.push_back(index); };
    DragTo(picker, -3);
    Frames(40);
    EXPECT_TRUE(picks.empty());
    EXPECT_NEAR(ContentY(picker), 25 - 25, 0.01) << "snapped to the row under the pin";
    ASSERT_GT(picking.size(), 30u);  // every frame while a row is under the pin
    EXPECT_EQ(picking.back(), 0);
}

TEST_F(ScrollWidgetsTest, FortyFiveChildrenTwoAPageGiveTwentyDotsTheLastLitAtOne) {
    GameObject& view = GameObject::Create("Pages", canvas);
    view.AddComponent<host::RectTransform>().SetSizeDelta({200, 100});
    auto& scroll = view.AddComponent<host::ScrollRect>();
    GameObject& content = GameObject::Create("Content", &view);
    scroll.content = &content.AddComponent<host::RectTransform>();
    for (int i = 0; i < 45; ++i) GameObject::Create("Child", &content);
    GameObject& dots = GameObject::Create("Dots", canvas);
    // Kept inactive until scrr and raw are set, so the indicator first becomes active fully
    // configured.
    dots.SetActive(false);
    auto& indicator = dots.AddComponent<ScrrIndicatorHView>();
    indicator.scrr = &scroll;
    indicator.raw = 2;
    dots.SetActive(true);
    Frames(2);
    // Forty-five children at two a page fill more than 22 pages, yet 20 dots are expected, so a
    // dot does not stand for exactly one page.
    ASSERT_EQ(indicator.listItem.size(), 20u);
    EXPECT_TRUE(indicator.listItem.front()->IsLit());
    EXPECT_FALSE(indicator.listItem.back()->IsLit());
    indicator.ShowPosition(1);
    EXPECT_TRUE(indicator.listItem.back()->IsLit());
    // The neighbour must be dark, which shows that the dots mark a single position and do not fill
    // up like a bar.
    EXPECT_FALSE(indicator.listItem[18]->IsLit());
    // Both 0.52 × 20 = 10.4 rounded down and 0.52 × 19 = 9.88 rounded to nearest give dot 10, so
    // this value does not tell the two formulas apart.
    indicator.ShowPosition(0.52f);
    EXPECT_TRUE(indicator.listItem[10]->IsLit());
}

TEST_F(ScrollWidgetsTest, OneChildCentresThatChildAfterAnyDrag) {
    GameObject& view = GameObject::Create("Centre", canvas);
    view.SetActive(false);
    view.AddComponent<host::RectTransform>().SetSizeDelta({300, 100});
    auto& scroll = view.AddComponent<host::ScrollRect>();
    GameObject& content = GameObject::Create("Content", &view);
    scroll.content = &content.AddComponent<host::RectTransform>();
    content.AddComponent<host::GridLayoutGroup>().SetCellSize({100, 100});
    GameObject& only = GameObject::Create("Only", &content);
    auto& centre = view.AddComponent<CenterOnChildHorizonTal>();
    view.SetActive(true);
    // Half the view's width less half a cell, 150 - 50, gives 100 as the content position that
    // centres the child.
    ASSERT_EQ(centre.ChildrenPositions(), std::vector<float>{100});
    EXPECT_EQ(scroll.movementType, host::ScrollRect::MovementType::Unrestricted);
    GameObject* centred = nullptr;
    centre.onCenter.AddListener([&](GameObject* child) { centred = child; });
    // Puts the content 500 away from its target, so a small correction could not pass for
    // centring.
    content.GetTransform().SetLocalPosition({-400, 0, 0});
    host::PointerEventData data;
    centre.OnEndDrag(data);
    // No frame has been stepped since the drag ended, so onCenter must fire inside OnEndDrag,
    // before the movement itself.
    EXPECT_EQ(centred, &only);
    Frames(60);
    EXPECT_NEAR(content.GetTransform().LocalPosition().x, 100, 0.02);
    EXPECT_FALSE(centre.IsCentering());
}

}  // namespace
