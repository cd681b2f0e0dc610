/*
 * Exercises the tip window itself, using a buff as the simplest content: when it becomes visible,
 * how it is sized and placed, and what closes it. Most tests first open a tip to get the view
 * loaded, then show a second one, because a loaded view is filled inside Show and its timing is
 * fixed. Body blocks are added between Show and the next Frame, since the first frame end measures
 * the content and the second makes the tip visible. Anchor, extra button action and selected
 * control are inputs to Show, so they are set before it.
 */
#include <gtest/gtest.h>

#include "ItemTipsFixture.h"
#include "features/items/widgets/PropTipPointerEventHandler.h"
#include "host/scene/Engine.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Selectable.h"

namespace {

using item_tips_test::ItemTipsTest;

// The description has two parts split by "|", of which the tip shows the second, and its round
// brackets become rich text tags: (color=#ff0000) turns into <color=#ff0000>.
CharacterEffectPo Buff() {
    CharacterEffectPo buff;
    buff.id = 7;
    buff.name = "坚韧";
    buff.pictureMerge = "buff";
    buff.icon = "b1";
    buff.description = "条件|(color=#ff0000)气血(/color)提升";
    return buff;
}

class PropTipTest : public ItemTipsTest {
protected:
    void SetUp() override {
        ItemTipsTest::SetUp();
        WriteTables(
            {{"NewItem",
              R"(<R id="9999" name="" type="0" subType="0" career="0" lv="0" quality="0" icon="" descrip="" bigIcon="")"
              R"( chuanjiabao="0" atbExp="" backAtbNum="" gemPositon1="0" gemAtb1="" gemPositon2="0" gemAtb2=""/>)"
              R"(<R id="1" name="药" type="1" quality="2" icon="i1"/>)"}});
        Facade();
    }
    // Opens the buff tip and lets it load.
    void OpenBuff(host::RectTransform* anchor = nullptr) {
        // The assertion ends this helper only, not the calling test. The wait matters on the first
        // opening, when the view is still loading.
        PropTip::Show(Buff(), anchor);
        ASSERT_TRUE(Opened());
    }
    // A body of one block of the height under the right content, as a content would add it.
    static void BodyOf(float height) {
        // Call it after Show and before the next Frame, otherwise the block misses the measuring
        // at the first frame end.
        host::Transform& content = Tip().contentRight();
        host::GameObject& block = host::GameObject::Create("Block", &content.GetGameObject());
        block.AddComponent<host::RectTransform>().SetSizeDelta({320, height});
    }
    static float Height(host::RectTransform& rect) { return rect.SizeDelta().y; }
    // The viewport is the parent of the right content: the content may grow past it, and the
    // viewport's height is what gets capped.
    static host::RectTransform& Viewport() {
        return *Tip().contentRight().GetGameObject().Parent()->GetComponent<host::RectTransform>();
    }
};

TEST_F(PropTipTest, TheTipIsDrawnTwoFrameEndsAfterShowOnceItIsLoaded) {
    // The first opening takes a varying number of frames to load. It is done here so that the
    // frames counted below start from a loaded view.
    OpenBuff();
    PropTip::Show(Buff());  // the loaded view: filled at once
    EXPECT_TRUE(PropTip::IsActivated());
    EXPECT_FALSE(PropTip::IsShown()) << "built on the layer the UI camera leaves out";
    // Being active is not the same as being visible: the tip is built on a layer of its own and
    // moved to the UI layer only once its size is settled.
    EXPECT_EQ(Tip().GetGameObject().Layer(), host::Layers::NameToLayer(PropTip::kBuildingLayer));
    Frame();
    EXPECT_FALSE(PropTip::IsShown()) << "sized at the first frame end, not yet shown";
    Frame();
    EXPECT_TRUE(PropTip::IsShown());
    EXPECT_EQ(Tip().txtPropNameRight->GetGameObject().Layer(), host::Layers::NameToLayer("UI"))
        << "the children turn visible with it";
}

TEST_F(PropTipTest, ContentOf350ScrollsAnd349DoesNot) {
    struct Case {
        float height;
        bool scrolls;
        float viewport;
        float pane;
    };
    // The pane is the viewport plus 110, and the viewport is capped at 350. So 349 gives 459
    // without scrolling, 350 gives 460 and already scrolls, 600 stays at 350 and 460, and an empty
    // body leaves the bare 110.
    for (const Case& c : {Case{350, true, 350, 460}, Case{349, false, 349, 459}, Case{600, true, 350, 460},
                          Case{0, false, 0, 110}}) {
        SCOPED_TRACE(c.height);
        OpenBuff();
        PropTip::Show(Buff());
        BodyOf(c.height);
        Frame();
        EXPECT_FLOAT_EQ(Height(Viewport()), c.viewport);
        EXPECT_FLOAT_EQ(Height(Tip().rightBgTrans()), c.pane);
        EXPECT_EQ(Tip().scrollRectRight->IsEnabled(), c.scrolls);
        EXPECT_EQ(Tip().maskRight->IsEnabled(), c.scrolls);
        EXPECT_EQ(Tip().imgMaskRight->IsEnabled(), c.scrolls);
        // Closing the tip and letting two frames pass keeps one case's sizing from running into
        // the next.
        PropTip::Hide();
        Frames(2);
    }
}

TEST_F(PropTipTest, OneExtraButtonGrowsThePaneAndSitsUnderTheViewportTwoDoNot) {
    OpenBuff();
    PropTip::SetExtContentAction([](host::Transform& area) {
        host::GameObject::Create("Share", &area.GetGameObject()).AddComponent<host::RectTransform>();
    });
    PropTip::Show(Buff());
    BodyOf(100);
    Frame();
    host::RectTransform& ext = Tip().extBtnRight();
    // Body 100, the fixed 110 and 50 for the button row make 260.
    EXPECT_FLOAT_EQ(Height(Tip().rightBgTrans()), 100 + 110 + 50);
    EXPECT_EQ(ext.SizeDelta(), glm::vec2(340, 50));
    const auto view = Viewport().GetWorldCorners();
    EXPECT_FLOAT_EQ(ext.GetTransform().Position().x, (view[0].x + view[3].x) / 2);
    // The row is 50 high, so its centre lies 25 below the viewport's lower edge, and its x is the
    // midpoint of the two lower corners.
    EXPECT_FLOAT_EQ(ext.GetTransform().Position().y, view[0].y - 25);
    EXPECT_EQ(ext.GetGameObject().GetChild(0).GetTransform().LocalPosition(), glm::vec3(0, 0, 0));

    PropTip::SetExtContentAction([](host::Transform& area) {
        host::GameObject::Create("A", &area.GetGameObject()).AddComponent<host::RectTransform>();
        host::GameObject::Create("B", &area.GetGameObject()).AddComponent<host::RectTransform>();
    });
    // The same view is filled again, so the reference to the button area stays usable and its old
    // child has to be removed before the new ones are added.
    PropTip::Show(Buff());
    BodyOf(100);
    Frame();
    EXPECT_EQ(ext.GetGameObject().ChildCount(), 2u) << "the first tip's button was taken away";
    EXPECT_FLOAT_EQ(Height(Tip().rightBgTrans()), 210) << "two buttons neither grow nor place";
}

TEST_F(PropTipTest, ATouchEndingOutsideBothPanesClosesTheTipAndOneInsideKeepsIt) {
    OpenBuff();
    // Lets sizing and display finish, so that the corners read next are the pane's final ones.
    Frames(2);
    const host::RectTransform& right = Tip().rightBgTrans();
    const auto corners = right.GetWorldCorners();
    TouchEndsAt(ScreenOf((corners[0] + corners[2]) / 2.0f));
    EXPECT_TRUE(PropTip::IsActivated()) << "inside the right pane";
    // A point 30 units beyond the corner in both directions. The inside touch comes first because
    // this one closes the tip.
    TouchEndsAt(ScreenOf(corners[2] + glm::vec3(30, 30, 0)));
    EXPECT_FALSE(PropTip::IsActivated());
}

TEST_F(PropTipTest, InsideTheComparedPaneKeepsTheTipOpen) {
    OpenBuff();
    // A buff fills only the right pane, so the compare pane is switched on by hand.
    Tip().leftPane().SetActive(true);
    const auto left = Tip().leftBgTrans().GetWorldCorners();
    TouchEndsAt(ScreenOf((left[0] + left[2]) / 2.0f));
    EXPECT_TRUE(PropTip::IsActivated());
    Tip().leftPane().SetActive(false);
    // The corners were read while the pane was visible and the same point is touched again, so the
    // pane's active state is the one thing that changed.
    TouchEndsAt(ScreenOf((left[0] + left[2]) / 2.0f));
    EXPECT_FALSE(PropTip::IsActivated()) << "a hidden compare pane keeps nothing open";
}

TEST_F(PropTipTest, HideWithoutATipChangesNothingAndHideClearsTheCallbacks) {
    host::Canvas* overlay = UIManager::GetCanvasLayer(CanvasLayerOption::Overlay);
    // An arbitrary order that differs from the 5 which Hide sets when a tip is open, so an
    // unwanted write would show.
    overlay->sortingOrder = 11;
    PropTip::Hide();
    EXPECT_EQ(overlay->sortingOrder, 11) << "no tip: not even the layer order";
    int calls = 0;
    PropTip::SetExtContentAction([&calls](host::Transform&) { ++calls; });
    OpenBuff();
    // The action was set before the view had loaded; it is kept through the loading and runs once.
    EXPECT_EQ(calls, 1);
    PropTip::Hide();
    EXPECT_EQ(overlay->sortingOrder, 5);
    EXPECT_FALSE(PropTip::IsActivated());
    // Opens without setting the action again, so an unchanged count proves that Hide dropped it.
    OpenBuff();
    EXPECT_EQ(calls, 1) << "Hide forgot the extra buttons";
}

TEST_F(PropTipTest, WithoutAnAnchorTheTipSitsOnTheSelectedControlOrInTheCentre) {
    OpenBuff();
    host::RectTransform& right = Tip().rightBgTrans();
    EXPECT_EQ(right.Pivot(), glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(right.AnchoredPosition(), glm::vec2(0, 0)) << "nothing selected: centred";

    host::GameObject& button = host::GameObject::Create(
        "Button", &UIManager::GetCanvasLayer(CanvasLayerOption::Game)->GetGameObject());
    button.AddComponent<host::RectTransform>().SetAnchoredPosition({200, -100});
    button.AddComponent<host::Image>();
    button.AddComponent<host::Button>();
    host::EventSystem::SetSelectedGameObject(&button);
    // No anchor is passed, so the selected button takes that role. The position is checked without
    // running a frame, as a loaded view is placed inside Show.
    PropTip::Show(Buff());
    EXPECT_EQ(right.Pivot(), glm::vec2(1, 1));
    EXPECT_EQ(right.GetTransform().Position(), button.GetTransform().Position())
        << "its top-right corner on the control";
}

TEST_F(PropTipTest, ACompareTipPutsThePanesHalfAPaneLeftAndRightOfTheAnchor) {
    OpenBuff();
    host::GameObject& anchorObject = host::GameObject::Create(
        "Anchor", &UIManager::GetCanvasLayer(CanvasLayerOption::Game)->GetGameObject());
    host::RectTransform& anchor = anchorObject.AddComponent<host::RectTransform>();
    anchor.SetPivot({0.5f, 1});
    anchor.SetAnchoredPosition({50, 120});
    // A content that fills the compare pane; the buff content leaves it hidden, so show it as the
    // equipment content would.
    PropTip::SetExtContentAction([](host::Transform&) { PropTip::Instance()->leftPane().SetActive(true); });
    PropTip::Show(Buff(), &anchor);
    const glm::vec3 at = anchor.GetTransform().Position();
    const float width = 340;
    // With panes 340 wide, each is moved 170 from the anchor, which lets them meet at the anchor's
    // x. Both take over the anchor's pivot, so they hang from it in the same way.
    EXPECT_EQ(Tip().leftBgTrans().GetTransform().Position(), glm::vec3(at.x - width / 2, at.y, at.z));
    EXPECT_EQ(Tip().rightBgTrans().GetTransform().Position(), glm::vec3(at.x + width / 2, at.y, at.z));
    EXPECT_EQ(Tip().leftBgTrans().Pivot(), anchor.Pivot());
    EXPECT_EQ(Tip().rightBgTrans().Pivot(), anchor.Pivot());
}

TEST_F(PropTipTest, ARightPaneBelowOrLeftOfTheScreenIsMovedBackInside) {
    OpenBuff();
    host::GameObject& anchorObject = host::GameObject::Create(
        "Anchor", &UIManager::GetCanvasLayer(CanvasLayerOption::Game)->GetGameObject());
    host::RectTransform& anchor = anchorObject.AddComponent<host::RectTransform>();
    // Far enough down and left that the pane would leave the canvas on both axes.
    anchor.SetAnchoredPosition({-700, -500});
    PropTip::Show(Buff(), &anchor);
    BodyOf(100);
    // The shift back inside depends on the pane's final height, so the frame that measures the
    // body has to pass before the corners are compared. The pane then ends flush with the canvas's
    // lower left corner.
    Frame();
    const auto corners = Tip().rightBgTrans().GetWorldCorners();
    const auto canvas =
        UIManager::rootCanvas()->GetGameObject().GetComponent<host::RectTransform>()->GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[0].y, canvas[0].y);
    EXPECT_FLOAT_EQ(corners[0].x, canvas[0].x);
}

TEST_F(PropTipTest, AnUnlistedKindOpensNothing) {
    ItemVO unknown;
    unknown.itemId = 999;  // no row
    PropTip::Show(unknown);
    // Loading happens on later frames, so the wait is needed to show that none was started. Unlike
    // a cell, which throws for a record without a row, Show returns quietly.
    Frames(5);
    EXPECT_EQ(PropTip::Instance(), nullptr);
    NewItemPo odd;
    odd.id = 5;
    // A row built by hand whose type has no tip content; here the kind is refused, not the lookup.
    odd.type = 9;
    PropTip::Show(odd);
    Frames(5);
    EXPECT_EQ(PropTip::Instance(), nullptr);
}

TEST_F(PropTipTest, PressingACellWithTheHandlerClosesTheOpenTip) {
    OpenBuff();
    host::GameObject& cell = host::GameObject::Create("Cell");
    auto& handler = cell.AddComponent<PropTipPointerEventHandler>();
    host::PointerEventData data;
    handler.OnPointerDown(data);
    EXPECT_FALSE(PropTip::IsActivated());
    handler.OnPointerDown(data);  // nothing open: nothing happens
}

TEST_F(PropTipTest, TheBuffTipShowsItsIconNameAndSecondPartOnTheEmptyFrame) {
    OpenBuff();
    PropTip& tip = Tip();
    EXPECT_EQ(tip.iconRight->sprite.name, "b1");
    // The atlas is derived from the buff's pictureMerge value, "buff", placed under
    // "SpriteSheet/".
    EXPECT_EQ(tip.iconRight->sprite.atlas, "SpriteSheet/buff");
    EXPECT_EQ(tip.imgRightPropQualityIcon->sprite.name, "quality_icon_0");
    EXPECT_EQ(tip.imgRightPropQualityBG->sprite.name, "quality_bg_0");
    EXPECT_EQ(tip.txtPropNameRight->text, "<color=#ddele3>坚韧</color>");
    EXPECT_FALSE(tip.txtPropDescLine02Right->GetGameObject().ActiveSelf());
    EXPECT_EQ(tip.txtPropDescLine03Right->text, "<color=#8b98a1><color=#ff0000>气血</color>提升</color>");
    EXPECT_EQ(tip.propDescVerLayoutRight().Spacing(), 8);
    // The buff's text goes into the header lines, so the scrolling content stays empty. That is
    // why the sizing tests can treat their block as the whole body.
    EXPECT_EQ(tip.contentRight().GetGameObject().ChildCount(), 0u);
}

}  // namespace
