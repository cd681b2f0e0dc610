#pragma once

#include <cstdint>

class ByteArray;
class CommandManager;

namespace Message {
struct TaoYuanSignupRecord;
struct TaoYuanGatherKeyRecord;
struct TaoYuanVoteRecord;
}  // namespace Message

// The arena, battlefield and peach-garden messages. Each reads its record and hands the fields to
// the battle model; the arena and battlefield ones do nothing while no model is registered. The
// peach-garden ones act by themselves: tips, the signup dialog and the team's signup vote.
class QOVActivityBattleMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void ArenaStart(ByteArray& msg);
    static void ArenaReady(ByteArray& msg);
    static void ArenaBeginMatch(ByteArray& msg);
    static void ArenaEndMatch(ByteArray& msg);
    static void ArenaInfo(ByteArray& msg);
    static void ArenaStatus(ByteArray& msg);
    static void ArenaMatchCancell(ByteArray& msg);
    static void ArenaKillInfo(ByteArray& msg);
    static void ArenaFinish(ByteArray& msg);
    static void ArenaBoxInfo(ByteArray& msg);
    static void ArenaOpenBox(ByteArray& msg);
    static void ResponsePvpFinish(ByteArray& msg);
    static void ArenaEvent(ByteArray& msg);

    static void MingGuangBeginMatch(ByteArray& msg);
    static void MingGuangEndMatch(ByteArray& msg);
    static void MingGuangReady(ByteArray& msg);
    static void MingGuangReadyCancell(ByteArray& msg);
    static void MingGuangMyScore(ByteArray& msg);
    static void MingGuangStart(ByteArray& msg);
    static void MingGuangStatus(ByteArray& msg);
    static void MingGuangCamp(ByteArray& msg);
    static void MingGuangTotalScoreInfo(ByteArray& msg);
    static void MingGuangInfoList(ByteArray& msg);
    static void MingGuangRankResult(ByteArray& msg);
    static void MingGuangEndResult(ByteArray& msg);
    static void MingGuangEndorse(ByteArray& msg);
    static void MingGuangContinueKillNumbroad(ByteArray& msg);
    static void MingGuangCampScorebroad(ByteArray& msg);
    static void MingGuangCapturebroad(ByteArray& msg);
    static void MingGuangTaskList(ByteArray& msg);
    static void MingGuangGetAward(ByteArray& msg);
    static void MingGuangAcceptList(ByteArray& msg);
    static void MingGuangAcceptOne(ByteArray& msg);
    static void MingGuangDropTask(ByteArray& msg);
    static void MingGuangGetCampListPos(ByteArray& msg);
    static void MingGuangRestartMatch(ByteArray& msg);

    static void taoYuanSignupAlert(ByteArray& msg);
    static void taoYuanSignup(ByteArray& msg);
    static void taoYuanAlert(ByteArray& msg);
    static void taoYuanCreature(ByteArray& msg);
    static void taoYuanStartTime(ByteArray& msg);
    static void taoYuanGatherKey(ByteArray& msg);
    static void taoYuanSignupTeamInquiry(ByteArray& msg);
    static void taoyuanSignupTeamVote(ByteArray& msg);

    static void OnSignup(const Message::TaoYuanSignupRecord& record);
    static void OnGatherKey(const Message::TaoYuanGatherKeyRecord& record);
    static void OnVote(const Message::TaoYuanVoteRecord& record);
    // The signup inquiry's answer: 17458 with 1 or 0.
    static void SendVote(std::int32_t agree);
    // The inquiry dialog's count-down, in seconds.
    static constexpr std::int32_t kInquirySeconds = 30;
};
