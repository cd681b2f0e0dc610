/*
 * Drives AndroidBridge from prepared answers and messages. A script, given as a value or loaded
 * from tab-separated text, decides what a query returns and which messages a call sends back.
 * Those messages wait in the bridge until DeliverMessages hands them to the fixture's receiver,
 * and each DeliverMessages call counts as one frame. The bridge is used through static functions
 * and keeps its state between them, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/android/AndroidBridge.h"
#include "host/log/Log.h"

namespace {

using host::AndroidBridge;

// The receiver captures this and writes to heard. The reset sits in the destructor body because
// the body runs before the members are destroyed, so heard still exists at that point.
class AndroidScript : public ::testing::Test {
protected:
    AndroidScript() {
        AndroidBridge::ResetForTests();
        AndroidBridge::SetReceiver("Callback", [this](const std::string& method, const std::string& text) {
            heard.emplace_back(method, text);
        });
    }
    ~AndroidScript() override { AndroidBridge::ResetForTests(); }
    std::vector<std::pair<std::string, std::string>> heard;
};

TEST_F(AndroidScript, CallsKeepTheirArgumentTypes) {
    AndroidBridge::CallMethod("", "doPay", {std::string("order-1"), 600});
    const auto calls = AndroidBridge::CallsOf("doPay");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments, (std::vector<AndroidBridge::Argument>{std::string("order-1"), 600}));
    // The recorded argument is still an int; Text makes a string of it on request, and gives an
    // empty string for an index past the last argument.
    EXPECT_TRUE(std::holds_alternative<int>(calls[0].arguments[1]));
    EXPECT_EQ(calls[0].Text(1), "600");
    EXPECT_EQ(calls[0].Text(2), "");
}

TEST_F(AndroidScript, MessagesArriveOnTheirFrame) {
    // The last number is a delay in frames. With 0 the message goes out at the first delivery
    // after the call; with 2 it sits out two deliveries and goes out at the third.
    AndroidBridge::SetScript(
        "login", {{{"Callback", "onLoginSuccess", "1|abc|sig|ts", 2}, {"Callback", "onReady", "", 0}},
                  false,
                  std::nullopt});
    AndroidBridge::CallMethod("", "login");
    EXPECT_EQ(AndroidBridge::DeliverMessages(), 1u);  // the frame of the call: only the prompt one
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, "onReady");
    EXPECT_EQ(AndroidBridge::DeliverMessages(), 0u);
    // This message has no delay, so both are due at the third delivery. They arrive in the order
    // they were sent, not in the order they became due.
    AndroidBridge::SendMessage("Callback", "later", "");
    EXPECT_EQ(AndroidBridge::DeliverMessages(), 2u);  // the waiting one keeps its place before later ones
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[1], (std::pair<std::string, std::string>{"onLoginSuccess", "1|abc|sig|ts"}));
    EXPECT_EQ(heard[2].first, "later");
}

TEST_F(AndroidScript, AScriptFileSetsValuesFailuresAndMessages) {
    // Fields are separated by tabs: method, kind, then what that kind needs. Comment lines and
    // blank lines are skipped, and a line may end in a carriage return without it becoming part of
    // the message text.
    const std::string text =
        "# a comment\n"
        "getAndroidIMEI\tvalue\t8675309\n"
        "ObtainWifiInfo\tfail\n"
        "login\tmessage\t1\tCallback\tonLoginSuccess\t1|abc|s|t\r\n"
        "\n";
    std::string error;
    ASSERT_TRUE(AndroidBridge::LoadScript(text, &error)) << error;
    EXPECT_EQ(AndroidBridge::QueryString("getAndroidIMEI", ""), "8675309");
    // A scripted failure gives the caller's own fallback.
    EXPECT_EQ(AndroidBridge::QueryInt("ObtainWifiInfo", -200), -200);
    EXPECT_EQ(AndroidBridge::QueryString("login", "none"), "none");  // no value: a query fails
    AndroidBridge::CallMethod("", "login");
    AndroidBridge::DeliverMessages();
    EXPECT_TRUE(heard.empty());
    // The delay of 1 skips the first delivery, so both messages come with the second.
    AndroidBridge::DeliverMessages();
    ASSERT_EQ(heard.size(), 2u);  // the query and the call each sent one
    EXPECT_EQ(heard[0].second, "1|abc|s|t");
}

TEST_F(AndroidScript, ATableOfAnswersIsReadInTurnAndItsLastRowStays) {
    // Set by a test, and written as a script: successive value and fail lines of one method.
    AndroidBridge::SetAnswers("monitorBatteryLevel", {"80", "80", std::nullopt, "79"});
    std::string error;
    ASSERT_TRUE(
        AndroidBridge::LoadScript("ObtainWifiInfo\tvalue\t-60\n"
                                  "ObtainWifiInfo\tfail\n"
                                  "ObtainWifiInfo\tvalue\t-45\n"
                                  "getAndroidIMEI\tvalue\tfirst\n",
                                  &error))
        << error;
    struct Row {
        int battery;
        int rssi;
    };
    // Both methods are asked once per row. The battery's third answer is a failure, which gives
    // the fallback 0, and its fourth, 79, repeats once the table runs out. The signal runs -60,
    // failure (-200), -45, and then stays at -45.
    const Row rows[] = {{80, -60}, {80, -200}, {0, -45}, {79, -45}, {79, -45}};
    for (const Row& row : rows) {
        EXPECT_EQ(AndroidBridge::QueryInt("monitorBatteryLevel", 0), row.battery);
        EXPECT_EQ(AndroidBridge::QueryInt("ObtainWifiInfo", -200), row.rssi);
    }
    EXPECT_EQ(AndroidBridge::QueryString("getAndroidIMEI", ""), "first");
    EXPECT_EQ(AndroidBridge::QueryString("getAndroidIMEI", ""), "first") << "one value line is a plain value";
    // Queries are recorded as calls too, one for each row.
    EXPECT_EQ(AndroidBridge::CallsOf("monitorBatteryLevel").size(), 5u);
    // A new table starts from its first row.
    AndroidBridge::SetAnswers("monitorBatteryLevel", {"55"});
    EXPECT_EQ(AndroidBridge::QueryInt("monitorBatteryLevel", 0), 55);
}

TEST_F(AndroidScript, AMalformedScriptChangesNothing) {
    AndroidBridge::SetScript("getAndroidIMEI", {{}, false, "kept"});
    const std::vector<std::pair<std::string, std::string>> cases{
        {"getAndroidIMEI\tvalue\tnew\nlogin\tmessage\tx\tCallback\tonLogin\tt\n", "line 2"},
        {"login\n", "line 1"},
        {"login\tmessage\t-1\tCallback\tonLogin\tt\n", "line 1"},
        {"login\tmessage\t0\t\tonLogin\tt\n", "line 1"},
        {"login\tshout\tx\n", "line 1"},
        {"getAndroidIMEI\tvalue\ta\tb\n", "line 1"},
    };
    for (const auto& [text, where] : cases) {
        std::string error;
        EXPECT_FALSE(AndroidBridge::LoadScript(text, &error)) << text;
        // Searching backwards from position 0 can only match at the start, so the error must begin
        // with the line number.
        EXPECT_EQ(error.rfind(where, 0), 0u) << error;
    }
    EXPECT_EQ(AndroidBridge::QueryString("getAndroidIMEI", ""), "kept");
    std::string error;
    EXPECT_FALSE(AndroidBridge::LoadScriptFile("/nonexistent/bridge.txt", &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

}  // namespace
