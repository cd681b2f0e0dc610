/*
 * Fills one reusable gem cell and answers its button. Binding finds the digit images and wires the
 * click once; each update then stores the bag record and redraws the cell from it, and a click
 * hands the stored item id to whatever callback the owner has set. The count drawing is static and
 * works on the widgets passed in, so it does not depend on a cell's state.
 */
#include "features/enhance/gems/GemSet.h"

#include <string>

#include "base/sprite/SpriteLoader.h"
#include "core/records/NewItemPo.h"
#include "features/enhance/gems/GemAttribute.h"
#include "host/scene/GameObject.h"
#include "role/RoleAttributeType.h"
#include "ui/screen/ScreenFor.h"
#include "util/kit/KitLite.h"

void GemSet::OnBound() {
    // The digit images are an array, so they are declared here by name, Count1 to Count3, and not
    // in Widgets(); the loops below need them set.
    for (std::size_t d = 0; d < Digits.size(); ++d)
        Digits[d] = &DeclareWidget<host::Image>("Count" + std::to_string(d + 1));
    // Only the button takes the pointer: the cell's art lies over it.
    for (host::Graphic* art : {static_cast<host::Graphic*>(GemQuality), static_cast<host::Graphic*>(GemIcon),
                               static_cast<host::Graphic*>(GemLevel), static_cast<host::Graphic*>(GemInfo),
                               static_cast<host::Graphic*>(ButtonText), static_cast<host::Graphic*>(Count)})
        art->raycastTarget = false;
    for (host::Image* digit : Digits) digit->raycastTarget = false;
    // The id is read from the record at the click, not at binding, so a reused cell reports the
    // gem it shows now. Without a callback the click does nothing.
    BindButton(Button, host::Handle<GemSet>(this), [](GemSet& cell) {
        if (cell.onClick) cell.onClick(cell.record.itemId);
    });
}

void GemSet::DrawCount(std::array<host::Image*, 3>& digits, host::Text& text, std::int32_t count,
                       std::int32_t smallestDrawn) {
    // Everything is hidden first, so a drop from 120 to 7 leaves no old tens or hundreds on show.
    for (host::Image* digit : digits)
        if (digit) digit->GetGameObject().SetActive(false);
    text.GetGameObject().SetActive(false);
    if (count < smallestDrawn || count > 999) {
        text.text = std::to_string(count);
        text.GetGameObject().SetActive(true);
        return;
    }
    const int used = count >= 100 ? 3 : count >= 10 ? 2 : 1;
    // Digits come out units first, matching the image order: 305 gives 5, 0, 3.
    std::int32_t rest = count;
    for (int d = 0; d < used; ++d) {
        host::Image* digit = digits[static_cast<std::size_t>(d)];
        if (digit) {
            digit->sprite = SpriteLoader::LoadSprite("SpriteSheet/icon", std::to_string(rest % 10))
                                .value_or(host::Sprite{});
            digit->GetGameObject().SetActive(true);
        }
        // Divides even when the image is missing, so the remaining digits keep their places.
        rest /= 10;
    }
}

void GemSet::UpdateGem(const NewItemPo& gem, const GemBagRecord& bag, int selectedIndex) {
    // Must come first: the widget pointers used below are null until the cell is bound.
    Bind();
    record = bag;
    GemQuality->sprite = gem.GetQualityIconSprite().value_or(host::Sprite{});
    GemIcon->sprite = SpriteLoader::LoadSprite("SpriteSheet/icon", gem.icon).value_or(host::Sprite{});
    GemLevel->text = KitLite::GetItemName(&gem, nullptr);
    // With 1 as the smallest drawn count, a count of 0 appears as plain text.
    DrawCount(Digits, *Count, bag.count, 1);
    // selectedIndex counts from 0, the slot from 1. A gem with no attribute there is shown with id
    // 0 and "+0".
    const auto attribute = GemAttributeInSlot(gem, selectedIndex + 1);
    const int id = attribute ? attribute->id : 0;
    const int value = attribute ? attribute->value : 0;
    GemInfo->text = RoleAttributeType::GetRoleAttributeNameByTypeId(id) + "+" + std::to_string(value);
}
