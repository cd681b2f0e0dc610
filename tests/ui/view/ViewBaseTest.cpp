/*
 * Creates views from templates by path, at most one per name, below a shared canvas, and shows and
 * hides them through a stack in which the top view replaces the one under it.
 */
#include <gtest/gtest.h>

#include "ui/screen/UiFixture.h"
#include "ui/view/ViewBase.h"

namespace {

class OldView : public ViewBase {};

class ViewBaseTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The stack belongs to a singleton and could carry views over from an earlier test.
        ViewMgr::ResetForTests();
        host::Template::RegisterComponent(
            "OldView", [](host::GameObject& o, const nlohmann::json&) { o.AddComponent<OldView>(); });
        for (const char* name : {"OldA", "OldB"}) {
            // Path and template name end in the same word: UI/Old/OldA holds an object called
            // OldA, the name under which the view is later found.
            host::Resources::Instance().Add(
                std::string("UI/Old/") + name,
                std::string(R"({"name": ")") + name +
                    R"(", "rect": {"position": [30, 40]}, "components": [{"type": "OldView"}]})");
        }
    }
};

TEST_F(ViewBaseTest, SingletonViewsLiveUnderTheCanvasAndStackWithPushAndPop) {
    OldView* a = ViewBase::Sington<OldView>("UI/Old/OldA", CanvasType::MAIN_CANVAS);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetGameObject().Path(), "UICanvas/Canvas-Camera/Canvas/OldA");
    EXPECT_EQ(a->GetGameObject().GetComponent<host::RectTransform>()->AnchoredPosition(), glm::vec2(30, 40));
    // The second request asks for the other canvas, yet it gets the view already standing on the
    // main one.
    EXPECT_EQ(ViewBase::Sington("UI/Old/OldA", CanvasType::SUB_CANVAS), a) << "found again by name";
    OldView* b = ViewBase::Sington<OldView>("UI/Old/OldB", CanvasType::SUB_CANVAS);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(UICanvas::Instance().GetView("OldB"), &b->GetGameObject());
    EXPECT_EQ(ViewBase::Sington("UI/Old/Missing", CanvasType::MAIN_CANVAS), nullptr);

    // Showing b puts it on top of a and switches a off. Hiding b takes it off the stack and
    // switches a on again.
    a->Show(true);
    b->Show(true);
    EXPECT_FALSE(a->GetGameObject().ActiveSelf());
    EXPECT_EQ(ViewMgr::getInstance().PeekView(), b);
    b->Hidden(true);
    EXPECT_FALSE(b->GetGameObject().ActiveSelf());
    EXPECT_TRUE(a->GetGameObject().ActiveSelf());
    a->Hidden(true);
    EXPECT_EQ(ViewMgr::getInstance().PeekView(), nullptr);
    ViewMgr::getInstance().PopView();  // an empty stack pops nothing
}

}  // namespace
