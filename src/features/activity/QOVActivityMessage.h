#pragma once

class ByteArray;
class CommandManager;

namespace Message {

struct LevelRewardsRecord;

// The activity hall's messages; of them only the taken level rewards (17202) so far.
class QOVActivityMessage {
public:
    static void RegisterDecoders(CommandManager& table);
    static void updateLevelRewards(ByteArray& msg);
    static void OnLevelRewards(const LevelRewardsRecord& record);
};

}  // namespace Message
