#pragma once

// Fills what the reconnect's re-login reads of the login road (ReconnectSeams): the role id of
// the logged-in role and the process-wide login token.
void FillReconnectSeams();
