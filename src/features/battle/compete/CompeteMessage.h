#pragma once

class ByteArray;
class CommandManager;

// The ring duel's server messages, 19651 to 19657; each reads its record and hands it to the proxy.
class CompeteMessage {
public:
    static void RegisterDecoders(CommandManager& table);
    static void CMD_CHALLENGE_SET(ByteArray& msg);
    static void CMD_CHALLENGE_INVITE(ByteArray& msg);
    static void CMD_CHALLENGE_ACCEPT(ByteArray& msg);
    static void CMD_CHALLENGE_RESULT(ByteArray& msg);
    static void CMD_CHALLENGE_STATUS(ByteArray& msg);
    static void CMD_CHALLENGE_CLEARINVITE(ByteArray& msg);
};
