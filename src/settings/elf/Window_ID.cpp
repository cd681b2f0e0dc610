/*
 * Turns a numeric window id into its enum member's name by searching a fixed table that pairs the
 * two.
 */
#include "settings/elf/Window_ID.h"

#include <array>
#include <utility>

namespace {

using W = Window_ID;

// The table is kept by hand beside the enum, so a new member needs an entry here and a higher
// count. Too many entries for the count fail to compile; too few leave blank pairs at the end,
// which would give id 0 an empty name instead of none.
constexpr std::array<std::pair<W, std::string_view>, 49> kNames{{
    {W::RANK, "RANK"},
    {W::NOTICE, "NOTICE"},
    {W::ACTIVITYHALL, "ACTIVITYHALL"},
    {W::COMMERCE_YUANBAO, "COMMERCE_YUANBAO"},
    {W::SHOP_BANGGONG, "SHOP_BANGGONG"},
    {W::SHOP_ZHANGONG, "SHOP_ZHANGONG"},
    {W::SHOP_XIAYIZHI, "SHOP_XIAYIZHI"},
    {W::SHOP_MENPAI, "SHOP_MENPAI"},
    {W::SHOP_WUZHENGQIN, "SHOP_WUZHENGQIN"},
    {W::ROLE_QIANKUNLU, "ROLE_QIANKUNLU"},
    {W::SKILL, "SKILL"},
    {W::ROLE_BAITAN, "ROLE_BAITAN"},
    {W::ROLE_BAOSHI, "ROLE_BAOSHI"},
    {W::SKILL_WUQI, "SKILL_WUQI"},
    {W::SKILL_FANGJU, "SKILL_FANGJU"},
    {W::SKILL_SHIPING, "SKILL_SHIPING"},
    {W::SKILL_PENGREN, "SKILL_PENGREN"},
    {W::SKILL_YAOJI, "SKILL_YAOJI"},
    {W::SKILL_MINGKE, "SKILL_MINGKE"},
    {W::EQUIPMAKE, "EQUIPMAKE"},
    {W::TOVAN, "TOVAN"},
    {W::EQUIPMAKE_CHONGZHU, "EQUIPMAKE_CHONGZHU"},
    {W::ROLE_JINJIE, "ROLE_JINJIE"},
    {W::SKILL_LIUPAI, "SKILL_LIUPAI"},
    {W::SKILL_XIULIAN, "SKILL_XIULIAN"},
    {W::ROLE_JINGLIAN, "ROLE_JINGLIAN"},
    {W::TOVAN_SHENGJI, "TOVAN_SHENGJI"},
    {W::TOVAN_TUJIAN, "TOVAN_TUJIAN"},
    {W::TOVAN_XILIAN, "TOVAN_XILIAN"},
    {W::TOVAN_PEIYANG, "TOVAN_PEIYANG"},
    {W::TOVAN_SKILL, "TOVAN_SKILL"},
    {W::TOVAN_BUZHEN, "TOVAN_BUZHEN"},
    {W::TOVAN_JIADIAN, "TOVAN_JIADIAN"},
    {W::BANGHUI, "BANGHUI"},
    {W::ACTIVITY_ZHENYIN, "ACTIVITY_ZHENYIN"},
    {W::ACTIVITY_ZHANCHANG, "ACTIVITY_ZHANCHANG"},
    {W::ACTIVITY_YUANZHU, "ACTIVITY_YUANZHU"},
    {W::SHOUCHONG, "SHOUCHONG"},
    {W::COMMERCE_SHANGHUI, "COMMERCE_SHANGHUI"},
    {W::SHOP, "SHOP"},
    {W::COMMERCE_CHONGZHI, "COMMERCE_CHONGZHI"},
    {W::COMMERCE_YUEKA, "COMMERCE_YUEKA"},
    {W::CHENGZHANGJIJIN, "CHENGZHANGJIJIN"},
    {W::ROLE_QIANGHUA, "ROLE_QIANGHUA"},
    {W::ROLE, "ROLE"},
    {W::EQUIPMAKE_XILIAN, "EQUIPMAKE_XILIAN"},
    {W::GROWSTRONGER, "GROWSTRONGER"},
    {W::STOVE, "STOVE"},
    {W::CHAT, "CHAT"},
}};

}  // namespace

// Compares as integers, so any number may be passed: 20039 gives "SHOUCHONG", while 20022 matches
// no entry and gives nullopt. The returned view points at a string literal and stays valid for the
// whole run.
std::optional<std::string_view> WindowIdName(std::int32_t id) {
    for (const auto& [member, name] : kNames)
        if (static_cast<std::int32_t>(member) == id) return name;
    return std::nullopt;
}
