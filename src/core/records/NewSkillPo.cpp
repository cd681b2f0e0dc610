/*
 * Loads skill sprites: the icon comes from an atlas chosen by clan, the default frame and
 * background from fixed names.
 */
#include "core/records/NewSkillPo.h"

#include "base/sprite/SpriteLoader.h"
#include "core/records/NewClanType.h"

// Clan 4, for example, looks up icon in "SpriteSheet/skill_icon_shaolin".
std::optional<host::Sprite> NewSkillPo::GetSkillIcon(int clan) const {
    return SpriteLoader::LoadSprite("SpriteSheet/" + NewClanType::getClanSkillIconPath(clan), icon);
}

std::optional<host::Sprite> NewSkillPo::GetDefaultQualityBgSprite() {
    return SpriteLoader::LoadSprite("SpriteSheet/common_ui", "quality_bg_1");
}

std::optional<host::Sprite> NewSkillPo::GetDefaultQualityIconSprite() {
    return SpriteLoader::LoadSprite("SpriteSheet/common_ui", "quality_icon_1");
}
