#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"

// The requests the mentorship model sends on its own, as they travel.
namespace Message {

// One entry of an expectation: its key (`TSSettingProgress`) and its text.
struct MentorExpectEntry {
#define MENTOR_EXPECT_ENTRY_FIELDS(FIELD) \
    FIELD(std::int32_t, key, wire::Byte)  \
    FIELD(std::string, value, wire::Text)
    WIRE_FIELDS(MentorExpectEntry, MENTOR_EXPECT_ENTRY_FIELDS)
#undef MENTOR_EXPECT_ENTRY_FIELDS
};

// 6400: the expectation of one side (`TSRelationType`): its entries, then the announcement.
struct MentorExpectRequest {
#define MENTOR_EXPECT_REQUEST_FIELDS(FIELD)                                            \
    FIELD(std::int32_t, side, wire::Byte)                                              \
    FIELD(std::vector<MentorExpectEntry>, entries, wire::Int16List<MentorExpectEntry>) \
    FIELD(std::string, announcement, wire::Text)
    WIRE_FIELDS(MentorExpectRequest, MENTOR_EXPECT_REQUEST_FIELDS)
#undef MENTOR_EXPECT_REQUEST_FIELDS
};

// 6401: the recommendations asked for: 1 students, 0 teachers.
struct MentorRecommendRequest {
#define MENTOR_RECOMMEND_REQUEST_FIELDS(FIELD) FIELD(std::int32_t, kind, wire::Int32)
    WIRE_FIELDS(MentorRecommendRequest, MENTOR_RECOMMEND_REQUEST_FIELDS)
#undef MENTOR_RECOMMEND_REQUEST_FIELDS
};

// 6010: the personal details of one role.
struct FriendZoneQueryOneRequest {
#define FRIEND_ZONE_QUERY_ONE_REQUEST_FIELDS(FIELD) FIELD(std::int64_t, roleId, wire::Int64)
    WIRE_FIELDS(FriendZoneQueryOneRequest, FRIEND_ZONE_QUERY_ONE_REQUEST_FIELDS)
#undef FRIEND_ZONE_QUERY_ONE_REQUEST_FIELDS
};

// 6403: the student's answer on the accept screen, 1 agreeing and 0 refusing.
struct MentorVoteRequest {
#define MENTOR_VOTE_REQUEST_FIELDS(FIELD) FIELD(std::int32_t, agree, wire::Byte)
    WIRE_FIELDS(MentorVoteRequest, MENTOR_VOTE_REQUEST_FIELDS)
#undef MENTOR_VOTE_REQUEST_FIELDS
};

// 6413, 6404, 6407 and 6406: the other party of the binding, the lesson, the graduation or the
// dissolving.
struct MentorRoleRequest {
#define MENTOR_ROLE_REQUEST_FIELDS(FIELD) FIELD(std::int64_t, roleId, wire::Int64)
    WIRE_FIELDS(MentorRoleRequest, MENTOR_ROLE_REQUEST_FIELDS)
#undef MENTOR_ROLE_REQUEST_FIELDS
};

// 6405: the answer to a lesson request, 1 accepting, and the role who asked.
struct MentorStudyAnswerRequest {
#define MENTOR_STUDY_ANSWER_REQUEST_FIELDS(FIELD) \
    FIELD(std::int32_t, accept, wire::Byte)       \
    FIELD(std::int64_t, roleId, wire::Int64)
    WIRE_FIELDS(MentorStudyAnswerRequest, MENTOR_STUDY_ANSWER_REQUEST_FIELDS)
#undef MENTOR_STUDY_ANSWER_REQUEST_FIELDS
};

// 6412: a lesson of a kind (`TSPowerType`) to the student.
struct MentorTeachRequest {
#define MENTOR_TEACH_REQUEST_FIELDS(FIELD) \
    FIELD(std::int32_t, kind, wire::Byte)  \
    FIELD(std::int64_t, roleId, wire::Int64)
    WIRE_FIELDS(MentorTeachRequest, MENTOR_TEACH_REQUEST_FIELDS)
#undef MENTOR_TEACH_REQUEST_FIELDS
};

}  // namespace Message
