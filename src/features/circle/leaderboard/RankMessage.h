#pragma once

class ByteArray;
class CommandManager;
struct RankVO;

namespace Message {

// Reads the leaderboard answer (20600) and hands it to the leaderboard model.
class RankMessage {
public:
    static void RegisterDecoders(CommandManager& table);
    static void GetRankList(ByteArray& msg);
    static void OnRankList(const RankVO& answer);
};

}  // namespace Message
