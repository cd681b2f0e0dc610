#pragma once

#include "settings/unlocks/SystemOpenRecords.h"

class ByteArray;
class CommandManager;

namespace Message {

// The server's three messages of the unlock state: every open system (20500), the systems it
// closed (20502) and one system opened during play (20501).
class SystemOpenMessage {
public:
    static void RegisterDecoders(CommandManager& table);
    static void updateSystemOpenList(ByteArray& msg);
    static void closeSystemOpenList(ByteArray& msg);
    static void updateSystemOpen(ByteArray& msg);

    static void OnSystemOpenList(const SystemIdListRecord& record);
    static void OnCloseSystemOpenList(const SystemIdListRecord& record);
    static void OnSystemOpen(const SystemOpenRecord& record);
};

}  // namespace Message
