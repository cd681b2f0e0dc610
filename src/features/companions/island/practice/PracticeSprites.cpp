/*
 * Thin helpers over the sprite loader and the effect player. A failed sprite lookup or an absent
 * player makes the call do nothing, so callers need not test for either beforehand.
 */
#include "features/companions/island/practice/PracticeSprites.h"

#include <glm/vec3.hpp>

#include "base/sprite/SpriteLoader.h"
#include "camera/EffectController.h"
#include "host/widgets/Graphic.h"

namespace practice_art {

void SetSprite(host::Image& image, const std::string& name, const char* atlas) {
    if (std::optional<host::Sprite> sprite = SpriteLoader::LoadSprite(atlas, name)) image.sprite = *sprite;
}

void PlayEffect(const char* folder, const std::string& name, host::GameObject& parent) {
    if (EffectController* player = EffectController::instance())
        player->playEffect(folder, name, &parent, glm::vec3(0), false, 1);
}

}  // namespace practice_art
