#pragma once

class ByteArray;
class CommandManager;

namespace Message {

// The guild task messages: each reads its record and hands it to the task model.
class GangTaskMessage {
public:
    static void RegisterDecoders(CommandManager& table);
    static void GetGangTaskList(ByteArray& msg);     // 22050
    static void GetGangTask(ByteArray& msg);         // 22051
    static void GetGangTaskSuccess(ByteArray& msg);  // 22052
    static void GetMemberTaskInfo(ByteArray& msg);   // 22055
};

}  // namespace Message
