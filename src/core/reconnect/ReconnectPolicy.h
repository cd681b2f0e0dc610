#pragma once

#include <cstdint>
#include <functional>
#include <string>

// What the network manager does while the connection to the game server is down: a check about
// once a second, silent reconnects in the world, dialogs elsewhere, the re-login after a
// successful reconnect and the way back to login after thirty minutes.
//
// The policy keeps its own counters and reaches everything else through its environment, so
// that the network manager wires it to the real client and tests to a script.
class ReconnectPolicy {
public:
    // Seconds of wall-clock time without a connection after which the client goes back to login.
    static constexpr std::int64_t kBackToLoginSeconds = 1800;
    // Frame seconds at least between two automatic attempts.
    static constexpr double kAttemptSpacing = 4.0;
    // Automatic attempts in a row before the player is asked.
    static constexpr std::int32_t kAttemptsBeforeDialog = 5;

    struct Environment {
        // Seconds of the engine's frame clock.
        std::function<double()> frameNow;
        // Whole wall-clock seconds since 1970 (the network manager's ConvertDateTimeToLong).
        std::function<std::int64_t()> wallNow;
        // The moment the connection was lost (0 when none is recorded); the connection object
        // writes it when it closes and clears it when a connect succeeds.
        std::function<std::int64_t()> disconnectedTime;
        std::function<void(std::int64_t)> setDisconnectedTime;

        std::function<bool()> isPlayingCG;
        std::function<void()> skipStory;
        std::function<bool()> worldSceneLoaded;

        std::function<void(const std::string& name)> notify;
        // A dialog titled "提示" with one OK button and no close button, on the loading layer.
        std::function<void(const std::string& text, std::function<void()> onOk)> showDialog;
        std::function<void()> hideDialog;
        // The busy indicator without a text tip.
        std::function<void(const std::string& text)> showBusy;
        std::function<void()> hideBusy;

        // Connects again to the stored address and port.
        std::function<void()> connect;
        std::function<void(std::int32_t ping)> setPing;
        // The connection's two encoder counters back to 0.
        std::function<void()> resetEncoderCounters;
        // Request 1002 with the role id and the login token.
        std::function<void()> sendRelogin;

        // The switchable debug log and the host's log.
        std::function<void(const std::string&)> debugInfo;
        std::function<void(const std::string&)> debugError;
        std::function<void(const std::string&)> hostInfo;
    };

    explicit ReconnectPolicy(Environment environment);

    // The connection watch: runs the policy when the connection is down.
    void checkServerConnectStat(bool connected);
    // The policy for a lost connection; tips is the reason shown in the dialogs.
    void showReconnectTips(const std::string& tips);
    // One reconnect attempt.
    void OnClickConfirmReconnect();
    // The re-login steps after a reconnect succeeded; runs on the main thread before any message
    // of the new connection is dispatched.
    void OnReconnected();
    // The role-login reply's part: the re-login is answered.
    void resetReconnectCount() { reconnectCount = 0; }
    void clearReLogin() { isReLogin = false; }

    std::int32_t reconnectCount = 0;
    bool isReconnect = false;
    bool isReLogin = false;
    double reconnectDelayTime = 0;

private:
    Environment env_;
};
