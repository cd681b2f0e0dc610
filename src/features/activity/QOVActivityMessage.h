#pragma once

#include <cstdint>

class ByteArray;
class CommandManager;

namespace Message {

struct LevelRewardsRecord;

// The activity hall's messages: the activities opened, closed and counted, the live points and
// their boxes, an activity scene's result, the level rewards taken and the world bosses. Each
// reads its message whole before it hands anything on.
class QOVActivityMessage {
public:
    // The dungeon an activity scene's result is shown as.
    static constexpr std::int32_t kActivityResultDungeon = 60001;

    static void RegisterDecoders(CommandManager& table);

    static void RecvPlayerLivePoint(ByteArray& msg);
    static void RecvActivityOpen(ByteArray& msg);
    static void RecvActivityNumber(ByteArray& msg);
    static void updateLevelRewards(ByteArray& msg);
    static void RecvActivityClose(ByteArray& msg);
    static void activityFinish(ByteArray& msg);
    static void SendGetBox(ByteArray& msg);
    static void RecvBoxInfo(ByteArray& msg);
    static void RecvPlayerLiveBoxGet(ByteArray& msg);
    static void BoxGetResult(ByteArray& msg);
    static void ResponseBossInfo(ByteArray& msg);
    static void ResponseBossHPInfo(ByteArray& msg);
    static void ResponseBossBoxInfo(ByteArray& msg);
    static void BoxError(ByteArray& msg);
    static void bossReflush(ByteArray& msg);
    static void OnResponseWorldBossNianOpenState(ByteArray& msg);

    static void OnLevelRewards(const LevelRewardsRecord& record);
    // The open and close messages' effects, also for the realm-free tests.
    static void OnActivityOpenState(std::int32_t id, bool open);
    // The tip of 19453; empty for none.
    static const char* BoxErrorTip(std::int32_t kind, std::int32_t reason);
};

}  // namespace Message
