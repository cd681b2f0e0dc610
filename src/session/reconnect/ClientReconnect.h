#pragma once

#include <cstdint>
#include <functional>
#include <string>

class NetMgr;

// What the reconnect policy reads of the world, the cutscenes and the logged-in role. Each reader
// may be left empty: then no world scene is loaded, no cutscene plays, and the re-login carries
// role id 0 and an empty token.
struct ReconnectSources {
    std::function<bool()> worldSceneLoaded;
    std::function<bool()> isPlayingCG;
    std::function<std::int64_t()> roleId;
    std::function<std::string()> loginToken;
};

// Gives the network manager the client's reconnect policy: dialogs and the busy indicator on the
// loading layer, the facade's notifications, the story skip on the message bus and the re-login
// request 1002.
void InstallClientReconnect(NetMgr& net, ReconnectSources sources = {});
