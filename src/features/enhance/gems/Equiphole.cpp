/*
 * Fills one slot cell of the gem panel and reports its selection through onSelect. Call update
 * before UpdateEquip, because the empty look takes its picture from the EquipType stored in entry.
 */
#include "features/enhance/gems/Equiphole.h"

#include <string>

#include "base/sprite/SpriteLoader.h"
#include "base/text/LocalizationText.h"
#include "core/data/StaticDataManager.h"
#include "core/records/ItemVO.h"
#include "core/records/NewItemPo.h"
#include "host/scene/GameObject.h"
#include "ui/view/RowWidget.h"

namespace {

// Indexed by EquipType - 1, so the order is fixed: 1 is SLOT_WEAPON and 8 is SLOT_NECKLACE.
constexpr const char* kSlotKeys[] = {"SLOT_WEAPON", "SLOT_CHEST", "SLOT_LEG",      "SLOT_CAP",
                                     "SLOT_GLOVES", "SLOT_RING",  "SLOT_EARRINGS", "SLOT_NECKLACE"};

}  // namespace

void Equiphole::OnBound() {
    // The marker paths are numbered from 1, so index 0 is bound to hole1/GemIcon.
    for (std::size_t h = 0; h < GemIcons.size(); ++h)
        GemIcons[h] = &DeclareWidget<host::Image>("hole" + std::to_string(h + 1) + "/GemIcon");
    toggle->onValueChanged.AddListener([this](bool on) {
        // Turning off leaves the selection to the cell turned on.
        if (on && onSelect) onSelect(entry, index);
    });
}

void Equiphole::update(const GemVO& gem, int at) {
    Bind();
    entry = gem;
    index = at;
    if (gem.EquipType >= 1 && gem.EquipType <= 8)
        PartInfoTxt->SetMarkup(host::Markup::Own(LocalizationText::GetText(kSlotKeys[gem.EquipType - 1]) +
                                                 "." + LocalizationText::GetText("STRENGTHEN_SLOT")));
    // The markers show how many gems are set, not which holes hold them: with only the second and
    // third hole filled, the first two markers light up.
    int socketed = 0;
    for (const std::int32_t hole : {gem.Gem1Id, gem.Gem2Id, gem.Gem3Id}) socketed += hole > GemVO::kEmpty;
    for (int h = 0; h < static_cast<int>(GemIcons.size()); ++h)
        SetShown(GemIcons[static_cast<std::size_t>(h)], h < socketed);
}

void Equiphole::UpdateEquip(const ItemVO* item) {
    Bind();
    // No item and an item without a table row both end in the empty look.
    const NewItemPo* row =
        item ? StaticDataManager::Instance().GetStaticData<NewItemPo>(item->itemId) : nullptr;
    if (row) {
        // A sprite that cannot be loaded becomes an empty one, so the previous item's picture does
        // not stay.
        QualityBg->sprite = row->GetQualityIconSprite().value_or(host::Sprite{});
        Icon->sprite = SpriteLoader::LoadSprite("SpriteSheet/icon", row->icon).value_or(host::Sprite{});
        SetShown(Icon, true);
        SetShown(Icon2, false);
        return;
    }
    QualityBg->sprite =
        SpriteLoader::LoadSprite("SpriteSheet/common_ui", "RoleEquipListBg").value_or(host::Sprite{});
    Icon2->sprite =
        SpriteLoader::LoadSprite("SpriteSheet/common_ui", "RoleEquipIcon" + std::to_string(entry.EquipType))
            .value_or(host::Sprite{});
    SetShown(Icon2, true);
    SetShown(Icon, false);
}

void Equiphole::SetRedPoint(bool on) {
    Bind();
    SetShown(RedPoint, on);
}
