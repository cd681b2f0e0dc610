/*
 * Opens panels through the screen fixture and steps them frame by frame, reading back position,
 * opacity, active state and sent messages to pin down how showing and hiding behave. Later tests
 * declare widgets by path on an open panel and press them through UiDriver, while EventSystem
 * tells which object lies at a point. A frame lasts about 0.033 s, and the frame counts are to be
 * read against the durations under test. Screen state, remembered presses and the refusal of
 * off-screen presses outlive a single test, so tests that press by position reset the first two
 * and switch the last off again.
 */
#include <gtest/gtest.h>

#include "host/scene/Screen.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/OffScreenPresses.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/UiDriver.h"
#include "ui/screen/UiFixture.h"

namespace {

class BaseUIViewTest : public UiFixture {
protected:
    PanelView& View() {
        PanelView* view = Open("PanelA", false, false);
        EXPECT_NE(view, nullptr);
        return *view;
    }
};

TEST_F(BaseUIViewTest, ShowWithAnimationDropsAndFadesInOverThreeTenths) {
    PanelView& view = View();
    const float initY = view.initY;
    // The view is first moved 7 off its resting height, so that the start value shows what Show
    // measures from: with initY at 0 the slide must start at -25, not at -18.
    view.GetTransform().SetLocalPosition({0, initY + 7, 0});
    view.Show(true);
    EXPECT_FLOAT_EQ(view.GetTransform().LocalPosition().y, initY - 25);
    EXPECT_FLOAT_EQ(view.canvasGroup().alpha, 0);
    Frames(10);  // 0.33 s
    EXPECT_FLOAT_EQ(view.canvasGroup().alpha, 1);
    EXPECT_NEAR(view.GetTransform().Position().y, 0, 1e-4);
    // A replay starts again from the first start value.
    view.Show(true);
    EXPECT_FLOAT_EQ(view.canvasGroup().alpha, 0);
    // One frame is about a ninth of the 0.3 s, so the opacity has left 0 and has not yet reached
    // 1.
    Frame();
    EXPECT_GT(view.canvasGroup().alpha, 0);
    EXPECT_LT(view.canvasGroup().alpha, 1);
}

TEST_F(BaseUIViewTest, ShowWithoutAnimationRefreshesAtFullOpacityAndStaysPut) {
    PanelView& view = View();
    view.Hide(true, false);
    Frames(10);
    EXPECT_FALSE(view.GetGameObject().ActiveSelf());
    // Read once the hide has run out, because the comparison is with the height the hide left, not
    // with initY. The show has to keep whatever height it finds.
    const float y = view.GetTransform().Position().y;
    // Counted from here, so that resets made while the view opened do not matter. The show must
    // add exactly one.
    const int resets = view.resets;
    view.Show(false);
    EXPECT_TRUE(view.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(view.canvasGroup().alpha, 1);
    EXPECT_EQ(view.resets, resets + 1);
    Frames(10);
    EXPECT_FLOAT_EQ(view.GetTransform().Position().y, y) << "no slide without animation";
}

TEST_F(BaseUIViewTest, FadesFinishAtTimeScaleZeroWhileSlidesStandStill) {
    PanelView& view = View();
    // Scaled time stands still at 0, so whatever still changes must run on unscaled time. That
    // holds for the fades and not for the slides.
    engine.SetTimeScale(0);
    view.Show(true);
    // Read after Show, which puts the view at the slide's start within the call. No later frame
    // may move it.
    const float startY = view.GetTransform().Position().y;
    Frames(10);
    EXPECT_FLOAT_EQ(view.canvasGroup().alpha, 1);
    EXPECT_FLOAT_EQ(view.GetTransform().Position().y, startY);
    view.Hide(true, false);
    // The deactivation hangs on the fade. If it waited for the slide, a view hidden at time scale
    // zero would stay active for as long as time stood still.
    Frames(10);
    EXPECT_FLOAT_EQ(view.canvasGroup().alpha, 0);
    EXPECT_FALSE(view.GetGameObject().ActiveSelf()) << "the fade's end deactivates";
    EXPECT_FLOAT_EQ(view.GetTransform().Position().y, startY);
}

TEST_F(BaseUIViewTest, HideWithDestroyWaitsForTheFadeOnlyWhenAnimated) {
    PanelView& animated = View();
    // A handle turns false once its object is destroyed, so it can still be tested when the
    // reference must no longer be used.
    host::Handle<PanelView> a{&animated};
    animated.Hide(true, true);
    // Five frames are about 0.17 s, inside the fade. The six after them bring the time to about
    // 0.37 s, past its end.
    Frames(5);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->GetGameObject().ActiveSelf());
    Frames(6);
    EXPECT_FALSE(a) << "destroyed at the end of the fade";

    PanelView* plain = Open("PanelB", false, false);
    host::Handle<PanelView> b{plain};
    // Without animation the view goes inactive within the call, but the object lives on until the
    // next frame. The plain pointer may therefore be read on the next line, and only the handle
    // after Frame.
    plain->Hide(false, true);
    EXPECT_FALSE(plain->GetGameObject().ActiveSelf());
    Frame();
    EXPECT_FALSE(b);
}

TEST_F(BaseUIViewTest, AShowDuringTheHideAnimationKeepsTheView) {
    PanelView& view = View();
    view.Hide(true, false);
    // Four frames, about 0.13 s, leave the hide unfinished. The show has to cancel it: the ten
    // frames that follow run past the hide's end, where it would leave the opacity at 0 and the
    // view inactive.
    Frames(4);
    view.Show(false);
    Frames(10);
    EXPECT_TRUE(view.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(view.canvasGroup().alpha, 1);
}

TEST_F(BaseUIViewTest, EveryShowFiresEachTriggerAfterItsOwnDelay) {
    host::GameObject& kitObject = host::GameObject::Create("RenderTextureKit");
    kitObject.AddComponent<RenderTextureKit>();
    Frame();  // the kit's first frame
    PanelView& view = View();
    auto& early = view.GetGameObject().AddComponent<ExNoviceTrigger>();
    early.Trigger = 101;
    early.SecDelayInvoke = 0.1f;
    auto& late = view.GetGameObject().AddComponent<ExNoviceTrigger>();
    late.Trigger = 202;
    late.SecDelayInvoke = 0.5f;
    view.TriggerList = {&early, &late};
    // Drops whatever was sent while the view opened, so that the list holds only what the shows
    // below bring.
    facade.sent.clear();

    // Collects the trigger ids in the order they were sent. The body must hold exactly a
    // std::int32_t, as any_cast throws std::bad_any_cast for another type, even a wider or an
    // unsigned integer.
    auto triggers = [&] {
        std::vector<int> ids;
        for (const auto& sent : facade.sent) {
            if (sent.name == "START_DO_NOVICE") ids.push_back(std::any_cast<std::int32_t>(sent.body));
        }
        return ids;
    };
    view.Show(false);
    EXPECT_TRUE(triggers().empty()) << "never inside the call";
    // Four frames make about 0.13 s, past the 0.1 s delay and short of 0.5 s; twelve more make
    // about 0.53 s, past both. The delays run side by side from the show: one after the other, the
    // second would fall at 0.6 s and be missed here.
    Frames(4);
    EXPECT_EQ(triggers(), std::vector<int>{101});
    Frames(12);
    EXPECT_EQ(triggers(), (std::vector<int>{101, 202}));
    // A second show starts both delays afresh, so the same two ids follow in the same order within
    // another 0.53 s.
    view.Show(false);
    Frames(16);
    EXPECT_EQ(triggers(), (std::vector<int>{101, 202, 101, 202}));
}

TEST_F(BaseUIViewTest, DeclaredWidgetsComeFromTheTemplateWhenItHasThem) {
    PanelView& view = View();
    host::GameObject* close = view.GetGameObject().FindChild("BtnClose");
    EXPECT_EQ(&view.DeclareWidget<host::Button>("BtnClose").GetGameObject(), close);
    // The path is walked from the view's own object, so the title ends up below PanelA.
    host::Text& title = view.DeclareWidget<host::Text>("Top/Title");
    EXPECT_EQ(title.GetGameObject().Path(), "UIRoot/CanvasLayers/Game/PanelA/Top/Title");
    EXPECT_EQ(&view.DeclareWidget<host::Text>("Top/Title"), &title) << "declared once, found after";
}

// The panel is 400 x 300 at the middle of the 1280 x 720 screen.
TEST_F(BaseUIViewTest, ADefaultWidgetThatItsScreenPlacesMeasuresFromTheScreensCentre) {
    // Both are kept outside the test's own objects, so they are cleared before positions are
    // measured.
    host::Screen::ResetForTests();
    host::EventSystem::ForgetPresses();
    PanelView& view = View();
    const host::Rect panel = view.GetGameObject().GetComponent<host::RectTransform>()->WorldRect();
    host::Button& first = view.DeclareWidget<host::Button>("AnswerA");
    host::Button& second = view.DeclareWidget<host::Button>("AnswerB");
    const auto centreOf = [](host::Button& button) {
        return button.GetGameObject().GetComponent<host::RectTransform>()->WorldRect().center();
    };
    // Unplaced, they stand one below the other from the top edge.
    EXPECT_EQ(centreOf(first), glm::vec2(panel.center().x, panel.max().y - 40));
    // The column goes down in steps of 60. With the panel's centre at height 0 its top edge is at
    // 150, which puts the first button at 110 and the second at 50.
    EXPECT_EQ(centreOf(second), glm::vec2(panel.center().x, panel.max().y - 100));
    // Placed 260 above the middle: on the screen, where from the top edge it would lie above it.
    second.GetGameObject().GetComponent<host::RectTransform>()->SetAnchoredPosition({0, 260});
    // With the centre at height 0, the button stands at 260, below the screen's upper edge at 360.
    // Counted from the panel's top edge at 150 it would stand at 410, off the screen.
    EXPECT_EQ(centreOf(second), panel.center() + glm::vec2(0, 260));
    host::SetRefuseOffScreenPresses(true);
    const host::UiDriver::Outcome press = host::UiDriver::Click(second.GetGameObject());
    // Switched off right after the press, before the checks, because the setting outlives this
    // test.
    host::SetRefuseOffScreenPresses(false);
    EXPECT_FALSE(press.offScreen) << "at " << press.point.x << ", " << press.point.y;
    EXPECT_TRUE(press.reached) << "covered by " << press.hitPath;
}

// A screen over the whole 1280 x 720 screen: a backdrop, a panel on each side with a button, and a
// masked strip in the left one.
TEST_F(BaseUIViewTest, NestedDefaultWidgetsStandOnTheScreenUncoveredAlsoUnderPartsBuiltAfterThem) {
    host::Screen::ResetForTests();
    host::EventSystem::ForgetPresses();
    // Left spans -620 to -60 and Right 60 to 620 across, both from -320 to 320 in height. The
    // strip takes up 90 to 210 of that height, just under BtnOk, which spans 230 to 290.
    host::Resources::Instance().Add("UI/Test/Crowded", R"({"name": "Crowded", "rect": {"size": [1280, 720]},
        "components": [{"type": "PanelView", "uiAssetName": "Crowded"}],
        "children": [
            {"name": "Back", "widgets": ["Image"], "rect": {"size": [1280, 720]}},
            {"name": "Left", "widgets": ["Image"], "rect": {"size": [560, 640], "position": [-340, 0]},
             "children": [
                {"name": "BtnOk", "widgets": ["Button"], "rect": {"size": [200, 60], "position": [0, 260]}},
                {"name": "Strip", "widgets": ["Image", "Mask"], "rect": {"size": [400, 120], "position": [0, 150]}}]},
            {"name": "Right", "widgets": ["Image"], "rect": {"size": [560, 640], "position": [340, 0]},
             "children": [
                {"name": "BtnGo", "widgets": ["Button"], "rect": {"size": [200, 60], "position": [0, 260]}}]}]})");
    auto* view = dynamic_cast<PanelView*>(UIManager::ShowUI("UI/Test/Crowded", CanvasLayerOption::Game, false, false, false));
    ASSERT_NE(view, nullptr);
    host::GameObject& root = view->GetGameObject();
    const auto rectOf = [](const host::GameObject& object) {
        return object.GetComponent<host::RectTransform>()->WorldRect();
    };
    // Edges that touch count as inside, so a widget may stand flush with the border.
    const auto within = [](const host::Rect& inner, const host::Rect& outer) {
        return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max().x <= outer.max().x &&
               inner.max().y <= outer.max().y;
    };
    // Lower left corner and size, with the origin at the screen's middle: the far corner is (640,
    // 360).
    const host::Rect screen{{-640, -360}, {1280, 720}};

    // The order counts: later lines use indices 0 and 1 for the widgets to be built over and 4 for
    // the cell in the masked strip. Fourteen more follow at the root. In a column that starts 40
    // below the top and goes down by 60, the last would lie 820 down on a screen 720 high.
    std::vector<host::GameObject*> made;
    for (const char* path : {"Left/BtnA", "Left/BtnB", "Right/Deep/BtnC", "Right/BtnGo/Badge", "Left/Strip/Cell",
                             "Right/Row1", "Right/Row2", "Right/Row3", "Left/Row4", "Left/Row5"}) {
        made.push_back(&view->DeclareWidget<host::Button>(path).GetGameObject());
    }
    // More at the screen's root than its column holds.
    for (int i = 1; i <= 14; ++i)
        made.push_back(&view->DeclareWidget<host::Button>("Answer" + std::to_string(i)).GetGameObject());
    host::GameObject& strip = *root.FindChild("Left")->FindChild("Strip");
    std::vector<host::GameObject*> parts{root.FindChild("Left")->FindChild("BtnOk"),
                                         root.FindChild("Right")->FindChild("BtnGo")};
    // A hit on a descendant counts as a hit on the made widget, since a press may find something
    // inside a button. A null hit counts as none.
    const auto isMade = [&](const host::GameObject* hit) {
        for (const host::GameObject* widget : made)
            if (hit && (hit == widget || hit->IsChildOf(*widget))) return true;
        return false;
    };

    // Runs the same checks before and after the later parts are built. It captures by reference,
    // so a part pushed onto the list in between is checked as well.
    const auto standing = [&](const std::string& when) {
        host::SetRefuseOffScreenPresses(true);
        for (host::GameObject* widget : made) {
            const host::UiDriver::Outcome press = host::UiDriver::Click(*widget);
            EXPECT_FALSE(press.offScreen) << when << ": " << widget->Path() << " at " << press.point.x << ", "
                                          << press.point.y;
            EXPECT_TRUE(press.reached) << when << ": " << widget->Path() << " is covered by " << press.hitPath;
            // Measured after the click, because a press may move the widget before it lands.
            const host::Rect at = rectOf(*widget);
            EXPECT_TRUE(within(at, screen)) << when << ": " << widget->Path();
            EXPECT_EQ(host::EventSystem::ObjectAt(at.center()), widget) << when << ": " << widget->Path();
        }
        // Index 4 is Left/Strip/Cell, for which standing on the screen is not enough.
        EXPECT_TRUE(within(rectOf(*made[4]), rectOf(strip))) << when << ": the mask above it hides the rest";
        // None stands over another part that takes presses.
        for (host::GameObject* part : parts) {
            const host::GameObject* hit = host::EventSystem::ObjectAt(rectOf(*part).center());
            // The message is built only on failure, and by then isMade has found the hit to be
            // non-null, so its path can be read.
            EXPECT_FALSE(isMade(hit)) << when << ": " << part->Path() << " is covered by " << hit->Path();
        }
        host::SetRefuseOffScreenPresses(false);
    };
    standing("declared");
    for (host::GameObject* part : parts) EXPECT_TRUE(host::UiDriver::Click(*part).reached) << part->Path();

    // Parts built afterwards come over where two of them stand: a bar across the screen drawn above
    // the whole screen, and a popup with a button of its own.
    const auto addPart = [](const char* name, host::GameObject& parent, glm::vec2 size, glm::vec2 at) -> auto& {
        host::GameObject& part = host::GameObject::Create(name, &parent);
        auto& rect = part.AddComponent<host::RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        part.AddComponent<host::Image>();
        return part;
    };
    // The centres are taken before anything is added, since the bar and the popup are to lie where
    // these two widgets stand now. The root fills the screen around the origin, so a world point
    // also serves as an anchored position below it.
    const glm::vec2 first = rectOf(*made[0]).center();
    const glm::vec2 second = rectOf(*made[1]).center();
    addPart("Bar", root, {1280, 80}, {0, first.y});
    host::GameObject& popup = addPart("Popup", root, {300, 120}, second);
    host::GameObject& close = addPart("BtnClose", popup, {100, 40}, {0, 0});
    close.AddComponent<host::Button>();
    parts.push_back(&close);
    // Without these two checks the second pass could succeed with nothing covered. They also show
    // that the widgets are still covered at this point. No frame runs before the next pass, so
    // they have to get clear within its presses and queries.
    ASSERT_FALSE(isMade(host::EventSystem::ObjectAt(first))) << "the bar lies over the first";
    ASSERT_FALSE(isMade(host::EventSystem::ObjectAt(second))) << "the popup lies over the second";
    standing("after the parts built later");
}

// A list's cells copied from a cell the screen built: each copy stands on its own, and copies that
// a layout places go where the list goes, in the layout's order.
TEST_F(BaseUIViewTest, CopiesOfADefaultCellStandApartAndALaidOutListMovesWithItsCells) {
    host::Screen::ResetForTests();
    host::EventSystem::ForgetPresses();
    PanelView& view = View();
    host::GameObject& cell = view.DeclareWidget<host::Button>("Cell").GetGameObject();
    // The source is switched off so that only its copies take part. The copies are switched on
    // once both lists are filled.
    cell.SetActive(false);
    host::GameObject& list = view.DeclareWidget<host::Image>("Lists/Loose").GetGameObject();
    host::GameObject& laid = view.DeclareWidget<host::Image>("Lists/Laid").GetGameObject();
    laid.AddComponent<host::VerticalLayoutGroup>();
    std::vector<host::GameObject*> loose, inLayout;
    for (int i = 0; i < 3; ++i) {
        loose.push_back(&host::GameObject::Instantiate(cell, &list));
        inLayout.push_back(&host::GameObject::Instantiate(cell, &laid));
    }
    for (host::GameObject* copy : loose) copy->SetActive(true);
    for (host::GameObject* copy : inLayout) copy->SetActive(true);
    Frame();  // the layout pass
    const auto centreOf = [](const host::GameObject& object) {
        return object.GetComponent<host::RectTransform>()->WorldRect().center();
    };
    // Taken after the layout pass and before the first press. A press may shift the whole list, so
    // what has to stay equal is a copy's offset from the list, not its place on the screen.
    std::vector<glm::vec2> offsets;
    for (host::GameObject* copy : inLayout) offsets.push_back(centreOf(*copy) - centreOf(laid));

    host::SetRefuseOffScreenPresses(true);
    // No layout spreads these copies. They come from one cell, yet each must be the object found
    // at its own centre.
    for (host::GameObject* copy : loose) {
        const host::UiDriver::Outcome press = host::UiDriver::Click(*copy);
        EXPECT_FALSE(press.offScreen) << copy->Path() << " at " << press.point.x << ", " << press.point.y;
        EXPECT_EQ(host::EventSystem::ObjectAt(centreOf(*copy)), copy) << "copies made in one place stand apart";
    }
    for (std::size_t i = 0; i < inLayout.size(); ++i) {
        const host::UiDriver::Outcome press = host::UiDriver::Click(*inLayout[i]);
        EXPECT_FALSE(press.offScreen) << i << " at " << press.point.x << ", " << press.point.y;
        EXPECT_TRUE(press.reached) << i << " is covered by " << press.hitPath;
        EXPECT_EQ(centreOf(*inLayout[i]) - centreOf(laid), offsets[i]) << "where the layout put it in the list";
    }

    // A list taller than the screen moves, as one scrolls it, to bring the cell pressed onto it.
    host::GameObject& tall = view.DeclareWidget<host::Image>("Lists/Tall").GetGameObject();
    tall.AddComponent<host::VerticalLayoutGroup>();
    std::vector<host::GameObject*> rows;
    for (int i = 0; i < 20; ++i) {
        rows.push_back(&host::GameObject::Instantiate(cell, &tall));
        rows.back()->SetActive(true);
    }
    Frame();
    // Going from 17 back to 2 and on to 19 makes the list move both ways, each press starting from
    // where the one before left it.
    for (const int row : {17, 2, 19}) {
        const host::UiDriver::Outcome press = host::UiDriver::Click(*rows[static_cast<std::size_t>(row)]);
        EXPECT_FALSE(press.offScreen) << "row " << row << " at " << press.point.x << ", " << press.point.y;
        EXPECT_TRUE(press.reached) << "row " << row << " is covered by " << press.hitPath;
    }
    host::SetRefuseOffScreenPresses(false);
}

TEST_F(BaseUIViewTest, SetParentKeepsTheWorldPlaceThenZeroesTheLocalPlacement) {
    PanelView& view = View();
    host::GameObject& child = host::GameObject::Create("Child");
    child.AddComponent<host::RectTransform>();
    // The scale and the turn are there to make the reset visible. Keeping the world place alone
    // would carry them over: under a parent of scale 1, a scale of 2 would stay 2.
    child.GetTransform().SetLocalScale({2, 2, 2});
    child.GetTransform().SetLocalEulerAngles({0, 0, 30});
    BaseUIView::setParent(child.GetTransform(), view.GetTransform());
    EXPECT_EQ(child.Parent(), &view.GetGameObject());
    EXPECT_EQ(child.GetComponent<host::RectTransform>()->AnchoredPosition(), glm::vec2(0, 0));
    EXPECT_EQ(child.GetTransform().LocalScale(), glm::vec3(1, 1, 1));
    EXPECT_NEAR(glm::length(child.GetTransform().LocalEulerAngles()), 0, 1e-3);
}

}  // namespace
