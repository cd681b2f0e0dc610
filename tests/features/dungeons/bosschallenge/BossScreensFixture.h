/*
 * Puts a scene, a widget tree and a hand-driven clock under the boss challenge tests, so that
 * screens can be opened, clicked and measured without a device. SetUp points the layouts at the
 * fixtures before building the UI root, and TearDown clears the static server clock and level
 * before the base class takes its models down. Tests send a notification or click a widget, let
 * some frames pass, then read the widgets.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "BossChallengeFixture.h"
#include "core/clock/GameApp.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"

namespace bosschallenge_test {

// The boss and school screens on the manual clock over the fixture's models, with the layouts of
// fixtures/ui and the device's clock at UTC.
class BossScreensTest : public BossChallengeTest {
protected:
    void SetUp() override {
        BossChallengeTest::SetUp();
        ::setenv("TZ", "UTC0", 1);
        ::tzset();
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        UIRoot::Build();
    }
    void TearDown() override {
        GameApp::serverSecond = 0;
        GameApp::serverLv(0);
        BossChallengeTest::TearDown();
    }

    void Frames(int count = 3) {
        // Three frames make a tenth of a second; the clock moves before the step so that the step
        // sees the new time.
        for (int i = 0; i < count; ++i) {
            clock_.Advance(1.0 / 30);
            engine_.Step();
        }
    }
    void Send(const std::string& name, std::any body = {}) {
        capture->SendNotification(name, std::move(body));
        Frames();
    }
    static void Click(host::Component* widget) {
        // A failed assertion leaves only this helper, and the calling test goes on. The listener
        // is called directly and no frame runs, so callers step the frames themselves.
        ASSERT_NE(widget, nullptr);
        host::PointerEventData click;
        PointerClickListener::Get(widget->GetGameObject()).OnPointerClick(click);
    }
    // Reads the object's own flag, not its parents'; a null widget counts as hidden.
    static bool Shown(const host::Component* widget) { return widget && widget->GetGameObject().ActiveSelf(); }
    static float Width(const host::Component* widget) {
        return widget->GetGameObject().GetComponent<host::RectTransform>()->SizeDelta().x;
    }
    // The server clock at a time of day of 1 January 1970.
    static void At(int hour, int minute, int second = 0) { GameApp::serverSecond = hour * 3600 + minute * 60 + second; }
};

}  // namespace bosschallenge_test
