// The bottom bar built from its opener's description: tabs, strips and cells once per view, the
// exclusive tabs that show their strips, the slides, the pictures that only frame and sticker tabs
// hand on, close and save that only slide it away, and a description that is no bar.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "features/circle/photo/bottom/BottomBarContents.h"
#include "features/circle/photo/bottom/BottomBarMediator.h"
#include "features/circle/photo/bottom/BottomItemView.h"
#include "features/circle/photo/bottom/BottomSliderBarView.h"
#include "features/circle/photo/bottom/BottomToggleView.h"
#include "features/circle/photo/little/LittleInterMediator.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "tests/features/circle/photo/little/LittleFixture.h"
#include "ui/pointer/PointerClickListener.h"

namespace photo_test {
namespace {

// The bar is reached through the mediator throughout: Child and BarY both go by bar->View(), so a
// test calls Open first. Nothing here builds a view by hand, which keeps the notification path
// under test.
class BottomBarTest : public LittleTest {
protected:
    // The base fixture is set up before the mediator is added. Adding the mediator opens nothing
    // by itself; a view exists once a show notification with a usable body has arrived.
    void SetUp() override {
        LittleTest::SetUp();
        bar = &Add<BottomBarMediator>();
    }
    // Sends the show notification, then runs until the mediator has a view, so callers need not
    // know how long building takes. With a bar already open the wait ends at once and the same
    // view comes back. Bodies that are expected to be refused go through Notify directly, because
    // this helper counts a missing view as a failure.
    BottomBarView& Open(std::vector<std::any> body = LittleInterMediator::BottomBarBody()) {
        Notify(N::BOTTOM_BAR_SHOW, std::move(body));
        EXPECT_TRUE(Until([this] { return bar->View() != nullptr; }));
        return *bar->View();
    }
    // The path starts below the bar's own object and uses slashes for deeper levels, as in
    // "SliderBar3/Viewport/content".
    host::GameObject& Child(const std::string& path) {
        host::GameObject* found = bar->View()->GetGameObject().FindChild(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    // 0 is the bar fully slid in and -200 the bar fully slid out.
    float BarY() const { return bar->View()->GetTransform().LocalPosition().y; }

    BottomBarMediator* bar = nullptr;
};

TEST_F(BottomBarTest, TheLittleInterfacesDescriptionBuildsSevenTabsWithTheirStripsAndCells) {
    BottomBarView& view = Open();
    host::GameObject& group = *view.m_toggleGroupTran;
    ASSERT_EQ(group.ChildCount(), 8u) << "seven tabs, then the close button";
    const char* names[] = {"范例", "滤镜", "特效", "边框", "贴纸", "水印", "模板"};
    // Cell counts stand in the same order as the names. Each cell takes 110 of width, so the first
    // strip's 8 cells give a content 880 wide and the second strip's 4 give 440; the height stays
    // 120.
    const std::size_t cells[] = {8, 4, 10, 4, 6, 4, 5};
    for (std::size_t t = 0; t < 7; ++t) {
        // Object names count from 1 while child indices count from 0, so child 0 is "Toggle1" and
        // goes with "SliderBar1".
        const std::string number = std::to_string(t + 1);
        host::GameObject& tabObject = group.GetChild(t);
        EXPECT_EQ(tabObject.Name(), "Toggle" + number);
        auto* tab = tabObject.GetComponent<BottomToggleView>();
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->m_nameText->text, names[t]);
        EXPECT_EQ(tab->m_bgImg->sprite.atlas, "SpriteSheet/item_icon");
        EXPECT_EQ(tab->m_bgImg->sprite.name, "100001");
        EXPECT_EQ(tab->m_fgImg->sprite.name, "100002");
        // No tab is on after building, although the first strip is already showing. The first
        // strip's visibility therefore does not come from a switched-on toggle.
        EXPECT_FALSE(tab->m_itemToggle->IsOn());
        EXPECT_EQ(tab->m_itemToggle->group.Get(), view.m_toggleGroup);

        auto* strip = Child("SliderBar" + number).GetComponent<BottomSliderBarView>();
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->GetGameObject().ActiveSelf(), t == 0) << "only the first strip shows";
        EXPECT_EQ(strip->m_contentTran->ChildCount(), cells[t]);
        EXPECT_FLOAT_EQ(strip->m_contentTran->GetComponent<host::RectTransform>()->SizeDelta().x,
                        110.0f * static_cast<float>(cells[t]));
        EXPECT_FLOAT_EQ(strip->m_contentTran->GetComponent<host::RectTransform>()->SizeDelta().y, 120.0f);
    }
    EXPECT_EQ(group.GetChild(7).Name(), "CloseBtn");
    // The fifth cell of the third strip is neither at the start of its strip nor in the first
    // strip, so a wrong strip or a shifted index would change both its picture and its label.
    auto* cell = Child("SliderBar3/Viewport/content").GetChild(4).GetComponent<BottomItemView>();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->m_bgImg->sprite.atlas, "SpriteSheet/item_icon");
    EXPECT_EQ(cell->m_bgImg->sprite.name, "120016");
    EXPECT_EQ(cell->m_nameText->text, "26");
    // The whole list is compared in order: the opener's notification, then the one that the
    // opening bar raises itself.
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"BOTTOM_BAR_SHOW", "BOTTOM_HIDE_BUTTON"}));
}

TEST_F(BottomBarTest, ATabShowsItsStripAndTheGroupKeepsOneOn) {
    BottomBarView& view = Open();
    // Takes the 1-based number used in the object names, so tab(3) reads child 2 and belongs to
    // "SliderBar3".
    auto tab = [&](int t) {
        return view.m_toggleGroupTran->GetChild(t - 1).GetComponent<BottomToggleView>();
    };
    tab(3)->m_itemToggle->SetIsOn(true);
    EXPECT_TRUE(Child("SliderBar3").ActiveSelf());
    tab(5)->m_itemToggle->SetIsOn(true);
    EXPECT_FALSE(tab(3)->m_itemToggle->IsOn());
    EXPECT_FALSE(Child("SliderBar3").ActiveSelf());
    EXPECT_TRUE(Child("SliderBar5").ActiveSelf());
    // Switching off the tab that is on has no effect, so its strip must stay visible too;
    // otherwise the bar would end up with no strip at all.
    tab(5)->m_itemToggle->SetIsOn(false);
    EXPECT_TRUE(tab(5)->m_itemToggle->IsOn()) << "the group keeps one tab on";
    EXPECT_TRUE(Child("SliderBar5").ActiveSelf());
}

TEST_F(BottomBarTest, OnlyFrameAndStickerCellsHandOnTheirPictures) {
    Open();
    // tab is 1-based like the object names, cell is a 0-based child index. body holds the expected
    // strings in order: atlas, picture, then the path of the thing to create.
    struct Case {
        int tab;
        int cell;
        const char* raised;  // nullptr: nothing
        std::vector<std::string> body;
    };
    // Seven tabs are tapped once each. Several cells are the last of their strip, such as cell 9
    // of the ten in tab 3 and cell 5 of the six in tab 5, so the end of a strip is covered as
    // well.
    const Case cases[] = {
        {4,
         1,
         "BOTTOM_FRAME_INIT",
         {"SpriteSheet/activity", "avtivity_item_BG_2", "UI/LittleInterface/Camera/Frame/Frame"}},
        {5,
         5,
         "BOTTOM_TIEZHI_INIT",
         {"SpriteSheet/item_icon", "102201", "UI/LittleInterface/Camera/TieZhi/TieZhi"}},
        {1, 0, nullptr, {}},
        {2, 3, nullptr, {}},
        {3, 9, nullptr, {}},
        {6, 0, nullptr, {}},
        {7, 4, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tab " + std::to_string(c.tab) + " cell " + std::to_string(c.cell));
        // The cells share their name: each is tapped by its own listener.
        host::GameObject& cell = Child("SliderBar" + std::to_string(c.tab) + "/Viewport/content")
                                     .GetChild(static_cast<std::size_t>(c.cell));
        // Opening the bar and earlier taps were heard too, so the record is emptied to leave just
        // what this tap raises.
        facade->ClearHeard();
        PointerClickListener::Get(cell).onClick(&cell);
        if (!c.raised) {
            EXPECT_TRUE(HeardNames().empty());
            continue;
        }
        EXPECT_EQ(HeardNames(), std::vector<std::string>{c.raised});
        // One tap must give exactly one body, with its three strings in order; a second
        // notification of the same name would make the outer list longer.
        EXPECT_EQ(Picked(c.raised), std::vector<std::vector<std::string>>{c.body});
    }
}

TEST_F(BottomBarTest, CloseAndSaveSlideTheBarAwayAndShowingAgainSlidesTheSameBarBackIn) {
    BottomBarView& view = Open();
    EXPECT_FLOAT_EQ(BarY(), -200.0f) << "the enter slide starts at the background's height";
    // Part of the way through, the bar has to be strictly between both ends, which tells a slide
    // from a jump. By 0.15 + 0.2 = 0.35 it has arrived.
    Advance(0.15);
    EXPECT_GT(BarY(), -200.0f);
    EXPECT_LT(BarY(), 0.0f);
    Advance(0.2);
    EXPECT_NEAR(BarY(), 0.0f, 1e-3);

    // Both buttons must behave alike. Each round ends by opening the bar again, so the second
    // button also starts from a bar that is fully in.
    for (const char* button : {"SaveBtn", "ToggleGroup/CloseBtn"}) {
        SCOPED_TRACE(button);
        facade->ClearHeard();
        Click(std::string(kBar) + button);
        EXPECT_EQ(HeardNames(), std::vector<std::string>{"BOTTOM_SHOW_BUTTON"});
        Advance(0.4);
        EXPECT_NEAR(BarY(), -200.0f, 1e-3);
        EXPECT_TRUE(view.GetGameObject().ActiveSelf()) << "it only slides away";

        facade->ClearHeard();
        // The same address means the view was kept and not rebuilt, and the child count of 8 below
        // shows that the tabs were not added a second time.
        EXPECT_EQ(&Open(), &view);
        EXPECT_EQ(HeardNames(), (std::vector<std::string>{"BOTTOM_BAR_SHOW", "BOTTOM_HIDE_BUTTON"}));
        EXPECT_EQ(view.m_toggleGroupTran->ChildCount(), 8u) << "built once per view";
        Advance(0.4);
        EXPECT_NEAR(BarY(), 0.0f, 1e-3);
    }
}

TEST_F(BottomBarTest, HideShowAndCloseActOnALiveBarOnlyAndANewBarTakesItsNewDescription) {
    // With no bar yet, all three notifications must pass without creating one.
    Notify(N::BOTTOM_BAR_HIDE);
    Notify(N::BOTTOM_BAR_HSHOW);
    Notify(N::BOTTOM_BAR_CLOSE);
    EXPECT_EQ(bar->View(), nullptr);

    BottomBarView& view = Open();
    Notify(N::BOTTOM_BAR_HIDE);
    EXPECT_FALSE(view.GetGameObject().ActiveSelf());
    Notify(N::BOTTOM_BAR_HSHOW);
    EXPECT_TRUE(view.GetGameObject().ActiveSelf());
    Notify(N::BOTTOM_BAR_CLOSE);
    // The closed view is looked for after one frame has run, both in the mediator and in the UI
    // manager.
    Frames(1);
    EXPECT_EQ(bar->View(), nullptr);
    EXPECT_EQ(UIManager::GetUI(BottomBarView::kAssetName), nullptr);

    // A tab without cells is a valid description. It gives two children, the tab and the close
    // button, and a strip of width 0 x 110 = 0. The closed bar had seven tabs, so this also shows
    // that the new body is used.
    BottomBarContents one;
    one.tabAtlas = one.cellAtlas = "SpriteSheet/item_icon";
    one.tabs.push_back({"空", "1", "2", {}, {}, BottomBarContents::kSticker, ""});
    BottomBarView& again = Open(one.ToBody());
    ASSERT_EQ(again.m_toggleGroupTran->ChildCount(), 2u);
    auto* strip = again.GetGameObject().FindChild("SliderBar1")->GetComponent<BottomSliderBarView>();
    EXPECT_EQ(strip->m_contentTran->ChildCount(), 0u);
    EXPECT_FLOAT_EQ(strip->m_contentTran->GetComponent<host::RectTransform>()->SizeDelta().x, 0.0f);
}

TEST_F(BottomBarTest, ADescriptionThatIsNoBarIsLoggedAndOpensNothing) {
    std::vector<std::string> logged;
    host::Log::Subscribe([&](const std::string& m, const std::string&, host::LogType type) {
        if (type == host::LogType::Error) logged.push_back(m);
    });
    std::vector<std::any> shortCells = LittleInterMediator::BottomBarBody();
    // The cast yields a reference, so the list inside the body itself is shortened by one string.
    std::any_cast<std::vector<std::vector<std::string>>&>(shortCells[4])[0].pop_back();
    std::vector<std::any> wrongKind = LittleInterMediator::BottomBarBody();
    wrongKind[5] = std::vector<std::string>{"4"};
    const std::vector<std::any> bodies[] = {
        {}, {std::string("SpriteSheet/item_icon")}, shortCells, wrongKind};
    // Four malformed lists and one bare number, which is no list at all, must each log one error:
    // 4 + 1 = 5.
    for (const auto& body : bodies) Notify(N::BOTTOM_BAR_SHOW, body);
    Notify(N::BOTTOM_BAR_SHOW, 7);
    Frames(5);
    EXPECT_EQ(bar->View(), nullptr);
    EXPECT_EQ(logged.size(), 5u);
    // PickItem is static and needs no open bar. The error count was compared before this call, so
    // anything logged here does not disturb it.
    BottomBarMediator::PickItem(BottomBarContents::kFrame, "UI/LittleInterface/Camera/Frame/Frame", "");
    EXPECT_TRUE(Picked(N::BOTTOM_FRAME_INIT).empty()) << "a picture without its atlas is refused";
}

}  // namespace
}  // namespace photo_test
