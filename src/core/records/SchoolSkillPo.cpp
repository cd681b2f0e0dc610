/*
 * Turns the icon text of a genre skill into a sprite.
 */
#include "core/records/SchoolSkillPo.h"

#include <cstddef>
#include <string>

#include "base/sprite/SpriteLoader.h"

std::optional<host::Sprite> SchoolSkillPo::GetSkillIcon() const {
    // Only the first slash splits: "a/b/c" gives atlas "SpriteSheet/a" and sprite "b/c".
    const std::size_t slash = icon.find('/');
    const std::string atlas = slash == std::string::npos ? icon : icon.substr(0, slash);
    const std::string sprite = slash == std::string::npos ? std::string() : icon.substr(slash + 1);
    return SpriteLoader::LoadSprite("SpriteSheet/" + atlas, sprite);
}
