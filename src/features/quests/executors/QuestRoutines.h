#pragma once

#include <optional>

#include "host/scene/Task.h"

// Runs a quest routine on the client-wide routine host, so that it goes on after the screen that
// started it has closed; before that host's first frame the engine holds it. Without either (no
// engine) the routine is dropped and the answer is none.
std::optional<host::Coroutine> StartQuestRoutine(host::Task task);
// Stops a routine StartQuestRoutine started; one that already ended is left alone.
void StopQuestRoutine(host::Coroutine routine);
