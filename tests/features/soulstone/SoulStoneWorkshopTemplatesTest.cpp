// The making, melting and choose-affix screens from their templates: each opens with the parts its
// tab reads, the rows come from the templates inside the screen, and the tab works on them as on
// a bare screen.

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/soulstone/SoulStoneWorkshopFixture.h"
#include "features/soulstone/affix/AffixBtn.h"
#include "features/soulstone/affix/ChooseAffixMediator.h"
#include "features/soulstone/cells/SoulStoneHole.h"
#include "features/soulstone/cells/SoulStoneItem.h"
#include "features/soulstone/cells/SoulStoneItemCell.h"
#include "features/soulstone/cells/SoulStoneOperationItem.h"
#include "features/soulstone/making/SoulStoneMakeMediator.h"
#include "features/soulstone/melting/SoulStoneMeltingMediator.h"
#include "features/soulstone/suits/SuitSquareBtn.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Template.h"
#include "ui/view/UIViewLoader.h"

namespace soulstone_test {
namespace {

// Ties a component's kType to a creator that adds the component to the object being built. The
// JSON node is ignored, so a cell starts with its default fields whatever the template says.
template <class Cell>
void Component() {
    host::Template::RegisterComponent(Cell::kType,
                                      [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<Cell>(); });
}

// Runs the workshop tabs on screens loaded from the template files instead of bare objects. The
// cell components are registered in SetUp, before any screen is loaded, because the tests read
// them back from the built objects with GetComponent.
class SoulStoneWorkshopTemplatesTest : public SoulStoneWorkshopTest {
protected:
    void SetUp() override {
        SoulStoneWorkshopTest::SetUp();
        // The path starts from the source directory fixed at build time, so the tests don't depend
        // on the working directory.
        host::Resources::Instance().SetRoot(std::filesystem::path(CLIENT_SOURCE_DIR) / "fixtures" / "ui");
        // As the soul-stone registration does for the running client.
        Component<SoulStoneItem>();
        Component<SoulStoneItemCell>();
        Component<SoulStoneOperationItem>();
        Component<SoulStoneHole>();
        Component<SuitSquareBtn>();
        Component<AffixBtn>();
    }
};

TEST_F(SoulStoneWorkshopTemplatesTest, TheMakingScreenBuildsItsRecipeRowsAndPickRowsFromItsTemplates) {
    SoulStoneMakeMediator& tab = Add<SoulStoneMakeMediator>();
    auto* view = UIViewLoader::LoadUIView<SoulStoneMakeView>(SoulStoneMakeView::kPath);
    ASSERT_NE(view, nullptr);
    // Two stones of the recipe's material with powers of 20 and 60. The weaker one has the lower
    // bag index, so index order and power order differ.
    Attack(1, kMaterial, 10);
    Attack(2, kMaterial, 30);
    // std::any matches the exact stored type, so the view is cast to BaseUIView* before it goes
    // into the body. The 2 asks for the second recipe, 520002.
    Say(N::OPEN_SOULSTONE_MAKE, std::vector<std::any>{static_cast<BaseUIView*>(view), std::int32_t{2}});
    // The five group-1 recipes; 520011 of group 2 has no row.
    ASSERT_EQ(tab.SoulStoneItemList1.size(), 5u);
    EXPECT_EQ(tab.chooseItem->id, 520002);
    // The row is the template's, icon included.
    EXPECT_NE(tab.SoulStoneItemList1[0]->GetGameObject().FindChild("SoulStoneItem/Icon"), nullptr);
    // The template object itself stays hidden while the rows made from it are in the list.
    EXPECT_FALSE(view->SoulStoneItemCell->ActiveSelf());
    EXPECT_FALSE(view->Preview->ActiveSelf());
    EXPECT_EQ(view->LeftScrollView->content.Get(), view->LeftSuitParent->GetComponent<host::RectTransform>());
    tab.OpenPickList(1);
    ASSERT_TRUE(view->SoulStoneAddView->ActiveSelf());
    ASSERT_EQ(view->SoulStoneListParent->ChildCount(), 2u);
    auto* first = view->SoulStoneListParent->GetChild(0).GetComponent<SoulStoneOperationItem>();
    ASSERT_NE(first, nullptr);
    // The stone with attack 30 leads the pick list although it lies behind the other in the bag.
    EXPECT_EQ(first->Itemvo->index, 2);
    Press(first->Btn_Select);
    EXPECT_EQ(tab.TempSelectItemDic.size(), 1u);
}

TEST_F(SoulStoneWorkshopTemplatesTest, TheMeltingScreenShowsAStonesHolesOnItsTemplatesHoles) {
    SoulStoneMeltingMediator& tab = Add<SoulStoneMeltingMediator>();
    auto* view = UIViewLoader::LoadUIView<SoulStoneMeltingView>(SoulStoneMeltingView::kPath);
    ASSERT_NE(view, nullptr);
    // Two entries mean two holes: the first is empty (0) and the second holds affix 30101. The
    // third hole must therefore stay hidden.
    Attack(4003, 520003, 10, {0, 30101});
    Say(N::OPEN_SOULSTONE_MELTING, static_cast<BaseUIView*>(view));
    ASSERT_NE(tab.chooseItemVO, nullptr);
    EXPECT_EQ(tab.chooseItemVO->index, 4003);
    EXPECT_TRUE(view->SoulStoneHole1->ActiveSelf());
    EXPECT_TRUE(view->SoulStoneHole2->ActiveSelf());
    EXPECT_FALSE(view->SoulStoneHole3->ActiveSelf());
    EXPECT_EQ(view->SoulStoneHole2->GetComponent<SoulStoneHole>()->affixId, 30101);
    EXPECT_FALSE(view->InfoView->ActiveSelf());
    EXPECT_TRUE(view->MeltingBtn->GetGameObject().ActiveSelf());
}

TEST_F(SoulStoneWorkshopTemplatesTest, TheChooseAffixScreenHoldsItsRowTemplatesHidden) {
    Add<ChooseAffixMediator>();
    auto* view = UIViewLoader::LoadUIView<ChooseAffixView>(ChooseAffixView::PATH_SOULSTONE_CHOOSEAFFIX_VIEW);
    ASSERT_NE(view, nullptr);
    // No open notification is sent in this test, so nothing else here prepares the view and its
    // widgets are declared directly.
    view->DeclareWidgets();
    EXPECT_FALSE(view->SuitSquareBtn->ActiveSelf());
    EXPECT_FALSE(view->AffixBtn->ActiveSelf());
    EXPECT_NE(view->AffixBtn->GetComponent<AffixBtn>(), nullptr);
    // The rank toggles must sit under the group object for one to switch the others off.
    EXPECT_EQ(view->Toggle2->GetGameObject().Parent(), &view->ToggleGroup->GetGameObject());
}

}  // namespace
}  // namespace soulstone_test
