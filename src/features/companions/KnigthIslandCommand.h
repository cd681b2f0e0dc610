#pragma once

#include "host/mvc/Command.h"

// The command of the knight-island notifications. It has no execute of its own, so those
// notifications run the framework's empty command.
class KnigthIslandCommand : public host::Command {
public:
    static constexpr const char* NAME = "KnigthIslandCommand";
};
