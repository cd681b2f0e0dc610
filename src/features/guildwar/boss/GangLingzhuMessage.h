#pragma once

class ByteArray;
class CommandManager;

namespace Message {

// The guild lord's messages: each reads its record and fills the guild lord model.
class GangLingzhuMessage {
public:
    static void RegisterDecoders(CommandManager& table);
    static void bossRecord(ByteArray& msg);   // 22070
    static void bossSelect(ByteArray& msg);   // 22071
    static void bossInspire(ByteArray& msg);  // 22073
    static void bossPreView(ByteArray& msg);  // 22074
    static void bossRank(ByteArray& msg);     // 22075
    static void bossResult(ByteArray& msg);   // 22076
    static void bossBox(ByteArray& msg);      // 22077
    static void killtime(ByteArray& msg);     // 22079
};

}  // namespace Message
