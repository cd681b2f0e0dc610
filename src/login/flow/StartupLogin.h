#pragma once

// With an engine, gives the network manager the client's reconnect policy, whose re-login reads the
// login road's sources. Called once by the executable (and by tests) before start-up runs; the
// entries start-up calls of the login subsystem are filled when its classes are registered.
void InstallStartupLogin();
