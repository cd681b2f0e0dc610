/*
 * Drives ReconnectPolicy through a scripted set of callbacks, with no socket, real clock or user
 * interface. A test sets the client's clocks and flags, runs a check or a click, then compares the
 * journal with the exact calls expected, in order. Values the policy stores through callbacks, the
 * ping and the moment of disconnection, land in plain fields and are checked separately. Cases run
 * from a healthy connection, through login fallback and spaced retries, to the relogin after a
 * successful reconnect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/reconnect/ReconnectPolicy.h"

namespace {

// The client around the policy, as a script: a frame clock, a wall clock, and a journal of what
// the player would see and what goes to the server.
struct ScriptedClient {
    double frame = 0;
    std::int64_t wall = 1'700'000'000;
    // Seconds on the wall clock, with 0 standing for no disconnection noted; the policy both reads
    // and writes it through the environment.
    std::int64_t disconnected = 0;
    bool world = false;
    bool cutscene = false;
    std::int32_t ping = 0;
    std::vector<std::string> journal;
    // Holds the OK handler of the latest dialog, so a test can press the button when it chooses.
    // It is empty until a dialog has been shown, and calling it then would throw
    // std::bad_function_call.
    std::function<void()> dialogOk;

    // The callbacks capture this, so the client must stay in place and outlive the policy. Each
    // test that builds a policy declares the client first, which makes it the last to be
    // destroyed.
    ReconnectPolicy::Environment Environment() {
        ReconnectPolicy::Environment env;
        env.frameNow = [this] { return frame; };
        env.wallNow = [this] { return wall; };
        env.disconnectedTime = [this] { return disconnected; };
        env.setDisconnectedTime = [this](std::int64_t t) { disconnected = t; };
        env.isPlayingCG = [this] { return cutscene; };
        env.skipStory = [this] { journal.push_back("bus STORY_SKIP"); };
        env.worldSceneLoaded = [this] { return world; };
        env.notify = [this](const std::string& name) { journal.push_back("notify " + name); };
        env.showDialog = [this](const std::string& text, std::function<void()> onOk) {
            journal.push_back("dialog " + text);
            dialogOk = std::move(onOk);
        };
        env.hideDialog = [this] { journal.push_back("hide dialog"); };
        env.showBusy = [this](const std::string& text) { journal.push_back("busy " + text); };
        env.hideBusy = [this] { journal.push_back("hide busy"); };
        env.connect = [this] { journal.push_back("connect"); };
        env.setPing = [this](std::int32_t p) { ping = p; };
        env.resetEncoderCounters = [this] { journal.push_back("encoder counters 0"); };
        env.sendRelogin = [this] { journal.push_back("send 1002"); };
        // Log texts are dropped instead of journalled, so the exact journal comparisons do not
        // depend on log wording.
        env.debugInfo = [](const std::string&) {};
        env.debugError = [](const std::string&) {};
        env.hostInfo = [](const std::string&) {};
        return env;
    }

    // Hands over the journal and leaves it empty, so the next comparison sees only what happened
    // since this call.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

using Journal = std::vector<std::string>;

TEST(ReconnectPolicyTest, ConnectedCheckDoesNothing) {
    ScriptedClient client;
    ReconnectPolicy policy(client.Environment());
    policy.checkServerConnectStat(true);
    EXPECT_TRUE(client.journal.empty());
    EXPECT_EQ(client.ping, 0);
    EXPECT_EQ(client.disconnected, 0);
}

// With the world not loaded there is no reconnect attempt: the dialog's OK leads to the login
// screen and the count stays 0. The running cutscene must be skipped before anything else is
// announced.
TEST(ReconnectPolicyTest, OutsideTheWorldEveryCheckLeadsBackToLogin) {
    ScriptedClient client;
    ReconnectPolicy policy(client.Environment());
    client.cutscene = true;
    policy.checkServerConnectStat(false);
    EXPECT_EQ(client.Take(),
              (Journal{"bus STORY_SKIP", "notify CLEAR_ALL_TASKS",
                       "dialog 您的网络断开连接，点击确定回到登录界面！", "hide busy", "notify DISCONNECT"}));
    EXPECT_EQ(client.ping, 9999);
    EXPECT_EQ(client.disconnected, client.wall);
    client.dialogOk();
    EXPECT_EQ(client.Take(), (Journal{"notify MAIN_SCENE_BACK_TO_LOGIN"}));
    EXPECT_EQ(policy.reconnectCount, 0);
}

TEST(ReconnectPolicyTest, InTheWorldFiveSpacedAttemptsThenTheRetryDialog) {
    ScriptedClient client;
    client.world = true;
    ReconnectPolicy policy(client.Environment());
    int attempts = 0;
    // Far enough back that the first attempt passes the spacing assertion below.
    double lastAttempt = -100;
    // A check a second; an attempt only when more than 4 s have passed since the last one.
    for (int second = 5; second <= 40 && attempts < 5; ++second) {
        client.frame = second;
        policy.checkServerConnectStat(false);
        Journal got = client.Take();
        EXPECT_EQ(got.front(), "notify CLEAR_ALL_TASKS");
        EXPECT_EQ(got.back(), "notify DISCONNECT");
        EXPECT_EQ(client.ping, 9999);
        // A check that is still inside the spacing gives just the two notifications that frame
        // every check; anything longer contains an attempt. Frames are whole seconds here and the
        // gap must exceed 4, so attempts are at least 5 s apart, and 40 s leaves room for five.
        if (got.size() > 2) {
            ++attempts;
            EXPECT_GT(client.frame - lastAttempt, 4.0);
            lastAttempt = client.frame;
            EXPECT_EQ(got, (Journal{"notify CLEAR_ALL_TASKS", "connect",
                                    "busy 网络正在重连 重连次数：" + std::to_string(attempts), "hide dialog",
                                    "notify DISCONNECT"}));
        }
    }
    EXPECT_EQ(attempts, 5);
    EXPECT_TRUE(policy.isReconnect);

    // Ten more seconds put the spacing out of play, so it is the five used attempts that bring up
    // the dialog.
    client.frame += 10;
    policy.checkServerConnectStat(false);
    EXPECT_EQ(client.Take(), (Journal{"notify CLEAR_ALL_TASKS", "dialog 您的网络断开连接，点击确定重新连接！",
                                      "hide busy", "notify DISCONNECT"}));
    // OK starts a new series at once.
    client.dialogOk();
    EXPECT_EQ(client.Take(), (Journal{"connect", "busy 网络正在重连 重连次数：1"}));
    EXPECT_EQ(policy.reconnectCount, 1);
}

// The limit is exclusive: 1800 s down still reconnects, 1801 s gives up and goes to login without
// a dialog or the closing DISCONNECT notification.
TEST(ReconnectPolicyTest, ThirtyMinutesDownGoesBackToLogin) {
    ScriptedClient client;
    client.world = true;
    ReconnectPolicy policy(client.Environment());
    client.disconnected = client.wall - 1800;
    policy.checkServerConnectStat(false);  // exactly 1800 s: still a reconnect
    EXPECT_EQ(client.Take().front(), "notify CLEAR_ALL_TASKS");
    client.wall += 1;
    policy.checkServerConnectStat(false);
    EXPECT_EQ(client.Take(), (Journal{"notify MAIN_SCENE_BACK_TO_LOGIN"}));
    EXPECT_EQ(client.ping, 9999);
    EXPECT_EQ(client.disconnected, client.wall - 1801);  // a check never moves the moment
}

TEST(ReconnectPolicyTest, SuccessfulReconnectResetsThenSendsTheRelogin) {
    ScriptedClient client;
    client.world = true;
    ReconnectPolicy policy(client.Environment());
    policy.OnClickConfirmReconnect();
    // Discards the entries of the click itself, leaving only those of OnReconnected to compare.
    client.Take();
    policy.OnReconnected();
    // The order matters: counters and proxy data are reset before the relogin goes out, so the
    // relogin is the first message of the fresh state.
    EXPECT_EQ(client.Take(),
              (Journal{"encoder counters 0", "notify RESET_PROXYDATA_BY_RECONNECT", "send 1002"}));
    EXPECT_FALSE(policy.isReconnect);
    EXPECT_TRUE(policy.isReLogin);
    policy.clearReLogin();
    policy.resetReconnectCount();
    EXPECT_FALSE(policy.isReLogin);
    EXPECT_EQ(policy.reconnectCount, 0);
}

// One empty callback is enough for the constructor to refuse the environment, so the gap shows at
// construction and not in the middle of a reconnect.
TEST(ReconnectPolicyTest, MissingEnvironmentIsAProgrammingError) {
    ScriptedClient client;
    auto env = client.Environment();
    env.sendRelogin = nullptr;
    EXPECT_THROW(ReconnectPolicy{env}, std::invalid_argument);
}

}  // namespace
