#pragma once

// Hands start-up what it calls of the login subsystem: the analytics funnel, the channel's exit
// and the account logout; with an engine, also the reconnect's re-login sources. Called once by
// the executable (and by tests) before start-up runs.
void InstallStartupLogin();
