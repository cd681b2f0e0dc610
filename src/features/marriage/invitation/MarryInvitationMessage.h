#pragma once

#include "core/wire/ByteArray.h"

class CommandManager;

namespace Message {

// Reads the wedding invitation and its withdrawal into the invitation model.
class MarryInvitationMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void ReceiveMarryInvition(ByteArray& msg);       // 23103
    static void ReceiveCloseMarryInvition(ByteArray& msg);  // 6115
};

}  // namespace Message
