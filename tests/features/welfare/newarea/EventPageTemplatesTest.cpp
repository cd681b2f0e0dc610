// The layouts of the recharge-total, total recharge gold and luck-draw pages: each page and each
// tier row made from its template finds every part it binds there, so nothing is built in its
// place, and the tier templates stay hidden.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>

#include "features/welfare/newarea/NewAreaUIPaths.h"
#include "features/welfare/newarea/pages/ActivityLuckPage.h"
#include "features/welfare/newarea/pages/RechargeRewardItem.h"
#include "features/welfare/newarea/pages/RechargeTotalPages.h"
#include "features/welfare/newarea/pages/TotalRechargeGoldView.h"
#include "features/welfare/newarea/pages/TotalRechargeTypeGoldItemView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Resources.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/view/UIViewLoader.h"

namespace {

// Counts the root itself along with everything beneath it, so an object with no children gives 1.
// Comparing two counts of the same root shows whether objects were added in between.
std::size_t ObjectsBelow(host::GameObject& root) {
    std::size_t count = 1;
    for (std::size_t i = 0; i < root.ChildCount(); ++i) count += ObjectsBelow(root.GetChild(i));
    return count;
}

// The members are public because the test table's lambdas call Bound through a plain reference to
// this class, which protected access would not allow from the class a TEST_F generates.
class EventPageTemplatesTest : public role_screens_test::RoleScreensTest {
public:
    void SetUp() override {
        RoleScreensTest::SetUp();
        // Points loading at the template folder of the source tree, which must be set before the
        // first page is loaded.
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        // Ties each page class to its asset name, which has to happen before LoadUIView is asked
        // for that class.
        UIViewLoader::RegisterView<AccumulativeRechargePage>(AccumulativeRechargePage::kAssetName);
        UIViewLoader::RegisterView<DailyCumulativeRechargePage>(DailyCumulativeRechargePage::kAssetName);
        UIViewLoader::RegisterView<SingleOrderRechargePage>(SingleOrderRechargePage::kAssetName);
        UIViewLoader::RegisterView<DailyRechargePage>(DailyRechargePage::kAssetName);
        UIViewLoader::RegisterView<TotalRechargeGoldView>(TotalRechargeGoldView::kAssetName);
        UIViewLoader::RegisterView<ActivityLuckPage>(ActivityLuckPage::kAssetName);
    }
    // The page of the path from its template; binding it adds no object.
    template <class Page>
    Page* Bound(const char* path) {
        // Comes back null if the template is missing or does not carry this page class; the caller
        // then stops with its own ASSERT.
        Page* page = UIViewLoader::LoadUIView<Page>(path);
        EXPECT_NE(page, nullptr) << path << " has no template carrying its page";
        if (!page) return nullptr;
        // Bind builds a part it cannot find, so a gap in the template would show as a higher count
        // afterwards rather than as an error.
        const std::size_t before = ObjectsBelow(page->GetGameObject());
        page->Bind();
        EXPECT_EQ(ObjectsBelow(page->GetGameObject()), before) << path << ": a part was built, not found";
        return page;
    }
    // A copy of the row template with the row's component; binding it adds no object.
    template <class Row>
    void RowBindsFromTemplate(host::GameObject& rowTemplate, host::GameObject& parent, const char* path) {
        // A visible template would appear as an extra row beside the real ones.
        EXPECT_FALSE(rowTemplate.ActiveSelf()) << path << ": the row template stays hidden";
        // The copy is bound, not the template, so the template stays as it was loaded.
        host::GameObject& copy = host::GameObject::Instantiate(rowTemplate, &parent);
        Row& row = copy.AddComponent<Row>();
        // Counted after the component is added, so that only what Bind itself creates can make a
        // difference.
        const std::size_t before = ObjectsBelow(copy);
        row.Bind();
        EXPECT_EQ(ObjectsBelow(copy), before) << path << ": a row part was built, not found";
    }
};

TEST_F(EventPageTemplatesTest, TheFourRechargeTotalPagesAndTheirTierRowsComeWhole) {
    // Bound needs the page type at compile time, so each case wraps its own call and returns the
    // page as the shared base, which lets one loop check all four.
    struct Case {
        const char* path;
        std::function<RechargeTotalPage*(EventPageTemplatesTest&)> load;
    };
    const Case cases[] = {
        {UIType::AccumulativeRechargePage,
         [](EventPageTemplatesTest& t) {
             return t.Bound<AccumulativeRechargePage>(UIType::AccumulativeRechargePage);
         }},
        {UIType::DailyCumulativeRechargePage,
         [](EventPageTemplatesTest& t) {
             return t.Bound<DailyCumulativeRechargePage>(UIType::DailyCumulativeRechargePage);
         }},
        {UIType::SingleOrderRechargePage,
         [](EventPageTemplatesTest& t) {
             return t.Bound<SingleOrderRechargePage>(UIType::SingleOrderRechargePage);
         }},
        {UIType::DailyRechargePage,
         [](EventPageTemplatesTest& t) { return t.Bound<DailyRechargePage>(UIType::DailyRechargePage); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        RechargeTotalPage* page = c.load(*this);
        // Ends the whole test at the first page that fails to load, since the lines below use it.
        ASSERT_NE(page, nullptr);
        // Read from the template's own button, before any record has been shown, so the label must
        // be part of the layout.
        EXPECT_EQ(page->RechargeBtn->GetGameObject().FindChild("Text")->GetComponent<host::Text>()->text,
                  "充值");
        RowBindsFromTemplate<RechargeRewardItem>(*page->ItemTemplate, *page->ItemParent, c.path);
        host::GameObject& row = page->ItemParent->GetChild(0);
        // Looks for ItemCell1 to ItemCell4 by path, each with its icon, so a renamed or missing
        // reward cell is reported by its number.
        for (int cell = 1; cell <= 4; ++cell)
            EXPECT_NE(row.FindChild("RewardList/ItemCell" + std::to_string(cell) + "/ItemIcon"), nullptr)
                << cell;
    }
}

TEST_F(EventPageTemplatesTest, TheGoldPageAndTheLuckPageComeWhole) {
    TotalRechargeGoldView* gold = Bound<TotalRechargeGoldView>(UIType::TotalRechargeGoldPage);
    ASSERT_NE(gold, nullptr);
    // Checks that the bound parent is the object named Content, under which the tier rows are
    // placed.
    EXPECT_EQ(gold->parent->Name(), "Content");
    // The gold page has a row class of its own, but its template must meet the same terms: hidden,
    // and complete when bound.
    RowBindsFromTemplate<TotalRechargeTypeGoldItemView>(*gold->itemTemplate, *gold->parent,
                                                        UIType::TotalRechargeGoldPage);

    ActivityLuckPage* luck = Bound<ActivityLuckPage>(UIType::ActivityLuckPage);
    ASSERT_NE(luck, nullptr);
    // No record is set here, so these are the states saved in the layout: the drawing group
    // visible and the spent group hidden.
    EXPECT_TRUE(luck->m_GoEnable->ActiveSelf());
    EXPECT_FALSE(luck->m_GoDisable->ActiveSelf());
    // The red point must hang directly under the confirm button, so that it moves and hides
    // together with it.
    EXPECT_EQ(&luck->m_BtnConfirm->GetGameObject(), luck->m_GoRedPoint->Parent());
}

}  // namespace
