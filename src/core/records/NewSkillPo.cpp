#include "core/records/NewSkillPo.h"

#include "base/sprite/SpriteLoader.h"
#include "core/records/NewClanType.h"

std::optional<host::Sprite> NewSkillPo::GetSkillIcon(int clan) const {
    return SpriteLoader::LoadSprite("SpriteSheet/" + NewClanType::getClanSkillIconPath(clan), icon);
}
