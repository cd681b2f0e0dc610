#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The window ids an assistant answer, a chat link, a quest or a guide opens a feature window by.
// 20022 and 20045 have no member.
enum class Window_ID : std::int32_t {
    RANK = 20001,
    NOTICE = 20002,
    ACTIVITYHALL = 20003,
    COMMERCE_YUANBAO = 20004,
    SHOP_BANGGONG = 20005,
    SHOP_ZHANGONG = 20006,
    SHOP_XIAYIZHI = 20007,
    SHOP_MENPAI = 20008,
    SHOP_WUZHENGQIN = 20009,
    ROLE_QIANKUNLU = 20010,
    SKILL = 20011,
    ROLE_BAITAN = 20012,
    ROLE_BAOSHI = 20013,
    SKILL_WUQI = 20014,
    SKILL_FANGJU = 20015,
    SKILL_SHIPING = 20016,
    SKILL_PENGREN = 20017,
    SKILL_YAOJI = 20018,
    SKILL_MINGKE = 20019,
    EQUIPMAKE = 20020,
    TOVAN = 20021,
    EQUIPMAKE_CHONGZHU = 20023,
    ROLE_JINJIE = 20024,
    SKILL_LIUPAI = 20025,
    SKILL_XIULIAN = 20026,
    ROLE_JINGLIAN = 20027,
    TOVAN_SHENGJI = 20028,
    TOVAN_TUJIAN = 20029,
    TOVAN_XILIAN = 20030,
    TOVAN_PEIYANG = 20031,
    TOVAN_SKILL = 20032,
    TOVAN_BUZHEN = 20033,
    TOVAN_JIADIAN = 20034,
    BANGHUI = 20035,
    ACTIVITY_ZHENYIN = 20036,
    ACTIVITY_ZHANCHANG = 20037,
    ACTIVITY_YUANZHU = 20038,
    SHOUCHONG = 20039,
    COMMERCE_SHANGHUI = 20040,
    SHOP = 20041,
    COMMERCE_CHONGZHI = 20042,
    COMMERCE_YUEKA = 20043,
    CHENGZHANGJIJIN = 20044,
    ROLE_QIANGHUA = 20046,
    ROLE = 20047,
    EQUIPMAKE_XILIAN = 20048,
    GROWSTRONGER = 20049,
    STOVE = 20050,
    CHAT = 20051,
};

// The member's name of an id ("SHOUCHONG"); none for an id without a member.
std::optional<std::string_view> WindowIdName(std::int32_t id);
