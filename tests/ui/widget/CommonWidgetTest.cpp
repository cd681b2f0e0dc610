/*
 * Builds tab bars, buttons and head portraits with CommonWidget inside a bare engine and checks
 * the resulting object tree, sprites, captions and callbacks. A test fills a shared data object,
 * passes it to a Create call, then reads the tree through the returned root and, for bars, through
 * the tab list and selection fields that the same data object now holds. Input goes in as direct
 * calls to the click handlers, without pointer events from a screen. The sprite checks depend on
 * the atlases registered before each test, since a name left out of them resolves to no sprite.
 */
#include "ui/widget/CommonWidget.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "base/sprite/SpriteLoader.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/widget/WidgetData.h"

namespace {

using host::GameObject;

class CommonWidgetTest : public ::testing::Test {
protected:
    host::ManualClock clock;
    // Initialised from clock, so clock has to stay declared above it: members are constructed in
    // declaration order.
    host::Engine engine{clock};

    void SetUp() override {
        // Resources and SpriteLoader keep state beyond a single test, so both are reset before the
        // atlases are added. Otherwise a sprite found by an earlier test could hide a missing
        // registration in a later one.
        host::Resources::ResetForTests();
        SpriteLoader::ResetForTests();
        // These names decide which lookups succeed. The list leaves out "tab_mid_uns", which a
        // later test uses as a path that resolves to no sprite; adding it here would break that
        // test.
        host::Resources::Instance().AddAtlas(
            "SpriteSheet/common_ui", {"tab_bg", "common_tab_bg", "tab_dividing_line", "New", "tab2_left_uns",
                                      "tab2_left_s", "img_mid_btn_0", "zhangjianMiddle", "role_head_bg"});
        host::Resources::Instance().AddAtlas("SpriteSheet/main_ui", {"new_head_tangmen", "head_jinyiwei_M"});
    }

    // Sets the captions and leaves the other fields at their defaults, so a test shows just the
    // settings it changes. The bar gets one tab per name.
    static std::shared_ptr<CommonWidgetData> Captions(std::vector<std::string> names) {
        auto data = std::make_shared<CommonWidgetData>();
        data->M_NameList() = std::move(names);
        return data;
    }
    // Returns the raw text including its colour tag. The tests tell a selected tab (#17334b) from
    // an unselected one (#3a4a59) by that tag.
    static std::string Caption(GameObject& tab) {
        return tab.FindChild("Text")->GetComponent<host::Text>()->text;
    }
    // Calls the tab's click delegate directly with the tab as argument, so no raycast or event
    // system takes part.
    static void Tap(GameObject& tab) { PointerClickListener::Get(tab).onClick(&tab); }
};

TEST_F(CommonWidgetTest, DefaultDescriptionBuildsAVerticalCaptionBar) {
    auto data = Captions({"A", "B", "C"});
    GameObject& root = CommonWidget::CreateTabTips(data);
    EXPECT_EQ(root.Name(), "Tab");
    GameObject* grid = root.FindChild("TabParentNode");
    ASSERT_NE(grid, nullptr);
    // The grid object carries the same data instance, not a copy, so changes made through the
    // caller's pointer are visible from the scene too.
    EXPECT_EQ(grid->GetComponent<WidgetData>()->m_cwd, data);
    EXPECT_EQ(grid->GetTransform().LocalPosition(), glm::vec3(0, 220, 0));
    EXPECT_EQ(grid->GetComponent<host::RectTransform>()->Pivot(), glm::vec2(0.5f, 1));
    const auto* layout = grid->GetComponent<host::GridLayoutGroup>();
    EXPECT_EQ(layout->ConstraintCount(), 1) << "one column";
    EXPECT_EQ(layout->CellSpacing(), glm::vec2(5, 5));
    EXPECT_EQ(root.FindChild("ImageBg")->GetComponent<host::Image>()->sprite.name, "tab_bg");
    // The background must not take raycasts, or it could catch pointer input meant for something
    // else.
    EXPECT_FALSE(root.FindChild("ImageBg")->GetComponent<host::Image>()->raycastTarget);

    ASSERT_EQ(data->m_tabObjList.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        GameObject& tab = *data->m_tabObjList[i];
        EXPECT_EQ(tab.Name(), "Tab_" + data->m_nameList[i]);
        EXPECT_EQ(tab.Parent(), grid);
        GameObject* high = tab.FindChild("ImageNode/ImageHighLight");
        ASSERT_NE(high, nullptr);
        EXPECT_EQ(high->GetComponent<host::Image>()->sprite.name, "common_tab_bg");
        EXPECT_FALSE(high->ActiveSelf());
        // Divider lines stand between tabs, so the last tab has none: with three tabs, indices 0
        // and 1 have a line and index 2 does not.
        EXPECT_EQ(tab.FindChild("ImageNode/ImageLine") != nullptr, i < 2) << i;
        EXPECT_EQ(Caption(tab), "<color=#3a4a59>" + data->m_nameList[i] + "</color>");
        EXPECT_FALSE(tab.FindChild("RedPoint")->ActiveSelf());
        EXPECT_EQ(tab.FindChild("RedPoint")->GetTransform().LocalPosition(), glm::vec3(24, 27, 0));
        // The tab's own image is fully transparent; what the user sees comes from the children
        // under ImageNode.
        EXPECT_EQ(tab.GetComponent<host::Image>()->color.a, 0);
    }
    EXPECT_EQ(data->m_tabObjList[0]->FindChild("ImageNode/ImageLine")->GetTransform().LocalPosition(),
              glm::vec3(0, -50, 0));
}

TEST_F(CommonWidgetTest, ATabChangeReportsFalseThenTrue) {
    auto data = Captions({"A", "B"});
    std::vector<std::tuple<GameObject*, int, bool>> calls;
    // Captures calls by reference, which holds because the taps that run it happen inside this
    // test body.
    data->m_actClickBtn = [&](GameObject* tab, int index, bool selected) {
        calls.emplace_back(tab, index, selected);
    };
    CommonWidget::CreateTabTips(data);
    GameObject& tab0 = *data->m_tabObjList[0];
    GameObject& tab1 = *data->m_tabObjList[1];

    Tap(tab0);
    EXPECT_EQ(Caption(tab0), "<color=#17334b>A</color>");
    EXPECT_TRUE(tab0.FindChild("ImageNode/ImageHighLight")->ActiveSelf());
    // Drops what the first tap reported, so that the next check sees the change from tab 0 to tab
    // 1 alone.
    calls.clear();
    Tap(tab1);
    ASSERT_EQ(calls.size(), 2u);
    // The order matters to a callback that hides one page and shows another: the tab losing the
    // selection is reported with false before the new one is reported with true.
    EXPECT_EQ(calls[0], std::make_tuple(&tab0, 0, false));
    EXPECT_EQ(calls[1], std::make_tuple(&tab1, 1, true));
    EXPECT_EQ(Caption(tab0), "<color=#3a4a59>A</color>");
    EXPECT_FALSE(tab0.FindChild("ImageNode/ImageHighLight")->ActiveSelf());
    EXPECT_EQ(data->m_preClickIndex, 1);

    calls.clear();
    Tap(tab1);  // the selected tab again: deselected, then reselected
    EXPECT_EQ(calls, (std::vector<std::tuple<GameObject*, int, bool>>{{&tab1, 1, false}, {&tab1, 1, true}}));
}

TEST_F(CommonWidgetTest, SelectingByIndexShowsWithoutReportingUnlessClicked) {
    auto data = Captions({"A", "B", "C"});
    int calls = 0;
    data->m_actClickBtn = [&](GameObject*, int, bool) { ++calls; };
    CommonWidget::CreateTabTips(data);
    // With false as the last argument the tab is highlighted and remembered in m_preClick, but the
    // callback stays silent and m_preClickIndex keeps its -1. Code that reads the index after such
    // a call does not learn which tab is shown.
    CommonWidget::SetSelectedByIndex(data.get(), 2, false);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(data->m_preClick.Get(), data->m_tabObjList[2].Get());
    EXPECT_EQ(data->m_preClickIndex, -1);
    EXPECT_EQ(Caption(*data->m_tabObjList[2]), "<color=#17334b>C</color>");
    // With true the call acts like a tap. It makes two reports, because tab 2, selected silently
    // above, is now deselected as tab 0 is selected.
    CommonWidget::SetSelectedByIndex(data.get(), 0, true);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Caption(*data->m_tabObjList[2]), "<color=#3a4a59>C</color>");
    // Three tabs give the valid indices 0 to 2, so 3 is the first that throws. ShowRedPoint
    // differs: it accepts the same index and does nothing.
    EXPECT_THROW(CommonWidget::SetSelectedByIndex(data.get(), 3, false), std::out_of_range);
    EXPECT_THROW(CommonWidget::SetOpenOrClose(data.get(), 5, false), std::out_of_range);
    // Null data is accepted and ignored; the test passes if this call returns.
    CommonWidget::SetSelectedByIndex(nullptr, 0, true);

    CommonWidget::ShowRedPoint(data.get(), 1, true);
    CommonWidget::ShowRedPoint(data.get(), 3, true);  // ignored
    // One entry per tab, in tab order, whether or not the point is showing, so the result can be
    // indexed by tab.
    const std::vector<GameObject*> points = CommonWidget::GetRedPoint(data.get());
    ASSERT_EQ(points.size(), 3u);
    EXPECT_TRUE(points[1]->ActiveSelf());
    EXPECT_FALSE(points[0]->ActiveSelf());
    CommonWidget::SetOpenOrClose(data.get(), 1, false);
    EXPECT_FALSE(data->m_tabObjList[1]->ActiveSelf());
}

TEST_F(CommonWidgetTest, FirstAndLastTabsUseTheirOwnBackgroundsTheLastMirrored) {
    auto data = Captions({"A", "B", "C", "D"});
    // Gives the two end tabs a background pair of their own, while the tabs between them keep
    // using m_normalPath and the default highlight.
    data->m_hasPreAndLastImage = true;
    data->m_normalPath = "tab_mid_uns";
    data->m_axis = 0;
    GameObject& root = CommonWidget::CreateTabTips(data);
    const auto sprite = [&](int tab, const char* path) {
        return data->m_tabObjList[tab]->FindChild(path)->GetComponent<host::Image>()->sprite;
    };
    EXPECT_EQ(sprite(0, "ImageNode/ImageNormal").name, "tab2_left_uns");
    EXPECT_EQ(sprite(0, "ImageNode/ImageHighLight").name, "tab2_left_s");
    EXPECT_EQ(sprite(3, "ImageNode/ImageNormal").name, "tab2_left_uns");
    EXPECT_EQ(sprite(3, "ImageNode/ImageHighLight").name, "tab2_left_s");
    // Both ends share the left-hand sprite. The last tab flips it with an x scale of -1 on
    // ImageNode, and its caption is not under that node, so the text is not mirrored.
    EXPECT_EQ(data->m_tabObjList[3]->FindChild("ImageNode")->GetTransform().LocalScale().x, -1);
    EXPECT_EQ(data->m_tabObjList[0]->FindChild("ImageNode")->GetTransform().LocalScale().x, 1);
    EXPECT_EQ(sprite(1, "ImageNode/ImageHighLight").name, "common_tab_bg");
    EXPECT_TRUE(sprite(1, "ImageNode/ImageNormal").IsNone()) << "tab_mid_uns is not in the atlas";
    EXPECT_EQ(data->m_tabObjList[1]->FindChild("ImageNode/ImageLine"), nullptr);
    // A horizontal bar: one row.
    EXPECT_EQ(root.FindChild("TabParentNode")->GetComponent<host::GridLayoutGroup>()->ConstraintCount(), 4);
}

TEST_F(CommonWidgetTest, ScrollingBarTakesTheBackgroundSizeAsViewport) {
    auto data = Captions({"A"});
    data->m_isSlider = true;
    // Differs from the 300 by 100 seen below for a bar without a background, so the viewport
    // checks prove that this value was really used.
    data->m_bgSize = {400, 90};
    GameObject& root = CommonWidget::CreateTabTips(data);
    GameObject* viewport = root.FindChild("TabScrollView");
    ASSERT_NE(viewport, nullptr);
    // In a scrolling bar the grid sits inside TabScrollView; in a plain one it is a direct child
    // of the root. Lookups by path have to allow for both.
    EXPECT_NE(viewport->FindChild("TabParentNode"), nullptr);
    EXPECT_EQ(data->m_viewPortSize, glm::vec2(400, 90));
    EXPECT_EQ(viewport->GetComponent<host::RectTransform>()->SizeDelta(), glm::vec2(400, 90));
    EXPECT_EQ(root.GetComponent<host::RectTransform>()->SizeDelta(), glm::vec2(400, 90));
    const auto* scroll = root.GetComponent<host::ScrollRect>();
    // This bar keeps the default vertical axis, and scrolling is enabled along that axis alone.
    EXPECT_FALSE(scroll->horizontal);
    EXPECT_TRUE(scroll->vertical);
    EXPECT_FALSE(viewport->GetComponent<host::Mask>()->showMaskGraphic);

    auto plain = Captions({"A"});
    plain->m_isSlider = true;
    // Without a background there is no size to take over, and the viewport ends up at 300 by 100.
    plain->m_showBackGround = false;
    CommonWidget::CreateTabTips(plain);
    EXPECT_EQ(plain->m_viewPortSize, glm::vec2(300, 100));
}

TEST_F(CommonWidgetTest, TabDotsPicturesAndBadDescriptions) {
    auto data = Captions({"A", "B"});
    data->m_showTabPoint = true;
    CommonWidget::CreateTabTips(data);
    // Collects the positions of a tab's TabPoint children in child order. It walks the children
    // because a tab can have two with the same name, and FindChild returns a single object.
    const auto dots = [&](int tab) {
        std::vector<glm::vec3> at;
        GameObject& cell = *data->m_tabObjList[tab];
        for (std::size_t c = 0; c < cell.ChildCount(); ++c) {
            if (cell.GetChild(c).Name() == "TabPoint")
                at.push_back(cell.GetChild(c).GetTransform().LocalPosition());
        }
        return at;
    };
    // Each tab has a dot at its upper edge (y 30), and the last one also has a dot at its lower
    // edge (y -30). Two tabs thus give 1 + 2 = 3 dots.
    EXPECT_EQ(dots(0), (std::vector<glm::vec3>{{45, 30, 0}}));
    EXPECT_EQ(dots(1), (std::vector<glm::vec3>{{45, 30, 0}, {45, -30, 0}}));

    auto pictures = std::make_shared<CommonWidgetData>();
    pictures->m_showPreImage = true;
    pictures->M_PreImageNormalPathList() = {"p0", "p1"};
    pictures->M_PreImageHighLightPathList() = {"h0", "h1"};
    CommonWidget::CreateTabTips(pictures);
    // With no captions given, the tab takes its name from the normal picture path.
    EXPECT_EQ(pictures->m_tabObjList[1]->Name(), "Tab_p1");
    EXPECT_TRUE(pictures->m_tabObjList[1]->FindChild("ImagePreNormal")->ActiveSelf());
    // Selecting swaps the two picture children: the normal one is switched off and the highlighted
    // one on.
    CommonWidget::SetSelectedByIndex(pictures.get(), 1, true);
    EXPECT_FALSE(pictures->m_tabObjList[1]->FindChild("ImagePreNormal")->ActiveSelf());
    EXPECT_TRUE(pictures->m_tabObjList[1]->FindChild("ImagePreHigh")->ActiveSelf());

    // Copies the working description, then clears the tab list, as the copy still refers to the
    // tabs of the first bar. Two normal pictures against one highlighted picture then leave index
    // 1 without a partner, which throws.
    auto shortHigh = std::make_shared<CommonWidgetData>(*pictures);
    shortHigh->m_tabObjList.clear();
    shortHigh->M_PreImageHighLightPathList() = {"h0"};
    EXPECT_THROW(CommonWidget::CreateTabTips(shortHigh), std::out_of_range);
    auto badAxis = Captions({"A"});
    // The other tests use axis 0 for a row and the default for a column; 2 is neither and is
    // rejected.
    badAxis->m_axis = 2;
    EXPECT_THROW(CommonWidget::CreateTabTips(badAxis), std::invalid_argument);
}

TEST_F(CommonWidgetTest, DefaultButtonAndItsClick) {
    auto data = std::make_shared<CommonWidgetBtnData>();
    GameObject& button = CommonWidget::CreateCommonButton(data);
    EXPECT_EQ(button.Name(), "Button");
    EXPECT_EQ(button.GetComponent<host::RectTransform>()->SizeDelta(), glm::vec2(180, 70));
    GameObject* bg = button.FindChild("BackGround");
    ASSERT_NE(bg, nullptr);
    const auto* image = bg->GetComponent<host::Image>();
    EXPECT_EQ(image->sprite.name, "img_mid_btn_0");
    EXPECT_EQ(image->type, host::Image::Type::Sliced);
    // The button tints the background image, which belongs to a child object and not to the
    // button's own object.
    EXPECT_EQ(button.GetComponent<host::Button>()->targetGraphic.Get(), image);
    EXPECT_EQ(button.FindChild("Text")->GetComponent<host::Text>()->text, "<color=#17334b></color>");

    host::PointerEventData event;
    event.pointerPress = &button;
    // Sends the click to the button object's click handlers but skips host::Button itself, so the
    // check covers the handler that CommonWidget adds beside it.
    const auto click = [&] {
        for (const auto& component : button.Components()) {
            if (auto* handler = dynamic_cast<host::IPointerClickHandler*>(component.get())) {
                if (!dynamic_cast<host::Button*>(component.get())) handler->OnPointerClick(event);
            }
        }
    };
    click();  // no action: nothing happens
    int seen = 0;
    // The id and the action are set after the button was built and still take effect, so the
    // handler reads them from the shared data at click time.
    data->m_id = 7;
    data->m_actOnClicked = [&](GameObject* pressed, int id) {
        EXPECT_EQ(pressed, &button);
        seen = id;
    };
    click();
    EXPECT_EQ(seen, 7);
}

TEST_F(CommonWidgetTest, HeadPortraitsAndSpriteLookups) {
    GameObject& head = CommonWidget::CreateHeadObj(3, 1, 42, true, true, false, 0.5f);
    EXPECT_EQ(head.Name(), "HeadInfo");
    EXPECT_EQ(head.FindChild("HeadNode/HeadBg")->GetComponent<host::RectTransform>()->SizeDelta(),
              glm::vec2(78, 78));
    EXPECT_EQ(head.FindChild("HeadNode/HeadIcon")->GetComponent<host::Image>()->sprite.name,
              "new_head_tangmen");
    const auto* shadow = head.FindChild("HeadNode/Shadow")->GetComponent<host::Image>();
    EXPECT_EQ(shadow->color, glm::vec4(0, 0, 0, 0.5f));
    // The shadow image doubles as the button's target graphic, so removing it would leave the
    // portrait without press feedback.
    EXPECT_EQ(head.GetComponent<host::Button>()->targetGraphic.Get(), shadow);
    EXPECT_EQ(head.FindChild("LvNode")->GetTransform().LocalPosition(), glm::vec3(27, -23, 0));
    EXPECT_EQ(head.FindChild("LvNode/Text")->GetComponent<host::Text>()->text, "42");
    EXPECT_EQ(head.GetTransform().LocalScale(), glm::vec3(0.5f, 0.5f, 0));

    // Compared with the first portrait, the fourth argument is now false and the sixth true. The
    // result has an outline, an inactive shadow and no Button component.
    GameObject& second = CommonWidget::CreateHeadObj2(3, 1, 5, false, true, true, 1);
    EXPECT_NE(second.FindChild("HeadNode/OutLine"), nullptr);
    EXPECT_FALSE(second.FindChild("HeadNode/Shadow")->ActiveSelf());
    EXPECT_EQ(second.GetComponent<host::Button>(), nullptr);

    // Unknown head numbers throw, while the faction and little-icon lookups below return an empty
    // sprite. Callers of those must test IsNone.
    EXPECT_THROW(CommonWidget::LoadHeadSprite(7), std::invalid_argument);
    EXPECT_THROW(CommonWidget::LoadHeadSprite2(0), std::invalid_argument);
    EXPECT_EQ(CommonWidget::LoadHeadSprite2(4).name, "head_jinyiwei_M");
    EXPECT_EQ(CommonWidget::LoadFactionSprite(1).name, "zhangjianMiddle");
    EXPECT_TRUE(CommonWidget::LoadFactionSprite(3).IsNone());
    EXPECT_TRUE(CommonWidget::GetLittleHeadIcon(1, 1).IsNone());
}

}  // namespace
