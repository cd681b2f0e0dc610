#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"

// The guild quiz messages on the wire.
namespace Message::guild_answer {

// 24103: the question now asked.
struct QuestionRecord {
#define GUILD_ANSWER_QUESTION_FIELDS(FIELD) FIELD(std::int32_t, id, wire::Varint)
    WIRE_FIELDS(QuestionRecord, GUILD_ANSWER_QUESTION_FIELDS)
#undef GUILD_ANSWER_QUESTION_FIELDS
};

// The best players of a revealed question: a text the client does not use, then the names.
struct BestPlayersRecord {
    using Names = wire::VarintList<wire::Text>;
#define GUILD_ANSWER_BEST_FIELDS(FIELD)    \
    FIELD(std::string, unused, wire::Text) \
    FIELD(std::vector<std::string>, names, Names)
    WIRE_FIELDS(BestPlayersRecord, GUILD_ANSWER_BEST_FIELDS)
#undef GUILD_ANSWER_BEST_FIELDS
};

// 24105: the member's own result.
struct ResultRecord {
#define GUILD_ANSWER_RESULT_FIELDS(FIELD)      \
    FIELD(std::int32_t, results, wire::Varint) \
    FIELD(std::int32_t, flag, wire::Varint)
    WIRE_FIELDS(ResultRecord, GUILD_ANSWER_RESULT_FIELDS)
#undef GUILD_ANSWER_RESULT_FIELDS
};

// 24106 up to its step's seconds; a revealing step goes on with the best players.
struct InfoRecord {
#define GUILD_ANSWER_INFO_FIELDS(FIELD)     \
    FIELD(std::int32_t, step, wire::Varint) \
    FIELD(std::int32_t, id, wire::Varint)   \
    FIELD(std::int32_t, sec, wire::Varint)
    WIRE_FIELDS(InfoRecord, GUILD_ANSWER_INFO_FIELDS)
#undef GUILD_ANSWER_INFO_FIELDS
};

}  // namespace Message::guild_answer
