#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"
#include "features/sworn/mentorship/TeacherStudentRequests.h"

// The mentorship's server messages as they travel: what its decoders read and what the realm's
// mentorship desk writes.
namespace Message {

// One recommended partner of 6401.
struct MentorRecommendEntry {
#define MENTOR_RECOMMEND_ENTRY_FIELDS(FIELD)     \
    FIELD(std::int64_t, roleId, wire::Int64)     \
    FIELD(std::string, announcement, wire::Text) \
    FIELD(std::string, name, wire::Text)         \
    FIELD(std::int32_t, lv, wire::Varint)        \
    FIELD(std::int32_t, clan, wire::Varint)      \
    FIELD(std::int32_t, online, wire::Byte)      \
    FIELD(std::int32_t, distance, wire::Varint)
    WIRE_FIELDS(MentorRecommendEntry, MENTOR_RECOMMEND_ENTRY_FIELDS)
#undef MENTOR_RECOMMEND_ENTRY_FIELDS
};

// 6401: the recommendations of a list kind (0 teachers, any other students).
struct MentorRecommendAnswer {
#define MENTOR_RECOMMEND_ANSWER_FIELDS(FIELD) \
    FIELD(std::int32_t, kind, wire::Byte)     \
    FIELD(std::vector<MentorRecommendEntry>, entries, wire::Int16List<MentorRecommendEntry>)
    WIRE_FIELDS(MentorRecommendAnswer, MENTOR_RECOMMEND_ANSWER_FIELDS)
#undef MENTOR_RECOMMEND_ANSWER_FIELDS
};

// One task's progress in a relation of 6408.
struct MentorProgressEntry {
#define MENTOR_PROGRESS_ENTRY_FIELDS(FIELD) \
    FIELD(std::int32_t, type, wire::Byte)   \
    FIELD(std::int32_t, progress, wire::Varint)
    WIRE_FIELDS(MentorProgressEntry, MENTOR_PROGRESS_ENTRY_FIELDS)
#undef MENTOR_PROGRESS_ENTRY_FIELDS
};

// One relation of 6408: the other party, the player's side in it (1 teacher, 0 student), when it
// began, its progress and the other party's announcement.
struct MentorRelationEntry {
#define MENTOR_RELATION_ENTRY_FIELDS(FIELD)                                                 \
    FIELD(std::int64_t, other, wire::Int64)                                                 \
    FIELD(std::int32_t, side, wire::Byte)                                                   \
    FIELD(std::int32_t, createSec, wire::Int32)                                             \
    FIELD(std::vector<MentorProgressEntry>, progress, wire::Int16List<MentorProgressEntry>) \
    FIELD(std::string, announcement, wire::Text)
    WIRE_FIELDS(MentorRelationEntry, MENTOR_RELATION_ENTRY_FIELDS)
#undef MENTOR_RELATION_ENTRY_FIELDS
};

// 6408: the player's relations.
struct MentorShipAnswer {
#define MENTOR_SHIP_ANSWER_FIELDS(FIELD) \
    FIELD(std::vector<MentorRelationEntry>, relations, wire::Int16List<MentorRelationEntry>)
    WIRE_FIELDS(MentorShipAnswer, MENTOR_SHIP_ANSWER_FIELDS)
#undef MENTOR_SHIP_ANSWER_FIELDS
};

// 6409: the expectations the server holds (as a student, then as a teacher), the graduate
// counts by grade and the teaching points.
struct MentorConfigAnswer {
#define MENTOR_CONFIG_ANSWER_FIELDS(FIELD)                                               \
    FIELD(std::vector<MentorExpectEntry>, asStudent, wire::Int16List<MentorExpectEntry>) \
    FIELD(std::string, studentAnnouncement, wire::Text)                                  \
    FIELD(std::vector<MentorExpectEntry>, asTeacher, wire::Int16List<MentorExpectEntry>) \
    FIELD(std::string, teacherAnnouncement, wire::Text)                                  \
    FIELD(std::int32_t, unused, wire::Varint)                                            \
    FIELD(std::int32_t, graduate1, wire::Varint)                                         \
    FIELD(std::int32_t, graduate2, wire::Varint)                                         \
    FIELD(std::int32_t, graduate3, wire::Varint)                                         \
    FIELD(std::int32_t, studyPoint, wire::Varint)
    WIRE_FIELDS(MentorConfigAnswer, MENTOR_CONFIG_ANSWER_FIELDS)
#undef MENTOR_CONFIG_ANSWER_FIELDS
};

// 6403 and 6413: one byte (the student's answer, the binding's result).
struct MentorByteAnswer {
#define MENTOR_BYTE_ANSWER_FIELDS(FIELD) FIELD(std::int32_t, value, wire::Byte)
    WIRE_FIELDS(MentorByteAnswer, MENTOR_BYTE_ANSWER_FIELDS)
#undef MENTOR_BYTE_ANSWER_FIELDS
};

// 6404: the party who asks for a lesson.
struct MentorStudyAnswer {
#define MENTOR_STUDY_ANSWER_FIELDS(FIELD) FIELD(std::int64_t, sender, wire::Int64)
    WIRE_FIELDS(MentorStudyAnswer, MENTOR_STUDY_ANSWER_FIELDS)
#undef MENTOR_STUDY_ANSWER_FIELDS
};

// 6405: whether a lesson was accepted, and a role the client does not read.
struct MentorStudyConfirmAnswer {
#define MENTOR_STUDY_CONFIRM_ANSWER_FIELDS(FIELD) \
    FIELD(std::int32_t, accepted, wire::Byte)     \
    FIELD(std::int64_t, roleId, wire::Int64)
    WIRE_FIELDS(MentorStudyConfirmAnswer, MENTOR_STUDY_CONFIRM_ANSWER_FIELDS)
#undef MENTOR_STUDY_CONFIRM_ANSWER_FIELDS
};

// 6412: the teaching points left.
struct MentorTeachAnswer {
#define MENTOR_TEACH_ANSWER_FIELDS(FIELD) FIELD(std::int32_t, points, wire::Varint)
    WIRE_FIELDS(MentorTeachAnswer, MENTOR_TEACH_ANSWER_FIELDS)
#undef MENTOR_TEACH_ANSWER_FIELDS
};

}  // namespace Message
