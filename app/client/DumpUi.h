#pragma once

struct ClientOptions;

// The headless run of the screens alone (no server): the screen layers and the preview kit on the
// wall clock, built-in resources from "fixtures/ui" under the working folder when it exists, frames
// at 30 a second for --run-seconds (one second by default), then the dump. Returns the exit code.
int RunDumpUi(const ClientOptions& options);
