/*
 * Tests the battery and signal polls of PhoneInforProxy with scripted answers from the Android
 * bridge and a clock moved by hand. Play runs frames so that the polls tick, a NotificationCapture
 * records what the proxy announces, and the tests compare the recorded values in order.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/PhoneInforProxy.h"
#include "base/singleton/TestReset.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "core/net/NotificationCapture.h"
#include "host/android/AndroidBridge.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "util/cd/GameCDMgr.h"

namespace {

using host::AndroidBridge;
using Signal = PhoneInforProxy::Signal;

class PhoneInforProxyTest : public ::testing::Test {
protected:
    // First of the members: the proxy below registers itself in a fresh registry.
    struct Fresh {
        Fresh() {
            TestReset::All();
            AndroidBridge::ResetForTests();
        }
        // Members are destroyed in reverse order, so this reset runs after the proxy, the capture
        // and the engine are gone.
        ~Fresh() {
            AndroidBridge::ResetForTests();
            TestReset::All();
        }
    } fresh;

    // Frames of a 30 fps client for the given seconds, each running the cool-downs as the world's
    // frame does.
    void Play(double seconds) {
        // Adding 0.5 rounds to the nearest frame instead of cutting off: 59 s makes 1770 frames.
        const int frames = static_cast<int>(seconds * 30 + 0.5);
        for (int i = 0; i < frames; ++i) {
            clock.Advance(1.0 / 30);
            engine.Step();
            GameCDMgr::getInstance().update();
        }
    }
    std::vector<std::int32_t> Bodies(const std::string& name) const {
        std::vector<std::int32_t> bodies;
        // The cast throws unless the body holds exactly an int32, so the type of the announced
        // value is tested too.
        for (const host::Notification& n : capture.Heard())
            if (n.Name() == name) bodies.push_back(std::any_cast<std::int32_t>(n.Body()));
        return bodies;
    }
    std::vector<std::int32_t> Battery() const { return Bodies(NotificationConstant::BATTERY_VALUE_CHANGE); }
    std::vector<std::int32_t> Signals() const { return Bodies(NotificationConstant::SIGNAL_CHANGE); }

    host::ManualClock clock;
    host::Engine engine{clock};
    NotificationCapture capture{
        {NotificationConstant::BATTERY_VALUE_CHANGE, NotificationConstant::SIGNAL_CHANGE}};
    PhoneInforProxy proxy;
};

TEST_F(PhoneInforProxyTest, WifiStrengthGivesTheSignalLevelWithStrictBounds) {
    struct Case {
        std::int32_t rssi;
        Signal level;
    };
    // Both ends of the range are pinned: -200 is NONE but -199 LOW, and 0 is still GOOD but 1 is
    // NONE.
    const Case cases[] = {
        {-200, Signal::NONE},  {-199, Signal::LOW}, {-85, Signal::LOW},  {-70, Signal::Medium},
        {-60, Signal::Medium}, {-50, Signal::GOOD}, {-45, Signal::GOOD}, {0, Signal::GOOD},
        {1, Signal::NONE},     {5, Signal::NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rssi);
        EXPECT_EQ(PhoneInforProxy::convertSignal(c.rssi), c.level);
        // The same level reaches the main screen from the Android side's reading.
        AndroidBridge::SetAnswers("ObtainWifiInfo", {std::to_string(c.rssi)});
        // One proxy serves all cases, so the level of the case before must be forgotten first.
        capture.ClearHeard();
        proxy.setSignal();
        // No frame is played: setSignal reads at once. It also announces an unchanged level, as
        // the neighbouring LOW cases show.
        EXPECT_EQ(Signals(), (std::vector<std::int32_t>{static_cast<std::int32_t>(c.level)}));
    }
}

TEST_F(PhoneInforProxyTest, ASteadyBatteryIsAnnouncedOnceAndAgainAfterTheReturnToTheLoginRoad) {
    AndroidBridge::SetAnswers("monitorBatteryLevel", {"87"});
    proxy.setBattery();
    EXPECT_TRUE(Battery().empty()) << "the first reading comes with the first tick";
    EXPECT_TRUE(AndroidBridge::CallsOf("monitorBatteryLevel").empty());
    // Stopping at 59 s and then at 61 s brackets the tick at about 60 s without depending on its
    // exact frame.
    Play(59);
    EXPECT_TRUE(Battery().empty());
    Play(2);
    EXPECT_EQ(Battery(), (std::vector<std::int32_t>{87}));
    EXPECT_EQ(proxy.battery, 87);
    Play(300);
    EXPECT_EQ(Battery(), (std::vector<std::int32_t>{87})) << "an unchanged level says nothing";
    // 361 s have been played by now, enough for six readings.
    EXPECT_EQ(AndroidBridge::CallsOf("monitorBatteryLevel").size(), 6u)
        << "a reading a little over every 60 s";

    DataModelManager::ResetDataModel();
    EXPECT_EQ(proxy.battery, 0);
    // The reset put the level back to 0, so the same 87 counts as a change. The poll goes on
    // without another setBattery.
    Play(61);
    EXPECT_EQ(Battery(), (std::vector<std::int32_t>{87, 87}));

    AndroidBridge::SetAnswers("monitorBatteryLevel", {"86"});
    Play(61);
    EXPECT_EQ(Battery(), (std::vector<std::int32_t>{87, 87, 86}));
}

TEST_F(PhoneInforProxyTest, StartingAPollAgainRestartsItsTimingWithOneHandler) {
    AndroidBridge::SetAnswers("monitorBatteryLevel", {"40", "41", "42", "43"});
    AndroidBridge::SetAnswers("ObtainWifiInfo", {"-60"});
    proxy.setBattery();
    proxy.setSignal();
    Play(45);
    proxy.setBattery();
    proxy.setSignal();
    EXPECT_EQ(Signals().size(), 3u) << "a reading at each start and one tick between";
    Play(45);
    // A handler left over from the first start would have ticked 15 s into this stretch.
    EXPECT_TRUE(Battery().empty()) << "the restart put the battery's first tick 60 s after it";
    Play(20);
    EXPECT_EQ(Battery(), (std::vector<std::int32_t>{40}));
    EXPECT_EQ(Signals().size(), 5u) << "one handler each: ticks 30 and 60 s after the restart";
    // Only the first scripted answer, 40, has been used.
    EXPECT_EQ(AndroidBridge::CallsOf("monitorBatteryLevel").size(), 1u);
}

TEST_F(PhoneInforProxyTest, AFailingBridgeReadsAsNoBatteryAndNoSignal) {
    // A reading of 50, then a failure that reads as 0. The third reading is 0 again and therefore
    // not announced.
    AndroidBridge::SetAnswers("monitorBatteryLevel", {"50", std::nullopt});
    proxy.setBattery();
    proxy.setSignal();  // no answer for the signal at all
    Play(61);
    Play(61);
    Play(61);
    EXPECT_EQ(Battery(), (std::vector<std::int32_t>{50, 0})) << "the failure is a change, told once";
    const std::vector<std::int32_t> signals = Signals();
    // One reading at the start and one about every 30 s over 183 s; six leaves room for ticks that
    // come a little late. Unlike the battery, the signal is announced each time.
    ASSERT_GE(signals.size(), 6u);
    for (const std::int32_t level : signals) EXPECT_EQ(level, static_cast<std::int32_t>(Signal::NONE));
}

}  // namespace
