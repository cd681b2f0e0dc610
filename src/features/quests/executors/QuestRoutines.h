#pragma once

#include "host/scene/Task.h"

// Runs a quest routine on the client-wide routine host, so that it goes on after the screen that
// started it has closed; before that host's first frame the engine holds it. Without either (no
// engine) the routine is dropped.
void StartQuestRoutine(host::Task task);
