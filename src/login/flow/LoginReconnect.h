#pragma once

// Fills what the reconnect's re-login reads of the login road (ReconnectSources): the role id of
// the logged-in role and the process-wide login token.
void FillReconnectSources();
