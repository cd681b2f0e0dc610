#pragma once

#include <span>

#include "core/net/CommandManager.h"

// Every decoder class built so far, one registration function each, in the order the command
// table takes them.
std::span<const CommandManager::Registration> AllDecoders();
