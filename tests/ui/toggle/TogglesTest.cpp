/*
 * Drives a group of tabs, a single tab entry and a sliding switch, with a manual clock so that the
 * switch's animation can be timed. Group builds the tab objects and wakes them together; tests
 * then attach handlers and select or click. Clicks are handed directly to the node or click
 * listener rather than found by screen position. Only the switch tests step frames, because tab
 * changes are checked without running the engine.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/toggle/SlideSwitch.h"
#include "ui/toggle/ToggleContainer.h"
#include "ui/toggle/TwoTabParts.h"

namespace {

using host::GameObject;

class TogglesTest : public ::testing::Test {
protected:
    host::ManualClock clock;
    // The engine is built from the clock above, so the clock must be declared first and outlive
    // it.
    host::Engine engine{clock};

    void SetUp() override {
        host::TweenManager::ResetForTests();
        host::Resources::ResetForTests();
    }
    void Frame(double seconds = 1.0 / 100) {
        clock.Advance(seconds);
        engine.Step();
    }

    // Three toggles with their two images each, under an inactive root so the container wakes
    // after its list is set, as a layout would have it.
    ToggleContainer& Group(std::vector<ToggleNode*>& nodes) {
        GameObject& root = GameObject::Create("Tabs");
        root.SetActive(false);
        auto& group = root.AddComponent<ToggleContainer>();
        for (int i = 0; i < 3; ++i) {
            GameObject& toggle = GameObject::Create("Tab" + std::to_string(i), &root);
            auto& node = toggle.AddComponent<ToggleNode>();
            node.m_ImageBackground = &GameObject::Create("Bg", &toggle).AddComponent<host::Image>();
            node.m_ImageHighlight = &GameObject::Create("Hl", &toggle).AddComponent<host::Image>();
            // The position in this list is the index that SetSelectIndex takes and OnSelect
            // reports.
            group.m_Toggles.emplace_back(node);
            nodes.push_back(&node);
        }
        root.SetActive(true);
        return group;
    }
    static bool Highlighted(ToggleNode* node) { return node->m_ImageHighlight->GetGameObject().ActiveSelf(); }
};

TEST_F(TogglesTest, SelectingRaisesOnceAndHighlightsOnlyThatToggle) {
    std::vector<ToggleNode*> nodes;
    ToggleContainer& group = Group(nodes);
    std::vector<int> selected;
    group.OnSelect = [&](int index) { selected.push_back(index); };
    // The handler was attached after the group woke, so the list records only what this call
    // raises.
    group.SetSelectIndex(2);
    EXPECT_EQ(selected, std::vector<int>{2});
    EXPECT_FALSE(Highlighted(nodes[0]));
    EXPECT_FALSE(Highlighted(nodes[1]));
    EXPECT_TRUE(Highlighted(nodes[2]));
    EXPECT_FALSE(nodes[2]->m_ImageBackground->GetGameObject().ActiveSelf());
}

TEST_F(TogglesTest, ClickingTheSelectedToggleRaisesAgain) {
    std::vector<ToggleNode*> nodes;
    ToggleContainer& group = Group(nodes);
    std::vector<int> selected;
    std::vector<GameObject*> clicked;
    group.OnSelect = [&](int index) { selected.push_back(index); };
    group.OnClick = [&](GameObject* object) { clicked.push_back(object); };
    host::PointerEventData data;
    nodes[1]->OnPointerClick(data);
    // The index is already 1, yet the click raises both handlers again, so a handler must cope
    // with repeats.
    nodes[1]->OnPointerClick(data);
    EXPECT_EQ(selected, (std::vector<int>{1, 1}));
    EXPECT_EQ(clicked.size(), 2u);
    EXPECT_EQ(group.GetToggleIndex(&nodes[1]->GetGameObject()), 1);
    EXPECT_EQ(group.GetToggleIndex(&group.GetGameObject()), -1);
}

TEST_F(TogglesTest, AnIndexOutsideTheGroupShowsEveryBackgroundAndRaisesNothing) {
    std::vector<ToggleNode*> nodes;
    ToggleContainer& group = Group(nodes);
    int raised = 0;
    group.OnSelect = [&](int) { ++raised; };
    group.SetSelectIndex(0);
    // The valid index 0 raised once. 5 is past the last index, 2, yet it is stored as given and
    // not clamped.
    group.SetSelectIndex(5);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(group.GetSelectIndex(), 5);
    for (ToggleNode* node : nodes) {
        EXPECT_FALSE(Highlighted(node));
        EXPECT_TRUE(node->m_ImageBackground->GetGameObject().ActiveSelf());
    }
}

TEST_F(TogglesTest, ATabEntryReportsItsCondition) {
    GameObject& entry = GameObject::Create("Entry");
    // Kept inactive until the button, the text child and the tab part are all in place, so the
    // part wakes with them present.
    entry.SetActive(false);
    entry.AddComponent<host::Button>();
    GameObject::Create("Text", &entry).AddComponent<host::Text>();
    auto& tab = entry.AddComponent<TwoTabParts>();
    entry.SetActive(true);
    // Type 3 and index 7 are kept by the tab and handed back in that order by the click.
    tab.SetTwoTabName(3, 7, "装备");
    std::pair<int, int> chosen{0, 0};
    tab.chooseTwoTabParts = [&](int type, int index) { chosen = {type, index}; };
    host::PointerEventData data;
    PointerClickListener::Get(entry).OnPointerClick(data);
    EXPECT_EQ(chosen, (std::pair<int, int>{3, 7}));
    EXPECT_EQ(tab.TwoTabPartsText->text, "装备");
}

TEST_F(TogglesTest, TwoQuickClicksOnASwitchToggleItOnce) {
    GameObject& parent = GameObject::Create("Parent");
    std::vector<std::pair<bool, double>> reports;
    // The callback notes the engine time of each report, which shows both how often and how late
    // it comes.
    GameObject& object = SlideSwitch::AddSlideSwitch(parent, true, [&](bool on) {
        reports.emplace_back(on, engine.Time().time);
    });
    auto* slide = object.GetComponent<SlideSwitch>();
    EXPECT_FLOAT_EQ(slide->SliderTrans->GetTransform().LocalPosition().x, 17);
    EXPECT_TRUE(slide->OpenBgObj->ActiveSelf());
    host::PointerEventData data;
    PointerClickListener::Get(object).OnPointerClick(data);
    // One frame of 0.01 s leaves the slide under way, so the second click finds the switch moving
    // and is ignored.
    Frame();
    PointerClickListener::Get(object).OnPointerClick(data);
    // Twenty frames add 0.2 s, well past the report expected at about 0.08 s, so a second toggle
    // would have had time to show.
    for (int i = 0; i < 20; ++i) Frame();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0].first);
    EXPECT_NEAR(reports[0].second, 0.08, 0.015);
    EXPECT_FALSE(slide->SwitchState);
    EXPECT_FALSE(slide->IsMoveing);
    // The slide ends at -19, although a switch made off starts at -17. The two positions differ,
    // so neither can stand in for the other.
    EXPECT_FLOAT_EQ(slide->SliderTrans->GetTransform().LocalPosition().x, -19);
    EXPECT_TRUE(slide->CloseBgObj->ActiveSelf());
    EXPECT_FALSE(slide->OpenBgObj->ActiveSelf());
}

TEST_F(TogglesTest, ASwitchMadeOffStartsAtMinusSeventeen) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& object = SlideSwitch::AddSlideSwitch(parent, false, nullptr);
    auto* slide = object.GetComponent<SlideSwitch>();
    EXPECT_FLOAT_EQ(slide->SliderTrans->GetTransform().LocalPosition().x, -17);
    // No callback was given, so this also shows that the slide runs through without one.
    slide->OnClick();
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FLOAT_EQ(slide->SliderTrans->GetTransform().LocalPosition().x, 19);
    EXPECT_TRUE(slide->SwitchState);
}

}  // namespace
