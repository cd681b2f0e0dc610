/*
 * Checks the two ways TabWindow describes a tab bar, pictures taken from a table of rows and plain
 * captions, and how PlaceBar builds the described bar under a node or without one. The description
 * comes first, PlaceBar then creates the tabs and fills the description's tab list, and after that
 * a test can select or tap them. Taps end up in a list kept by the fixture, where their order can
 * be compared.
 */
#include "ui/widget/TabWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "base/sprite/SpriteLoader.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/Resources.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/widget/CommonWidget.h"

namespace {

using host::GameObject;

struct Row {
    const char* normal;
    const char* selected;
};
constexpr Row kRows[] = {{"bag_us", "bag_s"}, {"wear_us", "wear_s"}, {"gem_us", "gem_s"}};

class TabWindowTest : public ::testing::Test {
protected:
    host::ManualClock clock;
    host::Engine engine{clock};
    // Index and selected flag of each reported tap, oldest first. The tab object is left out, as
    // the index identifies it.
    std::vector<std::tuple<std::int32_t, bool>> taps;

    void SetUp() override {
        host::Resources::ResetForTests();
        // Cleared together with Resources, so that sprites found under an earlier test's atlases
        // do not carry over.
        SpriteLoader::ResetForTests();
        host::Resources::Instance().AddAtlas("SpriteSheet/bag",
                                             {"bag_us", "bag_s", "wear_us", "wear_s", "gem_us", "gem_s"});
        host::Resources::Instance().AddAtlas("SpriteSheet/common_ui",
                                             {"tab2_left_uns", "tab2_left_s", "tab_bg", "common_tab_bg"});
    }
    // The callback writes to the fixture through this, so it must not be called after the test has
    // ended.
    TabWindow::Tap Record() {
        return [this](GameObject*, std::int32_t index, bool selected) { taps.emplace_back(index, selected); };
    }
    static void Tap(GameObject& tab) { PointerClickListener::Get(tab).onClick(&tab); }
};

// A picture bar from a table of rows lands under the window's node at its origin and unit scale,
// one tab per row in the rows' order, and a tap reports the tab that loses the selection first.
TEST_F(TabWindowTest, PictureTabsFromRowsStandUnderTheNodeAndReportTaps) {
    GameObject& node = GameObject::Create("TabNode");
    // A scale other than 1 on the node shows that the bar's unit scale is a local one: the bar is
    // drawn at twice its size because it inherits the node's 2.
    node.GetTransform().SetLocalScale(glm::vec3(2));
    auto data = TabWindow::PictureTabs("SpriteSheet/bag", kRows, &Row::normal, &Row::selected, Record());
    EXPECT_TRUE(data->m_showPreImage);
    // The member pointers split the rows into two parallel lists. Position i in both lists comes
    // from row i, which keeps a tab's normal and selected pictures together.
    EXPECT_EQ(data->m_preImageNormalPathList, (std::vector<std::string>{"bag_us", "wear_us", "gem_us"}));
    EXPECT_EQ(data->m_preImageHighLightPathList, (std::vector<std::string>{"bag_s", "wear_s", "gem_s"}));

    GameObject& bar = TabWindow::PlaceBar(data, &node);
    EXPECT_EQ(bar.Parent(), &node);
    EXPECT_EQ(bar.GetTransform().LocalPosition(), glm::vec3(0));
    EXPECT_EQ(bar.GetTransform().LocalScale(), glm::vec3(1));
    // Read after PlaceBar, because the tabs exist only once the bar has been built; the assertion
    // guards the indexing below.
    ASSERT_EQ(data->m_tabObjList.size(), 3u);
    EXPECT_EQ(data->m_tabObjList[1]->Name(), "Tab_wear_us");
    EXPECT_EQ(bar.FindChild("TabParentNode")->GetComponent<host::GridLayoutGroup>()->ConstraintCount(), 1)
        << "one column";

    // Selects the first tab silently, as the closing false asks for no report. That is why the tap
    // on tab 2 leaves exactly two entries: tab 0 losing the selection and tab 2 gaining it.
    CommonWidget::SetSelectedByIndex(data.get(), 0, false);
    Tap(*data->m_tabObjList[2]);
    EXPECT_EQ(taps, (std::vector<std::tuple<std::int32_t, bool>>{{0, false}, {2, true}}));
}

// Captioned tabs stand in one row without a background; a bar placed without a node stays where
// it was built, at its origin.
TEST_F(TabWindowTest, NamedTabsStandInOneRowAndABarWithoutANodeKeepsNoParent) {
    auto data = TabWindow::NamedTabs({"Friends", "Guild"}, Record());
    EXPECT_EQ(data->m_axis, 0);
    EXPECT_TRUE(data->m_hasPreAndLastImage);
    EXPECT_FALSE(data->m_showBackGround);
    // The gap is horizontal only, as the tabs stand side by side.
    EXPECT_EQ(data->m_imageSpaceing, glm::vec2(5, 0));

    GameObject& bar = TabWindow::PlaceBar(data, nullptr);
    EXPECT_EQ(bar.Parent(), nullptr);
    EXPECT_EQ(bar.GetTransform().LocalPosition(), glm::vec3(0));
    EXPECT_EQ(bar.FindChild("ImageBg"), nullptr) << "no background";
    // Two columns for two tabs make a single row.
    EXPECT_EQ(bar.FindChild("TabParentNode")->GetComponent<host::GridLayoutGroup>()->ConstraintCount(), 2)
        << "one row";
    ASSERT_EQ(data->m_tabObjList.size(), 2u);
    Tap(*data->m_tabObjList[1]);
    // Calling back() on an empty vector is undefined, so the test stops here if nothing was
    // reported.
    ASSERT_FALSE(taps.empty());
    // Looks at the last report alone, so it holds whether or not a deselection came before it.
    EXPECT_EQ(taps.back(), (std::tuple<std::int32_t, bool>{1, true}));
}

}  // namespace
