/*
 * Checks screens that declare their widgets as a table of paths and members, filled when the
 * screen opens. A screen may open with no template, in which case the declared widgets are built,
 * or from a template, whose widgets are bound and only the absent ones built. Declaring again must
 * change nothing, which the tests see by counting children of one name. The last test loads a
 * floating tip straight from its template, without going through ShowUI.
 */
#include "ui/view/DeclaredView.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "host/widgets/OffScreenPresses.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/UiDriver.h"
#include "ui/screen/UiFixture.h"
#include "ui/tips/PopTips.h"

namespace {

class ShopView : public DeclaredView<ShopView> {
public:
    host::Text* txtTitle = nullptr;
    host::Button* btnClose = nullptr;
    host::Button* btnBuy = nullptr;
    host::InputField* inputCount = nullptr;
    host::ScrollRect* scrollGoods = nullptr;

    // Title and BtnClose both lie below Top, which has no row of its own. It has to be made once
    // and shared by the two.
    static auto Widgets() {
        return std::array{
            Widget<&ShopView::txtTitle>("Top/Title"), Widget<&ShopView::btnClose>("Top/BtnClose"),
            Widget<&ShopView::btnBuy>("BtnBuy"),      Widget<&ShopView::inputCount>("Count/Input"),
            Widget<&ShopView::scrollGoods>("Goods"),
        };
    }
};

class DeclaredViewTest : public UiFixture {
protected:
    // The fixture's set-up runs before the registration. ShopView is the name a template's
    // component type refers to, and ShopPanel is the asset that opens as this view even without a
    // template.
    void SetUp() override {
        UiFixture::SetUp();
        UIViewLoader::RegisterView<ShopView>("ShopView", {"ShopPanel"});
    }
    // Gives null when nothing opened or when the view is of another type, so tests assert on the
    // result before using it.
    static ShopView* OpenShop(const std::string& path) {
        return dynamic_cast<ShopView*>(UIManager::ShowUI(path, CanvasLayerOption::Game, false, false, false));
    }
    static int ChildrenNamed(host::GameObject& parent, const std::string& name) {
        int count = 0;
        for (std::size_t i = 0; i < parent.ChildCount(); ++i) count += parent.GetChild(i).Name() == name;
        return count;
    }
};

TEST_F(DeclaredViewTest, ListRowsCarryPathKindAndMember) {
    const auto rows = ShopView::Widgets();
    // Asserted rather than expected, since the lines below index up to 4.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1].path, "Top/BtnClose");
    EXPECT_EQ(rows[1].kind, "Button");
    EXPECT_EQ(rows[3].kind, "InputField");
    EXPECT_EQ(rows[4].kind, "ScrollRect");
}

TEST_F(DeclaredViewTest, AScreenWithoutTemplateOpensWithEveryDeclaredWidgetBuiltAndBound) {
    ShopView* view = OpenShop("UI/Shop/ShopPanel");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->uiAssetName(), "ShopPanel");
    host::GameObject& root = view->GetGameObject();
    ASSERT_NE(view->txtTitle, nullptr);
    EXPECT_EQ(&view->txtTitle->GetGameObject(), root.FindChild("Top/Title"));
    ASSERT_NE(view->btnClose, nullptr);
    EXPECT_EQ(&view->btnClose->GetGameObject(), root.FindChild("Top/BtnClose"));
    ASSERT_NE(view->btnBuy, nullptr);
    EXPECT_EQ(&view->btnBuy->GetGameObject(), root.FindChild("BtnBuy"));
    ASSERT_NE(view->inputCount, nullptr);
    EXPECT_EQ(&view->inputCount->GetGameObject(), root.FindChild("Count/Input"));
    ASSERT_NE(view->scrollGoods, nullptr);
    EXPECT_EQ(&view->scrollGoods->GetGameObject(), root.FindChild("Goods"));
    // Declaring again binds the same widgets and builds nothing more.
    view->DeclareWidgets();
    EXPECT_EQ(ChildrenNamed(root, "Top"), 1);
    EXPECT_EQ(ChildrenNamed(*root.FindChild("Top"), "BtnClose"), 1);
}

TEST_F(DeclaredViewTest, ATemplateWidgetIsBoundNotDoubledThoughTheViewIsMadeBeforeItsChildren) {
    // The template has Top, Top/BtnClose and BtnBuy, but no title, count or goods. The view exists
    // before its children, so binding at that moment would find none of them and build doubles.
    // The counts of 1 show that the binding comes later.
    host::Resources::Instance().Add("UI/Shop/ShopPanel", R"({"name": "ShopPanel",
        "components": [{"type": "ShopView"}],
        "children": [{"name": "Top", "children": [{"name": "BtnClose", "widgets": ["Button"], "text": "X"}]},
                     {"name": "BtnBuy", "widgets": ["Button"], "text": "购买"}]})");
    ShopView* view = OpenShop("UI/Shop/ShopPanel");
    ASSERT_NE(view, nullptr);
    host::GameObject& root = view->GetGameObject();
    EXPECT_EQ(ChildrenNamed(root, "Top"), 1);
    EXPECT_EQ(ChildrenNamed(*root.FindChild("Top"), "BtnClose"), 1);
    EXPECT_EQ(ChildrenNamed(root, "BtnBuy"), 1);
    ASSERT_NE(view->btnBuy, nullptr);
    // The caption is written in the template, so finding it here shows that the button bound is
    // the template's own.
    EXPECT_EQ(view->btnBuy->GetGameObject().FindChild("Text")->GetComponent<host::Text>()->text, "购买");
    // What the template lacks is built beside what it has.
    EXPECT_EQ(&view->txtTitle->GetGameObject(), root.FindChild("Top/Title"));
    EXPECT_NE(view->scrollGoods, nullptr);
}

TEST_F(DeclaredViewTest, AFloatingTipFromATemplateShowsItsTextInTheTemplatesTextObject) {
    UIViewLoader::RegisterView<Poptip>("Poptip");
    host::Resources::Instance().Add("Template/Widget/PopTip", R"({"name": "PopTip",
        "components": [{"type": "Poptip"}],
        "children": [{"name": "Text", "widgets": ["Text"], "text": ""}]})");
    Poptip* tip = UIViewLoader::LoadUIView<Poptip>("Template/Widget/PopTip");
    ASSERT_NE(tip, nullptr);
    // The template's text is empty and could not tell its object from one built beside it, so the
    // count and the identity are checked instead.
    EXPECT_EQ(ChildrenNamed(tip->GetGameObject(), "Text"), 1);
    ASSERT_NE(tip->text, nullptr);
    EXPECT_EQ(&tip->text->GetGameObject(), tip->GetGameObject().FindChild("Text"));
    EXPECT_EQ(tip->cg, tip->GetGameObject().GetComponent<host::CanvasGroup>());
}

}  // namespace
