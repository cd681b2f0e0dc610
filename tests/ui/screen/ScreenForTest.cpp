/*
 * Exercises OpenScreenFor, BindClick and BindButton, which tie a loading screen or a tapped button
 * to an owner that may die first. Owner plays that part and records the calls that reach it. The
 * opening tests request a screen, run frames so the load can end, then compare the owner's records
 * with what UIManager holds. The binding tests open a panel directly and send taps through
 * UiDriver. Owner's static members outlive each test, so the fixture resets them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/widgets/Selectable.h"
#include "host/widgets/UiDriver.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UiFixture.h"

namespace {

// A view type no test screen carries.
class OtherView : public BaseUIView {};

// A mediator as the screens keep one: a weak pointer to itself that dies with it.
class Owner {
public:
    // The shared slot holds a pointer to this object, not the object itself, so a weak pointer
    // from Self() can detect its death but cannot keep it alive.
    Owner() : self_(std::make_shared<Owner*>(this)) {}
    // Empties the slot before it is released, so a caller that has already locked the weak pointer
    // reads null instead of a dangling address.
    ~Owner() {
        *self_ = nullptr;
        // Another owner may have been put in `current` since; that one stays.
        if (current == this) current = nullptr;
    }
    // A copy would share the slot, which names the first object, and destroying either one would
    // null it for both.
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    static Owner* current;
    static Owner* Current() { return current; }
    // Counted outside the object, so that a call on a dead owner shows without a sanitizer.
    static int loads;

    std::weak_ptr<Owner*> Self() const { return self_; }
    void OnLoaded(PanelView& view) {
        ++loads;
        loaded.push_back(&view);
    }
    void Close() { clicks.push_back("close"); }
    void Other() { clicks.push_back("other"); }

    std::vector<PanelView*> loaded;
    std::vector<std::string> clicks;

private:
    std::shared_ptr<Owner*> self_;
};
Owner* Owner::current = nullptr;
int Owner::loads = 0;

const ScreenPlace kGame{CanvasLayerOption::Game, false, false, false};
const std::string kPanel = "UI/Test/PanelA";

class ScreenForTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Owner::loads = 0;
    }
    void TearDown() override { Owner::current = nullptr; }
};

TEST_F(ScreenForTest, AScreenOpenedTwiceWhileLoadingOpensOnce) {
    Owner owner;
    EXPECT_TRUE(OpenScreenFor<PanelView>(owner.Self(), kPanel, kGame, &Owner::OnLoaded));
    EXPECT_FALSE(OpenScreenFor<PanelView>(owner.Self(), kPanel, kGame, &Owner::OnLoaded))
        << "the second tap finds the first still loading";
    Frames(3);
    ASSERT_EQ(owner.loaded.size(), 1u);
    EXPECT_EQ(owner.loaded[0], UIManager::GetUI("PanelA"));
    EXPECT_EQ(facade.Count("UI_OPEN_FROM_UI_MANAGER"), 1);
    EXPECT_EQ(UIManager::CachedViews().size(), 1u);
}

TEST_F(ScreenForTest, AMediatorGoneBeforeLoadingEndsIsNotTouched) {
    auto owner = std::make_unique<Owner>();
    Owner::current = owner.get();
    ASSERT_TRUE(OpenScreenFor<PanelView>(owner->Self(), kPanel, kGame, &Owner::OnLoaded));
    ASSERT_TRUE(OpenScreenFor<PanelView>(&Owner::Current, "UI/Test/PanelB", kGame, &Owner::OnLoaded));
    // Ends both routes to the owner at once: the weak pointer given for PanelA expires, and the
    // Current function given for PanelB returns null from here on.
    owner.reset();
    Frames(4);
    EXPECT_EQ(Owner::loads, 0);
    EXPECT_NE(UIManager::GetUI("PanelA"), nullptr) << "the screen itself still opens";
    EXPECT_NE(UIManager::GetUI("PanelB"), nullptr);
}

TEST_F(ScreenForTest, AViewOfAnotherTypeIsNotHandedOn) {
    Owner owner;
    int calls = 0;
    // PanelA carries a PanelView, so the callback's OtherView is not found on it and the count
    // stays 0, while the screen opens as usual.
    OpenScreenFor<OtherView>(owner.Self(), kPanel, kGame, [&](Owner&, OtherView&) { ++calls; });
    Frames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_NE(UIManager::GetUI("PanelA"), nullptr);
}

TEST_F(ScreenForTest, AnOpenViewIsReusedWithoutOpeningAgain) {
    Owner owner;
    OpenScreenFor<PanelView>(owner.Self(), kPanel, kGame, &Owner::OnLoaded);
    Frames(3);
    ASSERT_EQ(owner.loaded.size(), 1u);
    PanelView* open = owner.loaded[0];
    facade.sent.clear();

    EXPECT_TRUE(OpenScreenFor<PanelView>(owner.Self(), open, kPanel, kGame, &Owner::OnLoaded));
    // No frame runs between the call and this check, so the callback must have been called inside
    // OpenScreenFor.
    ASSERT_EQ(owner.loaded.size(), 2u) << "the open view is handed on at once";
    EXPECT_EQ(owner.loaded[1], open);
    EXPECT_TRUE(facade.sent.empty()) << "nothing is opened or announced again";
    EXPECT_FALSE(UIManager::IsLoadingUI());

    // A view the manager still caches but the owner does not hold is shown again, not rebuilt.
    OpenScreenFor<PanelView>(owner.Self(), static_cast<PanelView*>(nullptr), kPanel, kGame, &Owner::OnLoaded);
    Frames(2);
    ASSERT_EQ(owner.loaded.size(), 3u);
    EXPECT_EQ(owner.loaded[2], open);
    EXPECT_EQ(UIManager::CachedViews().size(), 1u);
}

TEST_F(ScreenForTest, ATemplateThatFailsToLoadDoesNotKeepTheScreenShut) {
    Owner owner;
    EXPECT_TRUE(OpenScreenFor<PanelView>(owner.Self(), "UI/Test/Missing", kGame, &Owner::OnLoaded));
    Frames(3);
    EXPECT_TRUE(owner.loaded.empty());
    // True means a new load was started; a request still in flight would give false, as in the
    // double open above.
    EXPECT_TRUE(OpenScreenFor<PanelView>(owner.Self(), "UI/Test/Missing", kGame, &Owner::OnLoaded))
        << "a failed load is not left in flight";
    Frames(3);
}

TEST_F(ScreenForTest, ARebindLeavesOneActionAndAGoneOwnerIsSkipped) {
    PanelView* panel = Open("PanelA");
    ASSERT_NE(panel, nullptr);
    host::GameObject* close = panel->GetGameObject().FindChild("BtnClose");
    ASSERT_NE(close, nullptr);
    auto* button = close->GetComponent<host::Button>();
    ASSERT_NE(button, nullptr);

    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*bind)(host::GameObject& control, const std::weak_ptr<Owner*>& owner, void (Owner::*action)());
    };
    const Case cases[] = {
        {"click listener", [](host::GameObject& control, const std::weak_ptr<Owner*>& owner,
                              void (Owner::*action)()) { BindClick(&control, owner, action); }},
        {"button event",
         [](host::GameObject& control, const std::weak_ptr<Owner*>& owner, void (Owner::*action)()) {
             BindButton(control.GetComponent<host::Button>(), owner, action);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears both routes, the click listener and the button event, so that the tap below runs
        // only what this case binds.
        PointerClickListener::Get(*close).onClick = nullptr;
        button->onClick.RemoveAllListeners();
        auto owner = std::make_unique<Owner>();
        // Two binds in a row: the second must replace the first, so one tap gives {"close"} and
        // not {"other", "close"}.
        c.bind(*close, owner->Self(), &Owner::Other);
        c.bind(*close, owner->Self(), &Owner::Close);
        EXPECT_TRUE(host::UiDriver::Click(*close).reached);
        EXPECT_EQ(owner->clicks, std::vector<std::string>{"close"});
        owner.reset();
        host::UiDriver::Click(*close);  // the dead owner is not called
    }
    // The last case bound the button event twice and its owner is gone, yet one listener remains:
    // a rebind removes its predecessor, while an owner's death leaves the listener in place, doing
    // nothing.
    EXPECT_EQ(button->onClick.ListenerCount(), 1u);
}

TEST_F(ScreenForTest, AViewBindsItsButtonsThroughItsHandleAndNamesTheClip) {
    PanelView* panel = Open("PanelA");
    host::GameObject* close = panel->GetGameObject().FindChild("BtnClose");
    ASSERT_NE(close, nullptr);
    int resets = panel->resets;
    BindClick(
        host::Handle<host::Button>(close->GetComponent<host::Button>()), host::Handle<PanelView>(panel),
        [](PanelView& view) { view.resetView(); }, "ui_close");
    EXPECT_EQ(PointerClickListener::Get(*close).ui_sound, "ui_close");
    host::UiDriver::Click(*close);
    EXPECT_EQ(panel->resets, resets + 1);
    // A null button has nothing to bind to; the check is that the call returns.
    BindClick(static_cast<host::Button*>(nullptr), host::Handle<PanelView>(panel), &PanelView::resetView);
}

}  // namespace
