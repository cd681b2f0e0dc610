/*
 * Shared drawing helpers for gem cells, where a null widget is skipped so that cells lacking a
 * part can use them.
 */
#include "features/enhance/gems/GemCellLook.h"

#include "core/records/NewItemPo.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "util/kit/KitLite.h"

namespace GemCellLook {

// Without a row the widgets keep their former look. If a sprite lookup gives nothing, a sprite is
// named by atlas and image instead.
void Gem(const NewItemPo* row, host::Image* quality, host::Image* icon, host::Text* name) {
    if (!row) return;
    if (quality) {
        if (auto sprite = row->GetQualityIconSprite())
            quality->sprite = *sprite;
        else
            quality->sprite = host::Sprite{"SpriteSheet/common_ui", row->GetQualityIconImgName()};
    }
    if (icon) {
        if (auto sprite = row->GetItemIcon())
            icon->sprite = *sprite;
        else
            icon->sprite = host::Sprite{"SpriteSheet/icon", row->icon};
    }
    if (name) name->text = KitLite::GetItemName(row, nullptr);
}

// Both prefixes must open a colour tag, since the closing one is added here.
std::string Coloured(std::int64_t value, bool isShort) {
    return std::string(isShort ? kShort : kEnough) + std::to_string(value) + "</color>";
}

void Show(host::Image* image, bool shown) {
    if (image) image->GetGameObject().SetActive(shown);
}
void Show(host::Text* text, bool shown) {
    if (text) text->GetGameObject().SetActive(shown);
}

}  // namespace GemCellLook
