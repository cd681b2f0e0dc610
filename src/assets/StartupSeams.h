#pragma once

#include "core/seam/Seam.h"

// Where start-up meets the login subsystem above it: the analytics funnel, the store channel's
// exit and the login road. The login subsystem installs them; until then a funnel event goes
// nowhere, no channel takes the exit and the login road is not started.
struct StartupSeams : SeamOwner<StartupSeams> {
    Seam<void(int)> addBuriedEventID{this, "addBuriedEventID", Provider::Login};
    // True when a channel adapter exists and was asked to exit.
    Seam<bool()> channelExit{this, "channelExit", Provider::Login};
    // The account logout (when a player gives up a download needed to enter the game).
    Seam<void()> userLogout{this, "userLogout", Provider::Login};

    static void AddBuriedEventID(int id) {
        if (Instance().addBuriedEventID) Instance().addBuriedEventID(id);
    }
};

// The account proxy's start of the login road, as start-up calls it on the proxy it fetches.
class LoginEntry {
public:
    virtual ~LoginEntry() = default;
    virtual void UserShowLogin(bool isSdklogin) = 0;
};
