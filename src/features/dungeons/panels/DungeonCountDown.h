#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "host/scene/Object.h"
#include "host/scene/Task.h"

namespace host {
class Text;
}

// The one-second count-down of the dungeon panels: the text shows N, then N - 1 a second later,
// down to 1; a second after 1 the end action runs once (at once when N is below 1, showing
// nothing). Started on the panel's view, it stops when the view goes. `said` names the panel in
// the lines the player's log shows; empty says nothing.
host::Task DungeonCountDown(host::Handle<host::Text> text, std::int32_t seconds, std::function<void()> end,
                            std::string said);
