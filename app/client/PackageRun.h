#pragma once

struct ClientOptions;

// The client's main job: from the application package (--package) with the data folder (--data)
// through patching and start-up to the login road, at 30 frames a second until --run-seconds
// have passed (or until interrupted). Returns the process's exit code.
int RunPackage(const ClientOptions& options);
