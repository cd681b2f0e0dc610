/*
 * Turns a clan number into its name, animator id, jump data, skill-icon atlas and gender, and
 * loads the local player's clan sprites. The lookups keep no state; they choose between literals,
 * localised text and MMOSetting tables. Numbers outside 1 to 6 are not treated alike: some lookups
 * fall back to a default, the name and the icon path come back empty, and the combined effect list
 * throws.
 */
#include "core/records/NewClanType.h"

#include <stdexcept>

#include "base/sprite/SpriteLoader.h"
#include "base/text/LocalizationText.h"
#include "core/constants/MMOSetting.h"
#include "core/facts/SharedFactsSeams.h"

std::optional<std::string> NewClanType::GetClanName(int clanId) {
    if (clanId < 1 || clanId > 6) return std::nullopt;
    return LocalizationText::GetText("Clan" + std::to_string(clanId));
}

// Clan 1 has no case of its own and takes the default, so 0 or 9 gives 160001 as well.
int NewClanType::GetClanAnimatorId(int clanId) {
    switch (clanId) {
        case 2:
            return 160007;
        case 3:
            return 160006;
        case 4:
            return 160002;
        case 5:
            return 160003;
        case 6:
            return 160005;
        default:
            return 160001;
    }
}

const std::array<float, 4>& NewClanType::GetClanJumpEndTime(int clanId) {
    switch (clanId) {
        case 1:
            return MMOSetting::ROLE_JUMP_ENDTIME_XS;
        case 3:
            return MMOSetting::ROLE_JUMP_ENDTIME_QC;
        case 5:
            return MMOSetting::ROLE_JUMP_ENDTIME_EM;
        case 6:
            return MMOSetting::ROLE_JUMP_ENDTIME_WD;
        default:
            return MMOSetting::ROLE_JUMP_ENDTIME_SL;
    }
}

// Picks the same suffix for each clan as GetClanJumpEndTime, so moving a clan to another set means
// changing both switches.
const std::array<int, 4>& NewClanType::GetClanJumpEffect(int clanId) {
    switch (clanId) {
        case 1:
            return MMOSetting::ROLE_JUMP_EFFECT_XS;
        case 3:
            return MMOSetting::ROLE_JUMP_EFFECT_QC;
        case 5:
            return MMOSetting::ROLE_JUMP_EFFECT_EM;
        case 6:
            return MMOSetting::ROLE_JUMP_EFFECT_WD;
        default:
            return MMOSetting::ROLE_JUMP_EFFECT_SL;
    }
}

std::vector<int> NewClanType::getJumpEffectListByClanId(int clanId) {
    // GetClanJumpEffect accepts any number, but the index below does not: clan 0 would give -1,
    // which becomes a huge size_t.
    if (clanId < 1 || clanId > 6)
        throw std::out_of_range("no jump effects for clan " + std::to_string(clanId));
    const auto& stages = GetClanJumpEffect(clanId);
    std::vector<int> list(stages.begin(), stages.end());
    // Clan 1 reads entry 0 and clan 6 entry 5, so the three arrays below are ordered by clan
    // number.
    const auto index = static_cast<std::size_t>(clanId - 1);
    list.push_back(MMOSetting::ROLE_JUMP_EFFECT_TRAIL[index]);
    list.push_back(MMOSetting::ROLE_JUMP3_EFFECT_FOLLOW[index]);
    list.push_back(MMOSetting::ROLE_JUMP4_EFFECT_FOLLOW[index]);
    return list;
}

// Gives the bare atlas name; NewSkillPo::GetSkillIcon puts the "SpriteSheet/" folder in front of
// it.
std::string NewClanType::getClanSkillIconPath(int clan) {
    switch (clan) {
        case 1:
            return "skill_icon_xueshan";
        case 2:
            return "skill_icon_tangemen";
        case 3:
            return "skill_icon_qingcheng";
        case 4:
            return "skill_icon_shaolin";
        case 5:
            return "skill_icon_emei";
        case 6:
            return "skill_icon_wudu";
        default:
            return {};
    }
}

int GenderType::getDenderByClan(int clan) { return clan == 2 || clan == 5 || clan == 6 ? FEMALE : MALE; }

namespace {

// One atlas per clan holds its bust and its name.
std::optional<host::Sprite> CurRoleSprite(const std::string& prefix, const std::string& suffix) {
    const std::optional<std::int32_t> clan = SharedFactsSeams::PlayerClan();
    if (!clan) return std::nullopt;
    const std::string number = std::to_string(*clan);
    // For clan 4 the atlas is "SpriteSheet/role_bust_4", and the two callers ask it for
    // "role_bust_4" and "role_4_name".
    return SpriteLoader::LoadSprite("SpriteSheet/role_bust_" + number, prefix + number + suffix);
}

}  // namespace

std::optional<host::Sprite> NewClanType::GetCurRoleBust() { return CurRoleSprite("role_bust_", ""); }

std::optional<host::Sprite> NewClanType::GetCurRoleCareerNameIcon() {
    return CurRoleSprite("role_", "_name");
}
