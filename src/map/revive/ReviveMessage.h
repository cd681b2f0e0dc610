#pragma once

class ByteArray;
class CommandManager;

// The revive's server messages: the counts (1104) and the result (1106).
class ReviveMessage {
public:
    static void RegisterDecoders(CommandManager& table);
    static void ReceiveReviveInfo(ByteArray& msg);
    static void ReceiveResult(ByteArray& msg);
};
