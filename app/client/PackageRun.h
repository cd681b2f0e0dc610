#pragma once

struct ClientOptions;

// The client's main job: from the application package (--package) with the data folder (--data)
// through patching and start-up to the login road, at 30 frames a second until --run-seconds
// have passed (or until interrupted). Returns the process's exit code: 0 for a run that ended by
// its time, an interrupt or a quit; 1 for a broken package, start-up that stopped, a failed
// script step or a run that ended before its script; 2 for a usage error.
int RunPackage(const ClientOptions& options);
