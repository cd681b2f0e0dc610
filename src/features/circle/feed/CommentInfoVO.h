/*
 * Declares a comment record whose field list is expanded twice, into members and into the key
 * visitor, so a member's name must equal its JSON key.
 */
#pragma once

#include <cstdint>
#include <string>

#include "features/circle/feed/CircleRecordFields.h"

// One comment of a say; `toCommentId` is the comment it answers.
struct CommentInfoVO {
#define COMMENT_INFO_FIELDS(FIELD)   \
    FIELD(std::int32_t, id)          \
    FIELD(std::int32_t, saysId)      \
    FIELD(std::int32_t, serverId)    \
    FIELD(std::int64_t, roleId)      \
    FIELD(std::string, name)         \
    FIELD(std::int32_t, clan)        \
    FIELD(std::string, guildname)    \
    FIELD(std::string, comments)     \
    FIELD(std::int32_t, toCommentId) \
    FIELD(std::int32_t, time)        \
    FIELD(std::int32_t, state)
    // The list macro is expanded on this line, so its #undef can only follow it.
    CIRCLE_RECORD_FIELDS(CommentInfoVO, COMMENT_INFO_FIELDS)
#undef COMMENT_INFO_FIELDS
};
