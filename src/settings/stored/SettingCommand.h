#pragma once

#include "host/mvc/Command.h"

// The command of "REQUEST_KEY_ROLEREMOTING_SYSTEMOPTIONS". The settings are the device's own and
// nothing about them is asked of the server, so it runs the framework's empty command.
class SettingCommand : public host::Command {
public:
    static constexpr const char* NAME = "SettingCommand";
};
