/*
 * Draws one cell from the worn stone, the bag, the cell's level and the role's level. UpdateCell
 * is the full refresh and calls RefreshBgFrame for the level frame, which can also be called alone
 * when just the level has changed. The models are fetched on each full refresh and may be null;
 * the cell then falls back to level 0 or an empty bag.
 */
#include "features/soulstone/cells/SoulStoneCell.h"

#include <algorithm>

#include "camera/EffectController.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/items/model/ItemProxy.h"
#include "features/soulstone/model/SoulStoneProxy.h"
#include "host/scene/GameObject.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/ScreenParts.h"
#include "ui/view/RowWidget.h"

namespace {

// Null for a quality outside 3 to 5, which tells UpdateCell to leave the sprite as it is.
const char* QualityFrame(std::int32_t quality) {
    switch (quality) {
        case 5:
            return "SoulStone_Icon_Bg_Yellow";
        case 4:
            return "SoulStone_Icon_Bg_Violet";
        case 3:
            return "SoulStone_Icon_Bg_Blue";
        default:
            return nullptr;
    }
}

}  // namespace

void SoulStoneCell::OnBound() {
    RedPoint = GetGameObject().FindChild("RedPoint");
    UpEffect = GetGameObject().FindChild(kEffect);
}

void SoulStoneCell::UpdateCell(const ItemVOPtr& vo, std::int32_t SoulStoneIndex, std::int32_t listCount) {
    Bind();
    SoulStoneProxy* model = SoulStoneProxy::Current();
    ItemProxy* items = ItemProxy::Current();
    SetShown(Quality, vo != nullptr);
    SetShown(Icon, vo != nullptr);
    SetShown(Num, vo != nullptr);
    RefreshBgFrame(model, SoulStoneIndex, listCount);

    bool better = false;
    const ItemProxy::ItemList bag = items ? items->getSoulStonList(SoulStoneIndex) : ItemProxy::ItemList{};
    if (vo) {
        const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(vo->itemId);
        if (const char* picture = row ? QualityFrame(row->quality) : nullptr)
            Quality->sprite = screen_parts::Sprite("soulStone", picture);
        if (model) {
            const std::int32_t worn = model->GetSoulStonePower(vo.get(), false);
            // Strictly greater, so an equal stone gives no red point: with a power of 120 worn, a
            // bag of 100 and 120 leaves it off, and a 150 turns it on.
            better = std::any_of(bag.begin(), bag.end(), [&](const ItemVOPtr& stone) {
                return model->GetSoulStonePower(stone.get(), false) > worn;
            });
        }
    } else {
        better = !bag.empty();
    }
    RoleInfoProxy* role = RoleInfoProxy::Current();
    // With no role the level counts as 0, so a cell whose opening level is above 0 shows as
    // locked.
    const std::int32_t level = role ? role->roleBaseInfo().level : 0;
    const bool locked = level < SoulStoneProxy::CellOpenLevel(SoulStoneIndex);
    Lock->SetActive(locked);
    // A locked cell shows no red point, even when the bag holds a better stone.
    if (RedPoint) RedPoint->SetActive(better && !locked);
}

void SoulStoneCell::RefreshBgFrame(SoulStoneProxy* soulStoneProxy, std::int32_t SoulStoneIndex,
                                   std::int32_t listCount) {
    Bind();
    std::int32_t level = 0;
    std::int32_t most = 0;
    if (soulStoneProxy) {
        if (const SoulStoneCellVO* cell = soulStoneProxy->getSoulStoneCellVoById(SoulStoneIndex))
            level = cell->SoulStoneCellLevel;
        // The total is shared over the cells by integer division, with 0 when listCount is not
        // positive to avoid dividing by zero. If MaxLeveUp gives 160 for 16 cells, most is 10:
        // level 9 takes the first frame and level 10 the second.
        most = listCount > 0 ? soulStoneProxy->MaxLeveUp() / listCount : 0;
    }
    SetShown(frame, level > 0);
    if (level > 0)
        frame->sprite =
            screen_parts::Sprite("soulStone", level < most ? "SoulStone_Fream_Bg1" : "SoulStone_Fream_Bg2");
}

void SoulStoneCell::PlayEffect() {
    Bind();
    if (!UpEffect) return;
    if (EffectController* effects = EffectController::instance())
        effects->playEffect(EffectController::EffectPathFolderOther, kEffect, UpEffect, glm::vec3(0), false,
                            1.0f);
}
