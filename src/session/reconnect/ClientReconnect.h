#pragma once

#include <cstdint>
#include <string>

#include "core/seam/Seam.h"

class NetMgr;

// What the reconnect policy reads of the world, the cutscenes and the logged-in role, at the moment
// it asks. Each reader may be empty: then no world scene is loaded, no cutscene plays, and the
// re-login carries role id 0 and an empty token.
struct ReconnectSeams : SeamOwner<ReconnectSeams> {
    Seam<bool()> worldSceneLoaded{this, "worldSceneLoaded", Provider::World};
    Seam<std::int64_t()> roleId{this, "roleId", Provider::Login};
    Seam<std::string()> loginToken{this, "loginToken", Provider::Login};
};

// Gives the network manager the client's reconnect policy: dialogs and the busy indicator on the
// loading layer, the facade's notifications, the story skip on the message bus and the re-login
// request 1002, reading ReconnectSeams.
void InstallClientReconnect(NetMgr& net);
