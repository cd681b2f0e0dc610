#pragma once

#include "core/wire/ByteArray.h"

class CommandManager;

namespace Message {

// Reads the island chambers' unlock messages into the chambers model; each is read whole first,
// so a message cut short changes nothing.
class TovanDaoMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void OnResponseSendUnLockinfo(ByteArray& msg);  // 19530
    static void OnResponseUnLock(ByteArray& msg);          // 19531
    static void OnResponseCanLock(ByteArray& msg);         // 19532
};

}  // namespace Message
