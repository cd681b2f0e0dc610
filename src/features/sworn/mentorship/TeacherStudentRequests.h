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

}  // namespace Message
