#pragma once

#include <functional>

// Where start-up meets the login subsystem above it: the analytics funnel, the store channel's
// exit and the login road. The login subsystem installs them; until then a funnel event goes
// nowhere, no channel takes the exit and the login road is not started.
struct StartupSeams {
    static inline std::function<void(int)> addBuriedEventID;
    // True when a channel adapter exists and was asked to exit.
    static inline std::function<bool()> channelExit;
    // The account logout (when a player gives up a download needed to enter the game).
    static inline std::function<void()> userLogout;

    static void AddBuriedEventID(int id) {
        if (addBuriedEventID) addBuriedEventID(id);
    }
    static void ResetForTests() {
        addBuriedEventID = {};
        channelExit = {};
        userLogout = {};
    }
};

// The account proxy's start of the login road, as start-up calls it on the proxy it fetches.
class LoginEntry {
public:
    virtual ~LoginEntry() = default;
    virtual void UserShowLogin(bool isSdklogin) = 0;
};
