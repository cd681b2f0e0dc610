#pragma once

class ByteArray;
class CommandManager;

namespace Message {

// Decoder of the boss challenge's messages: the fight reports, the auction entries and a bid's answer.
class FightBossMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    // 20215: per boss dungeon its boss's hit points and every guild's damage. A guild row without
    // a name is malformed: the dungeon being read is dropped, those before it stay.
    static void OnResponseGuildBossInfos(ByteArray& msg);
    // 8102: auction entries, new or changed.
    static void OnResponseServerAucMsg(ByteArray& msg);
    // 8103: a bid's answer; 1 is a success.
    static void OnResponseServerAucPay(ByteArray& msg);
};

}  // namespace Message
