#pragma once

#include "core/seam/Seam.h"

namespace host {
class GameObject;
}

// Where start-up meets the subsystems above it: the analytics funnel, the store channel's exit and
// the login road (the login subsystem installs them; until then a funnel event goes nowhere, no
// channel takes the exit and the login road is not started), and what the newbie title effect
// asks of the dungeons and the effect player.
struct StartupSeams : SeamOwner<StartupSeams> {
    Seam<void(int)> addBuriedEventID{this, "addBuriedEventID", Provider::Login};
    // True when a channel adapter exists and was asked to exit.
    Seam<bool()> channelExit{this, "channelExit", Provider::Login};
    // The account logout (when a player gives up a download needed to enter the game).
    Seam<void()> userLogout{this, "userLogout", Provider::Login};
    // Whether the player is in the newbie dungeon; absent: never, so the title effect stays hidden.
    Seam<bool()> isInNewBieDungeon{this, "isInNewBieDungeon", Provider::Dungeons};
    // Plays an effect through the client-wide effect player; absent: the effect is shown unplayed.
    Seam<void(host::GameObject& effect, bool isClearEffect, float speed)> playEffect{this, "playEffect",
                                                                                     Provider::Camera};

    static void AddBuriedEventID(int id) { Instance().addBuriedEventID(id); }
};

// The account proxy's start of the login road, as start-up calls it on the proxy it fetches.
class LoginEntry {
public:
    virtual ~LoginEntry() = default;
    virtual void UserShowLogin(bool isSdklogin) = 0;
};
