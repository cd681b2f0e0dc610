#pragma once

// A record of the circle service names each field once; the answer reader maps the JSON key of the
// same name onto it (feed/CircleRecordJson.h). FIELD(type, member) declares the member and its
// entry in EachField, which hands the visitor each key and member pointer in declaration order.
#define CIRCLE_FIELD_MEMBER(type, member) type member{};
#define CIRCLE_FIELD_VISIT(type, member) visit(#member, &Self::member);
#define CIRCLE_RECORD_FIELDS(Record, LIST) \
    LIST(CIRCLE_FIELD_MEMBER)              \
    template <class Visit>                 \
    static void EachField(Visit&& visit) { \
        using Self = Record;               \
        LIST(CIRCLE_FIELD_VISIT)           \
    }
