#pragma once

#include <cstdint>
#include <string>

#include "features/circle/feed/CircleRecordFields.h"

// A role's album: the photo keys joined by ",", the slot of the cover photo and the service's own
// per-slot counts and likes text, kept as they come. The keys arrive under "addrs".
struct PhotoInfo {
    std::int64_t roleId = 0;
    std::string serverId;
    std::string photoAddr;
    std::int32_t avator = 0;
    std::int32_t number1 = 0;
    std::int32_t number2 = 0;
    std::int32_t number3 = 0;
    std::int32_t number4 = 0;
    std::int32_t number5 = 0;
    std::string zan;

    template <class Visit>
    static void EachField(Visit&& visit) {
        visit("roleId", &PhotoInfo::roleId);
        visit("serverId", &PhotoInfo::serverId);
        visit("addrs", &PhotoInfo::photoAddr);
        visit("avator", &PhotoInfo::avator);
        visit("number1", &PhotoInfo::number1);
        visit("number2", &PhotoInfo::number2);
        visit("number3", &PhotoInfo::number3);
        visit("number4", &PhotoInfo::number4);
        visit("number5", &PhotoInfo::number5);
        visit("zan", &PhotoInfo::zan);
    }
};

// A player who liked an album.
struct PhotoZanInfoVO {
#define PHOTO_ZAN_INFO_FIELDS(FIELD) \
    FIELD(std::int64_t, roleId)      \
    FIELD(std::int32_t, serverId)    \
    FIELD(std::string, name)         \
    FIELD(std::int32_t, level)       \
    FIELD(std::int32_t, clan)        \
    FIELD(std::string, avator)
    CIRCLE_RECORD_FIELDS(PhotoZanInfoVO, PHOTO_ZAN_INFO_FIELDS)
#undef PHOTO_ZAN_INFO_FIELDS
};

// A head picture of a role; nothing asks for it yet.
struct HeadIconVO {
    std::int64_t RoleId = 0;
    std::string HeadIconUrl;
    std::int32_t RoleLevel = 0;
    std::int32_t RoleClan = 0;
};
