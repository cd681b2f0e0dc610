/*
 * Assigns leaderboard sprites by atlas and name, and positions a badge from a text's measured
 * width.
 */
#include "features/circle/leaderboard/RankSprites.h"

#include <glm/vec3.hpp>

#include "base/sprite/SpriteLoader.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"

namespace rank_sprites {

void Set(host::Image& image, const std::string& atlas, const std::string& name) {
    image.sprite = SpriteLoader::LoadSprite(atlas, name).value_or(host::Sprite{atlas, name});
}

void PlaceLeftOf(host::Image& badge, const host::Text& text) {
    const host::RectTransform* rect = badge.GetGameObject().GetComponent<host::RectTransform>();
    // A badge without a RectTransform counts as zero wide.
    const float badgeWidth = rect ? rect->Size().x : 0.0f;
    const glm::vec3 at = text.GetGameObject().GetTransform().LocalPosition();
    host::Transform& moved = badge.GetGameObject().GetTransform();
    const glm::vec3 was = moved.LocalPosition();
    // With the text at x 100 and 80 wide and a badge 20 wide, x becomes 100 - 40 - 10 = 50.
    moved.SetLocalPosition(glm::vec3(at.x - text.PreferredWidth() / 2 - badgeWidth / 2, was.y, was.z));
}

}  // namespace rank_sprites
