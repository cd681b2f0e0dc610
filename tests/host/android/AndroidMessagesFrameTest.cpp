/*
 * Checks that an engine step hands waiting Android messages to their receiver, on the thread that
 * runs the step. A message sent from another thread stays unheard until Step runs, and one sent
 * while the application is paused is kept, not dropped, until the first step after the pause ends.
 */
#include <gtest/gtest.h>

#include <thread>

#include "host/android/AndroidBridge.h"
#include "host/log/Log.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"

namespace {

using host::AndroidBridge;

// The frame hands the Android side's messages over, so that a receiver never runs on the sender's
// thread and never needs to be pumped by hand.
TEST(AndroidMessagesFrameTest, EachFrameStepDeliversWhatArrivedExceptWhilePaused) {
    AndroidBridge::ResetForTests();
    host::Log::ResetForTests();
    host::ManualClock clock;
    host::Engine engine{clock};
    std::vector<std::string> heard;
    std::vector<std::thread::id> threads;
    AndroidBridge::SetReceiver("MwsdkCallback", [&](const std::string& method, const std::string& text) {
        heard.push_back(method + ":" + text);
        threads.push_back(std::this_thread::get_id());
    });
    // Joining first makes the next check meaningful: the send has finished, so an empty list shows
    // the message is waiting, not still on its way.
    std::thread([] { AndroidBridge::SendMessage("MwsdkCallback", "onLoginSuccess", "1|demo|tok"); }).join();
    EXPECT_TRUE(heard.empty());
    clock.Advance(0.1);
    engine.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"onLoginSuccess:1|demo|tok"}));
    EXPECT_EQ(threads, (std::vector<std::thread::id>{std::this_thread::get_id()}));

    engine.SetApplicationPaused(true);
    AndroidBridge::SendMessage("MwsdkCallback", "onLogout", "");
    clock.Advance(0.1);
    engine.Step();
    EXPECT_EQ(heard.size(), 1u) << "a paused application hears nothing";
    engine.SetApplicationPaused(false);
    clock.Advance(0.1);
    engine.Step();
    EXPECT_EQ(heard.back(), "onLogout:");
    AndroidBridge::ResetForTests();
    host::Log::ResetForTests();
}

}  // namespace
