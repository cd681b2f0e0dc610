// The older list of the player's sworn groups: a row per group of the older model's table, its
// name without "|", and a choice that opens the older screen's management of it.

#include <gtest/gtest.h>

#include <string>

#include "features/sworn/SwornScreensFixture.h"
#include "features/sworn/legacy/SwornRelationShipView.h"
#include "host/scene/GameObject.h"

namespace sworn_screens_test {
namespace {

class SwornRelationShipViewTest : public SwornScreensTest {
protected:
    SwornRelationShipView& OpenList() {
        SwornRelationShipView::OpenSworbRelationshipView();
        EXPECT_TRUE(FramesUntil([] { return SwornRelationShipView::Instance.Get() != nullptr; }));
        Frames(2);
        return *SwornRelationShipView::Instance.Get();
    }
    static std::size_t Rows(const SwornRelationShipView& list) {
        std::size_t rows = 0;
        for (const auto& row : list.List_GO) rows += row.Get() != nullptr;
        return rows;
    }
};

TEST_F(SwornRelationShipViewTest, AnEmptyTableShowsNoRows) {
    SwornRelationShipView& list = OpenList();
    EXPECT_EQ(Rows(list), 0u);
    EXPECT_FALSE(list.GO_Relationship->GetGameObject().ActiveSelf());
}

TEST_F(SwornRelationShipViewTest, EachGroupIsARowAndAChoiceOpensItsManagement) {
    SwornProxy& model = *facade->RetrieveProxy<SwornProxy>();
    model.Dic_GroupID_SwornData[3] = SwornProxy::SwornData{3, "桃园|双|义", 10, 2, "", true, true, {{kSelf, 1}}};
    model.Dic_GroupID_SwornData[5] = SwornProxy::SwornData{5, "金兰|三|契", 10, 3, "", true, true, {}};
    SwornRelationShipView& list = OpenList();
    ASSERT_EQ(Rows(list), 2u);
    host::GameObject& first = *list.List_GO[0].Get();
    EXPECT_EQ(first.FindChild("Text_Name")->GetComponent<host::Text>()->text, "桃园双义");
    Click(first.GetComponent<host::Button>());
    ASSERT_TRUE(model.MData());
    EXPECT_EQ(model.MData()->id, 3);
    ASSERT_FALSE(facade->heard.empty());
    EXPECT_EQ(facade->heard.back().name, N::SWORNVIEW_OPEN);
    EXPECT_EQ(std::any_cast<std::int32_t>(facade->heard.back().body), 1);
    // A second showing drops the rows of the first.
    list.Show();
    Frames(2);
    EXPECT_EQ(Rows(list), 2u);
    EXPECT_EQ(list.Grid->GetGameObject().ChildCount(), 2u);
}

}  // namespace
}  // namespace sworn_screens_test
