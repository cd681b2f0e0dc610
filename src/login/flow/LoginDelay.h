#pragma once

#include <functional>

// Runs the action once after the given seconds of game time, on the main thread; an engine task,
// so it outlives the screen that asked for it. Does nothing without an engine.
void DelayToInvokeDo(double seconds, std::function<void()> action);
