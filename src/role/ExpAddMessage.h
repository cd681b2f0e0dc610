#pragma once

#include <cstdint>

class ByteArray;
class CommandManager;

namespace Message {

// 19525: the server's open day, its level and the experience rate of that level.
struct ServerLevelRecord {
    std::int16_t days = 0;
    std::int16_t lv = 0;
    std::uint8_t addRate = 0;

    static ServerLevelRecord Read(ByteArray& msg);
};

// 19526: how much of an experience gain came from the server level and from double experience.
struct ExpAddTipRecord {
    std::int32_t total = 0;
    std::int32_t serverLvAddValue = 0;
    std::int32_t doubleAddValue = 0;

    static ExpAddTipRecord Read(ByteArray& msg);
};

// Decoders of the server's age and level, which drive the server-level experience buff.
class ExpAddMessage {
public:
    // The server's open day; 0 until the first 17508 or 19525, kept across logouts.
    static inline std::int32_t ServerDays = 0;

    static void RegisterDecoders(CommandManager& table);

    // 17508.
    static void ResponseOpenDay(ByteArray& msg);
    // 19525: Read, then OnAddReduceServerLv.
    static void ReceiveAddReduceServerLv(ByteArray& msg);
    static void OnAddReduceServerLv(const ServerLevelRecord& record);
    // 19526: Read, then OnAddReduceTip.
    static void ReceiveAddReduceTip(ByteArray& msg);
    static void OnAddReduceTip(const ExpAddTipRecord& record);

    static void ResetForTests() { ServerDays = 0; }
};

}  // namespace Message
