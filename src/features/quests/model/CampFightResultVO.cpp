/*
 * Turns one kill report into what the banner draws on its left and right side. The player's camp,
 * clan and gender come from RoleInfoProxy at the time of the call, the other role's clan and
 * gender from the report. PlayerKilled() swaps the sides, so that the killer stands on the left in
 * both the camp rings and the heads.
 */
#include "features/quests/model/CampFightResultVO.h"

#include "base/text/LocalizationText.h"
#include "role/RoleInfoProxy.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

namespace {

const RoleBaseInfoVO* Role() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? &role->roleBaseInfo() : nullptr;
}

// The format with {0} and {1} put in one pass, so that a name holding "{1}" stays as it is.
std::string Replace(const std::string& format, const std::string& first, const std::string& second) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // Near the end compare works on the shorter rest, so an unfinished "{0" is copied as plain
        // text.
        if (format.compare(i, 3, "{0}") == 0 || format.compare(i, 3, "{1}") == 0) {
            out += format[i + 1] == '0' ? first : second;
            // Skips two characters here and the third by the loop's own step.
            i += 2;
        } else {
            out += format[i];
        }
    }
    return out;
}

}  // namespace

std::int32_t CampFightResultVO::GetSelfCamp() {
    const RoleBaseInfoVO* role = Role();
    return role ? role->camp : 0;
}

// A player without a camp (0) gets camp 1 as the other side.
std::int32_t CampFightResultVO::GetOtherCamp() { return GetSelfCamp() == 1 ? 2 : 1; }

std::int32_t CampFightResultVO::GetSelfCareer() {
    const RoleBaseInfoVO* role = Role();
    return role ? role->clan : 0;
}

CampFightResultVO::Sprite CampFightResultVO::GetLeftCamp() const {
    return KitLite::GetCampRing(PlayerKilled() ? GetOtherCamp() : GetSelfCamp());
}

CampFightResultVO::Sprite CampFightResultVO::GetRightCamp() const {
    return KitLite::GetCampRing(PlayerKilled() ? GetSelfCamp() : GetOtherCamp());
}

CampFightResultVO::Sprite CampFightResultVO::GetLeftHead() const {
    const RoleBaseInfoVO* role = Role();
    return PlayerKilled() ? KitLite::GetHeadImgage(m_Clan, m_Gender)
                          : KitLite::GetHeadImgage(GetSelfCareer(), role ? role->gender : 0);
}

CampFightResultVO::Sprite CampFightResultVO::GetRightHead() const {
    const RoleBaseInfoVO* role = Role();
    return PlayerKilled() ? KitLite::GetHeadImgage(GetSelfCareer(), role ? role->gender : 0)
                          : KitLite::GetHeadImgage(m_Clan, m_Gender);
}

std::string CampFightResultVO::ToString() const {
    // The name is escaped before it goes in, since escaping the finished text would also hit the
    // size tags.
    const std::string name = StringUtil::EscapeRichText(m_Name);
    if (PlayerKilled())
        return Replace("<size=22>{0}\n</size><size=20>{1}</size>", name,
                       LocalizationText::GetText("MainCamp_jbln"));
    return Replace("<size=20>{0}\n</size><size=22>{1}</size>",
                   LocalizationText::GetText(m_Type == 1 ? "MainCamp_jb" : "MainCamp_zg"), name);
}
