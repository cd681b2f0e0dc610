#pragma once

#include "host/mvc/Command.h"

// The assistant's command. Every request of the assistant goes out from its proxy, and no
// notification is bound to it, so it runs the framework's empty command.
class ElfCommand : public host::Command {
public:
    static constexpr const char* NAME = "ElfCommand";
};
