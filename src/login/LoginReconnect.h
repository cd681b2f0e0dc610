#pragma once

#include "session/reconnect/ClientReconnect.h"

// What the reconnect's re-login reads of the login road: the role id of the logged-in role and the
// process-wide login token.
ReconnectSources LoginReconnectSources();
