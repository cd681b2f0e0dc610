/*
 * Builds the HUD from its template and drives the right-top and right-bottom entry groups through
 * their mediators in a facade that records listed notifications. SetUp makes the facade, the
 * mediators and the unlock check; a test then calls BindTop or BindGrowth, which builds the HUD on
 * first use and hands the view to its mediator by notification. After that it taps buttons, lets
 * the tweens run and compares slot positions. Both groups share one HUD, and the systems count as
 * locked until their ids are put into the set of open ones.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/constants/NotificationConstant.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/records/MainUIAddtionType.h"
#include "host/scene/GameObject.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "hud/HudSystemOpenSeams.h"
#include "hud/HudWidgetFixture.h"
#include "hud/entries/EntrysSeams.h"
#include "hud/entries/MainUIRightBottomEntryViewMediator.h"
#include "hud/entries/MainUIRightBottomEntrysView.h"
#include "hud/entries/MainUIRightTopEntrysView.h"
#include "hud/entries/MainUIRightTopEntrysViewMediator.h"
#include "role/ExpAddMessage.h"
#include "role/RoleInfoProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "world/scene/SceneController.h"

namespace entries_test {

using N = NotificationConstant;

// The HUD template with both entry groups, their mediators in a facade that hears what they send,
// and an unlock model that opens the systems the test lists.
class EntriesTest : public hud_test::HudWidgetTest {
protected:
    void SetUp() override {
        HudWidgetTest::SetUp();
        // Tweens live in a shared manager, so those left by an earlier test are dropped before new
        // ones start.
        host::TweenManager::ResetForTests();
        MakeFacade([](login_test::ScreensFacade& f) { f.RegisterProxy(std::make_unique<RoleInfoProxy>()); },
                   [](login_test::ScreensFacade& f) {
                       f.RegisterMediator(std::make_unique<MainUIRightTopEntrysViewMediator>());
                       f.RegisterMediator(std::make_unique<MainUIRightBottomEntryViewMediator>());
                   },
                   {N::START_DO_NOVICE,
                    N::COMMERCETOTALVIEW_OPEN,
                    N::STALL_ALL_FILTERVIEW_OPEN,
                    N::OPEN_RANK,
                    N::SHOPVIEW_OPEN,
                    N::OPEN_SEVENRANK,
                    N::UI_ACTIVITYHALLVIEW_OPEN,
                    N::OPEN_TASKPANEL,
                    N::FIRSTRECHARGEVIEWOPEN,
                    N::OPEN_RUMORV2PANEL,
                    N::MAIN_UI_MASK,
                    N::EXPANDRED,
                    N::MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK,
                    N::ROLE_ATTRIBUTE_TAB_SHOW,
                    N::SHOW_SKILLS_UI,
                    N::ROLE_CONTROL_SWITCH_AUTO_BATTLE,
                    N::DRESS_VIEW_OPEN,
                    N::OPEN_TOVAN_SOMEONE_TAB,
                    N::OPEN_SOULSTONE_SOMEONE_TAB,
                    N::GANG_VIEW_REFRESH_RED_POINT_DATA,
                    N::SETTINGUI_OPEN,
                    N::EQUIPMAKEVIEW_OPEN});
        // The facade owns both mediators; these pointers are borrowed and valid only as long as it
        // lives.
        top = facade->RetrieveMediator<MainUIRightTopEntrysViewMediator>(
            MainUIRightTopEntrysViewMediator::NAME);
        growth = facade->RetrieveMediator<MainUIRightBottomEntryViewMediator>(
            MainUIRightBottomEntryViewMediator::NAME);
        // The set is read at every call, so a test can unlock a system after SetUp; the mediators
        // see it the next time they ask.
        seams.Set(SharedFactsSeams::Instance().isSystemOpen, [this](int id) { return open.count(id) != 0; });
    }
    void TearDown() override {
        // These two values are static and would carry over into the next test.
        Message::ExpAddMessage::ServerDays = 0;
        MainUIAddtionType::mainUIRightBottomToggleState = MainUIRightBottomToggleState::NONE;
        HudWidgetTest::TearDown();
    }

    // The HUD with its right-top group handed over.
    MainUIRightTopEntrysView& BindTop() {
        // Built only once, so a test can bind both groups, in either order, under the same HUD.
        if (!hud) hud = &BuildHud();
        auto* view = hud->FindChild("OtherEntrysPrefab")->GetComponent<MainUIRightTopEntrysView>();
        EXPECT_NE(view, nullptr);
        Say(N::MAIN_UI_SHOW_RIGHT_TOP_ENTRY, host::Handle<MainUIRightTopEntrysView>(view));
        return *view;
    }
    // The growth sub-template under the HUD, handed over.
    MainUIRightBottomEntrysView& BindGrowth() {
        if (!hud) hud = &BuildHud();
        std::shared_ptr<const host::Template> made =
            host::Resources::Instance().LoadTemplate("UI/MainUI/GrowthEntrysPrefab");
        host::GameObject& object = made->Instantiate(hud);
        // Takes the clone mark off the copy's name, since Growth() finds the object by its plain
        // name.
        host::Template::StripClone(object);
        auto* view = object.GetComponent<MainUIRightBottomEntrysView>();
        EXPECT_NE(view, nullptr);
        Say(N::MAIN_UI_SHOW_RIGHT_BOTTOM_ENTRY, host::Handle<MainUIRightBottomEntrysView>(view));
        return *view;
    }
    // Top and Growth dereference the HUD directly, so the matching bind call has to come first.
    host::GameObject& Top() { return *hud->FindChild("OtherEntrysPrefab"); }
    host::GameObject& Growth() { return *hud->FindChild("GrowthEntrysPrefab"); }

    // Frames of a thirtieth of a second for at least the time.
    void Settle(double seconds) {
        // Rounds up and adds one frame, so that a tween of exactly this length is over: 0.5
        // seconds gives 15 + 1 = 16 frames.
        const int frames = static_cast<int>(std::ceil(seconds * 30)) + 1;
        Frames(frames);
    }
    static glm::vec2 SlotAt(host::GameObject& root, const std::string& path) {
        host::GameObject* object = root.FindChild(path);
        // An unknown path gives a position no slot has, so the comparison fails and the test does
        // not crash.
        if (!object) return {9999, 9999};
        const glm::vec2 at = object->GetComponent<host::RectTransform>()->AnchoredPosition();
        // Rounded to whole units, so tiny float errors left by a tween do not upset an exact
        // comparison.
        return {std::round(at.x), std::round(at.y)};
    }
    // A tap as the player makes it: through the click listener when the button has one.
    static void Tap(host::GameObject& root, const std::string& path) {
        host::GameObject* object = root.FindChild(path);
        // In a helper this ends only the tap; the calling test is marked as failed but runs on.
        ASSERT_NE(object, nullptr) << path;
        host::PointerEventData event;
        // A listener without a handler does not count, and the tap then goes to the button's own
        // event, so such an object must have a Button.
        if (auto* listener = object->GetComponent<PointerClickListener>(); listener && listener->onClick)
            listener->OnPointerClick(event);
        else
            object->GetComponent<host::Button>()->onClick.Invoke();
    }
    void HideRows(const std::string& list) {
        // Replaces the current scene with a default one that has only the hidden list set, so
        // scene values a test needs have to be set after this call.
        ScenePo scene;
        scene.hiddenButtonList = list;
        SceneController::curScenePo = scene;
    }

    std::set<int> open;
    host::GameObject* hud = nullptr;
    MainUIRightTopEntrysViewMediator* top = nullptr;
    MainUIRightBottomEntryViewMediator* growth = nullptr;
};

}  // namespace entries_test
