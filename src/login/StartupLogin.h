#pragma once

// Hands start-up what it calls of the login subsystem: the analytics funnel and the channel's
// exit. Called once by the executable (and by tests) before start-up runs.
void InstallStartupLogin();
