#pragma once

#include "session/reconnect/ClientReconnect.h"

// What the reconnect reads of the world and the login road: whether a world scene is loaded, and
// for the re-login the role id of the logged-in role and the process-wide login token. No
// cutscene is ever reported playing.
ReconnectSources LoginReconnectSources();
