/*
 * Exercises the bridge between the game and Android in both directions, with the Android side
 * played by scripted answers. Calls and queries go out at once and are answered by a function
 * registered under the method's name; a query that fails is logged and gives back the caller's
 * fallback. Messages coming in are queued from whatever thread sends them and reach their receiver
 * only when DeliverMessages runs. Answers, receivers, recorded calls and the queue are static, as
 * is the log, so they have to be reset around each test.
 */
#include "host/android/AndroidBridge.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "host/log/Log.h"

namespace {

using host::AndroidBridge;

struct Logged {
    std::string message;
    host::LogType type;
};

// Collects each log line during a test, because failures in the bridge show up there and not as
// exceptions.
class AndroidBridgeTest : public ::testing::Test {
protected:
    AndroidBridgeTest() {
        AndroidBridge::ResetForTests();
        host::Log::ResetForTests();
        // Subscribed after the reset, so the list starts with this test's own lines. The callback
        // captures this and must not outlive the fixture.
        host::Log::Subscribe([this](const std::string& message, const std::string&, host::LogType type) {
            logged.push_back({message, type});
        });
    }
    ~AndroidBridgeTest() override {
        AndroidBridge::ResetForTests();
        host::Log::ResetForTests();
    }
    int Errors() const {
        int count = 0;
        for (const Logged& line : logged) count += line.type == host::LogType::Error;
        return count;
    }
    std::vector<Logged> logged;
};

TEST_F(AndroidBridgeTest, CallsAreRecordedAndAnsweredByTheScriptedSide) {
    std::vector<std::string> seen;
    // Answers are found by method name alone, and the answer sees the arguments exactly as they
    // were passed.
    AndroidBridge::SetAnswer("login", [&](const std::vector<std::string>& arguments) {
        seen = arguments;
        return std::string();
    });
    AndroidBridge::CallMethod("", "login", {"a", "b"});
    AndroidBridge::CallMethod("UpdateGame", "restart");
    // The order of the calls is kept, and a call made without arguments is recorded with an empty
    // list.
    const std::vector<AndroidBridge::Call> expected{{"", "login", {"a", "b"}}, {"UpdateGame", "restart", {}}};
    EXPECT_EQ(AndroidBridge::Calls(), expected);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Errors(), 0) << "a call without an answer is only recorded";
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(logged.back().message, "android: UpdateGame.restart");
}

TEST_F(AndroidBridgeTest, AFailedQueryIsLoggedAndAnsweredWithTheFallback) {
    AndroidBridge::SetAnswer("monitorBatteryLevel", [](const auto&) { return std::string("87"); });
    AndroidBridge::SetAnswer("ObtainWifiInfo",
                             [](const auto&) -> std::string { throw std::runtime_error("no wifi"); });
    AndroidBridge::SetAnswer("getAndroidIMEI", [](const auto&) { return std::string("8675309"); });
    // Starts with digits but is not a number as a whole, so it must fail and not be read as 12.
    AndroidBridge::SetAnswer("level", [](const auto&) { return std::string("12abc"); });
    // Too large for a 32-bit int; the query has to fail and not return a cut-off value.
    AndroidBridge::SetAnswer("big", [](const auto&) { return std::string("99999999999"); });
    AndroidBridge::SetAnswer("flag", [](const auto&) { return std::string("true"); });
    AndroidBridge::SetAnswer("zero", [](const auto&) { return std::string("0"); });
    AndroidBridge::SetAnswer("maybe", [](const auto&) { return std::string("yes"); });
    // An int is no std::exception, so a handler for that type alone would let it escape from the
    // query.
    AndroidBridge::SetAnswer("odd", [](const auto&) -> std::string { throw 42; });

    struct IntCase {
        const char* method;
        int fallback;
        int expected;
        bool failed;
    };
    // Most fallbacks differ from 0, which shows that the caller's value comes back. For
    // missingMethod both are 0, so only the logged error tells the failure from a real answer.
    const IntCase ints[] = {
        {"monitorBatteryLevel", 0, 87, false},
        {"ObtainWifiInfo", -200, -200, true},
        {"missingMethod", 0, 0, true},
        {"level", -1, -1, true},
        {"big", 7, 7, true},
        {"odd", 3, 3, true},
    };
    for (const IntCase& c : ints) {
        // The log keeps growing over the loop, so each case compares the count before and after
        // its own query.
        const int before = Errors();
        EXPECT_EQ(AndroidBridge::QueryInt(c.method, c.fallback), c.expected) << c.method;
        EXPECT_EQ(Errors() - before, c.failed ? 1 : 0) << c.method;
    }
    EXPECT_EQ(AndroidBridge::QueryString("getAndroidIMEI", ""), "8675309");
    EXPECT_EQ(AndroidBridge::QueryString("getAndroidIMEI2", "none"), "none");
    EXPECT_TRUE(AndroidBridge::QueryBool("flag", false));
    // The fallback is the opposite of what is expected, so the result must come from the answer
    // "0". For "maybe" the two agree, and the log line below proves that "yes" was refused.
    EXPECT_FALSE(AndroidBridge::QueryBool("zero", true));
    EXPECT_TRUE(AndroidBridge::QueryBool("maybe", true));
    EXPECT_NE(logged.back().message.find("activity.maybe failed"), std::string::npos)
        << logged.back().message;

    AndroidBridge::ClearAnswer("monitorBatteryLevel");
    // The fallback 5, and not the earlier 87, shows that the answer is really gone and nothing was
    // remembered.
    EXPECT_EQ(AndroidBridge::QueryInt("monitorBatteryLevel", 5), 5);
    bool foundNoSuchMethod = false;
    for (const Logged& line : logged)
        foundNoSuchMethod |= line.message == "android: activity.monitorBatteryLevel failed: no such method";
    EXPECT_TRUE(foundNoSuchMethod);
}

TEST_F(AndroidBridgeTest, MessagesWaitForTheMainThreadAndArriveInOrderAsObjectMethodText) {
    std::vector<std::string> heard;
    std::thread::id thread;
    AndroidBridge::SetReceiver("SDKCallback", [&](const std::string& method, const std::string& text) {
        heard.push_back(method + "(" + text + ")");
        // Notes which thread runs the receiver, to compare with the test's own thread below.
        thread = std::this_thread::get_id();
    });
    std::thread android([] {
        AndroidBridge::SendMessage("SDKCallback", "onLoginSuccess", "uid|name|token");
        AndroidBridge::SendMessage("SDKCallback", "onLogout", "");
    });
    // Joining first ensures both messages are queued, and leaves no other thread running while the
    // results are read.
    android.join();
    EXPECT_TRUE(heard.empty()) << "nothing arrives before the main thread asks";
    EXPECT_EQ(AndroidBridge::PendingMessages(), 2u);
    EXPECT_EQ(AndroidBridge::DeliverMessages(), 2u);
    EXPECT_EQ(heard, (std::vector<std::string>{"onLoginSuccess(uid|name|token)", "onLogout()"}));
    EXPECT_EQ(thread, std::this_thread::get_id());
    EXPECT_EQ(AndroidBridge::PendingMessages(), 0u);
}

TEST_F(AndroidBridgeTest, AMessageNobodyReceivesOrThatFailsIsLoggedAndTheRestStillArrive) {
    std::vector<std::string> heard;
    AndroidBridge::SetReceiver("Handler", [&](const std::string& method, const std::string& text) {
        if (method == "boom") throw std::runtime_error("bad text");
        heard.push_back(method + ":" + text);
        // One sent while delivering waits for the next delivery.
        if (method == "first") AndroidBridge::SendMessage("Handler", "later", "3");
    });
    AndroidBridge::SendMessage("Nobody", "onInitFailed", "x");
    AndroidBridge::SendMessage("Handler", "boom", "1");
    AndroidBridge::SendMessage("Handler", "first", "2");
    // Three messages were waiting but only "first" counts: one had no receiver and one receiver
    // threw. Neither stops those behind it.
    EXPECT_EQ(AndroidBridge::DeliverMessages(), 1u);
    EXPECT_EQ(heard, (std::vector<std::string>{"first:2"}));
    EXPECT_EQ(Errors(), 1);
    bool dropped = false;
    for (const Logged& line : logged)
        dropped |= line.message == "android: no receiver Nobody for onInitFailed; dropped";
    EXPECT_TRUE(dropped);
    // Picks up "later", which was sent during the previous delivery.
    EXPECT_EQ(AndroidBridge::DeliverMessages(), 1u);
    EXPECT_EQ(heard.back(), "later:3");

    AndroidBridge::RemoveReceiver("Handler");
    AndroidBridge::SendMessage("Handler", "gone", "");
    // A removed receiver is treated like one that never existed: the message is not delivered and
    // what was heard stays at two entries.
    EXPECT_EQ(AndroidBridge::DeliverMessages(), 0u);
    EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
