#pragma once

#include "core/wire/ByteArray.h"

class CommandManager;

namespace Message {

// Reads the extra-award state of the guild activities into the guild model.
class GangActivityMessage {
public:
    static void RegisterDecoders(CommandManager& table);
    static void GetBonFireData(ByteArray& msg);  // 17213
};

}  // namespace Message
