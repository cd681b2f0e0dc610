#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// UTF-8 bytes after an int32 byte count (the questionnaire's answers; not the int16-counted text).
struct Int32Text {
    using Value = std::string;
    static constexpr std::size_t kMinBytes = 4;
    static Value Read(ByteArray& in);
    static void Write(ByteArray& out, const Value& value);
};

// 17205 kind 0 or 2: the seven-day days already taken and the seconds until the next can be taken.
struct SevenDayStateRecord {
#define SEVEN_DAY_STATE_FIELDS(FIELD)      \
    FIELD(std::string, reward, wire::Text) \
    FIELD(std::int32_t, time, wire::Int32)
    WIRE_FIELDS(SevenDayStateRecord, SEVEN_DAY_STATE_FIELDS)
#undef SEVEN_DAY_STATE_FIELDS
};

// 17205 kind 1: the days signed this week and today's day of the week, 1 Monday to 7 Sunday.
struct SignInStateRecord {
#define SIGN_IN_STATE_FIELDS(FIELD)             \
    FIELD(std::string, StateString, wire::Text) \
    FIELD(std::int32_t, Day, wire::Int32)
    WIRE_FIELDS(SignInStateRecord, SIGN_IN_STATE_FIELDS)
#undef SIGN_IN_STATE_FIELDS
};

// 17205: a kind, then the state of that kind; a kind other than 0, 1 or 2 carries nothing more.
struct CheckinRewardRecord {
    std::int32_t kind = 0;
    std::optional<SevenDayStateRecord> sevenDay;  // kind 0 or 2
    std::optional<SignInStateRecord> signIn;      // kind 1

    static bool IsSevenDay(std::int32_t kind) { return kind == 0 || kind == 2; }
    static CheckinRewardRecord Read(ByteArray& in);
    void Write(ByteArray& out) const;
};

// 17204: the ids of the level gifts already taken, comma-separated.
struct LevelGiftStateRecord {
#define LEVEL_GIFT_STATE_FIELDS(FIELD) FIELD(std::string, idState, wire::Text)
    WIRE_FIELDS(LevelGiftStateRecord, LEVEL_GIFT_STATE_FIELDS)
#undef LEVEL_GIFT_STATE_FIELDS
};

// 17207: days, yi, nongli, jieqi, stringList, award, BoolGet.
using SevenTexts = wire::Repeated<7, wire::Text>;
struct CheckinExtraRecord {
#define CHECKIN_EXTRA_FIELDS(FIELD) FIELD(std::vector<std::string>, texts, SevenTexts)
    WIRE_FIELDS(CheckinExtraRecord, CHECKIN_EXTRA_FIELDS)
#undef CHECKIN_EXTRA_FIELDS
};

// One entry of 25000: a missed reward, its find-back window's end (Unix seconds) and its two takes
// (0 open, 1 taken).
struct AwardFindEntry {
#define AWARD_FIND_ENTRY_FIELDS(FIELD)           \
    FIELD(std::int32_t, id, wire::Varint)        \
    FIELD(std::int32_t, temid, wire::Varint)     \
    FIELD(std::int64_t, time, wire::Int64)       \
    FIELD(std::int32_t, freeState, wire::Varint) \
    FIELD(std::int32_t, itemState, wire::Varint)
    WIRE_FIELDS(AwardFindEntry, AWARD_FIND_ENTRY_FIELDS)
#undef AWARD_FIND_ENTRY_FIELDS
};

// 25000: every find-back entry.
struct AwardFindListRecord {
#define AWARD_FIND_LIST_FIELDS(FIELD) \
    FIELD(std::vector<AwardFindEntry>, entries, wire::VarintList<AwardFindEntry>)
    WIRE_FIELDS(AwardFindListRecord, AWARD_FIND_LIST_FIELDS)
#undef AWARD_FIND_LIST_FIELDS
};

// 25001: one entry's take states after a take.
struct AwardFindGetRecord {
#define AWARD_FIND_GET_FIELDS(FIELD)             \
    FIELD(std::int32_t, id, wire::Varint)        \
    FIELD(std::int32_t, freeState, wire::Varint) \
    FIELD(std::int32_t, itemState, wire::Varint)
    WIRE_FIELDS(AwardFindGetRecord, AWARD_FIND_GET_FIELDS)
#undef AWARD_FIND_GET_FIELDS
};

// 26000: the questionnaire group to answer.
struct QuestionnaireGroupRecord {
#define QUESTIONNAIRE_GROUP_FIELDS(FIELD) FIELD(std::int32_t, groupId, wire::Varint)
    WIRE_FIELDS(QuestionnaireGroupRecord, QUESTIONNAIRE_GROUP_FIELDS)
#undef QUESTIONNAIRE_GROUP_FIELDS
};

// 29002 when offered: the seconds online and the 0-based thresholds already taken.
struct OnlineTimeRecord {
#define ONLINE_TIME_FIELDS(FIELD)          \
    FIELD(std::int64_t, time, wire::Int64) \
    FIELD(std::string, received, wire::Text)
    WIRE_FIELDS(OnlineTimeRecord, ONLINE_TIME_FIELDS)
#undef ONLINE_TIME_FIELDS
};

// 29002: whether the online award is offered (0 not: nothing follows), then its time.
struct OnlineAwardInfoRecord {
    std::uint8_t show = 0;
    std::optional<OnlineTimeRecord> online;  // show not 0

    static OnlineAwardInfoRecord Read(ByteArray& in);
    void Write(ByteArray& out) const;
};

// One threshold of 29003 and its reward (an item id and a count joined by "|").
struct OnlineRewardEntry {
#define ONLINE_REWARD_ENTRY_FIELDS(FIELD)        \
    FIELD(std::int32_t, threshold, wire::Varint) \
    FIELD(std::string, reward, wire::Text)
    WIRE_FIELDS(OnlineRewardEntry, ONLINE_REWARD_ENTRY_FIELDS)
#undef ONLINE_REWARD_ENTRY_FIELDS
};

// 29003: the online rewards by threshold.
struct OnlineRewardInfoRecord {
#define ONLINE_REWARD_INFO_FIELDS(FIELD) \
    FIELD(std::vector<OnlineRewardEntry>, rewards, wire::Int16List<OnlineRewardEntry>)
    WIRE_FIELDS(OnlineRewardInfoRecord, ONLINE_REWARD_INFO_FIELDS)
#undef ONLINE_REWARD_INFO_FIELDS
};

// 15200: the level fund (kind 1) or the treasure bowl (kind 2), bought (1) or not (0). Bought, the
// taken row ids follow, and for the bowl whether today's day is taken. A kind or a bought value
// other than those carries nothing more.
struct FoundInfoRecord {
    std::int32_t kind = 0;
    std::int32_t bought = 0;
    std::optional<std::string> taken;        // kind 1 or 2, bought 1
    std::optional<std::int32_t> takenToday;  // kind 2, bought 1

    static bool KnownKind(std::int32_t kind) { return kind == 1 || kind == 2; }
    static bool KnownBought(std::int32_t bought) { return bought == 0 || bought == 1; }
    static FoundInfoRecord Read(ByteArray& in);
    void Write(ByteArray& out) const;
};

// 15201: the fund row or bowl day taken, by MutualFundPo id.
struct FoundAwardGetRecord {
#define FOUND_AWARD_GET_FIELDS(FIELD) FIELD(std::int32_t, id, wire::Varint)
    WIRE_FIELDS(FoundAwardGetRecord, FOUND_AWARD_GET_FIELDS)
#undef FOUND_AWARD_GET_FIELDS
};

// 17205 asked: (1, 0) the sign-in state, (1, day) sign in; (2, 0) the seven-day state, (2, day)
// take that day.
struct CheckinRewardRequest {
#define CHECKIN_REWARD_REQUEST_FIELDS(FIELD) \
    FIELD(std::int32_t, kind, wire::Int32)   \
    FIELD(std::int32_t, value, wire::Int32)
    WIRE_FIELDS(CheckinRewardRequest, CHECKIN_REWARD_REQUEST_FIELDS)
#undef CHECKIN_REWARD_REQUEST_FIELDS
};

// One value as int32: 17204 (0 asks, a gift id takes), 29001 (a threshold's index), 15200 (1 the
// fund, 2 the bowl), 15201 (a MutualFundPo id).
struct WelfareValueRequest {
#define WELFARE_VALUE_REQUEST_FIELDS(FIELD) FIELD(std::int32_t, value, wire::Int32)
    WIRE_FIELDS(WelfareValueRequest, WELFARE_VALUE_REQUEST_FIELDS)
#undef WELFARE_VALUE_REQUEST_FIELDS
};

// 25001 asked: take a find-back entry, type 1 free, 2 with a token.
struct AwardFindGetRequest {
#define AWARD_FIND_GET_REQUEST_FIELDS(FIELD) \
    FIELD(std::int32_t, id, wire::Int32)     \
    FIELD(std::int32_t, type, wire::Int32)
    WIRE_FIELDS(AwardFindGetRequest, AWARD_FIND_GET_REQUEST_FIELDS)
#undef AWARD_FIND_GET_REQUEST_FIELDS
};

// One answer of 26001: the question's 1-based place in its group and the answer's bytes.
struct QuestionAnswerEntry {
#define QUESTION_ANSWER_ENTRY_FIELDS(FIELD)  \
    FIELD(std::int32_t, number, wire::Int32) \
    FIELD(std::string, text, Int32Text)
    WIRE_FIELDS(QuestionAnswerEntry, QUESTION_ANSWER_ENTRY_FIELDS)
#undef QUESTION_ANSWER_ENTRY_FIELDS
};

// 26001 asked: the group and its answers.
struct QuestionnaireCommitRequest {
#define QUESTIONNAIRE_COMMIT_REQUEST_FIELDS(FIELD) \
    FIELD(std::int32_t, groupId, wire::Int32)      \
    FIELD(std::vector<QuestionAnswerEntry>, answers, wire::Int32List<QuestionAnswerEntry>)
    WIRE_FIELDS(QuestionnaireCommitRequest, QUESTIONNAIRE_COMMIT_REQUEST_FIELDS)
#undef QUESTIONNAIRE_COMMIT_REQUEST_FIELDS
};

// The decoders of every welfare message. Each reads its message whole before it hands anything on,
// so a message cut short changes nothing; the model or tab proxy it feeds is looked up on the
// current facade, and without it the message is dropped.
class WelfareMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void Award(ByteArray& msg);                     // 17205
    static void CMD_LEVELGIFT_REWARD(ByteArray& msg);      // 17204
    static void CMD_CHECKIN_EXTRAMESSAGE(ByteArray& msg);  // 17207
    static void CMD_DAILY_SOLAR_REWARD(ByteArray& msg);    // 17208
    static void AnswerInfo(ByteArray& msg);                // 25000
    static void CMD_AWARDRETRIEVE_GET(ByteArray& msg);     // 25001
    static void questionNaire(ByteArray& msg);             // 26000
    static void CMD_QUESTIONNAIRE_COMMIT(ByteArray& msg);  // 26001
    static void CMD_ONLINE_AWARD_INFO(ByteArray& msg);     // 29002
    static void CMD_ONLINE_REWARD_INFI(ByteArray& msg);    // 29003
    static void CMD_FOUND_INFO(ByteArray& msg);            // 15200
    static void CMD_FOUND_AWARD_GET(ByteArray& msg);       // 15201

    static void OnAward(const CheckinRewardRecord& record);
    static void OnFoundInfo(const FoundInfoRecord& record);
    static void OnOnlineAwardInfo(const OnlineAwardInfoRecord& record);
};

}  // namespace Message
