/*
 * Fills the callbacks through which the mail and gift windows and the camera ask about items, so
 * those features need not know the item classes. Each model query finds its proxy when called, not
 * when installed.
 */
#include "features/items/ItemSeamFills.h"

#include <optional>

#include "base/sprite/SpriteLoader.h"
#include "camera/CameraSeams.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/friends/FriendsSeams.h"
#include "features/items/medicine/MedicamentProxy.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/items/widgets/PropTip.h"

void FillMailSeams() {
    FriendsSeams& friends = FriendsSeams::Instance();
    // The gift window's bag counts.
    friends.parcelItemNum = [](std::int32_t itemId) {
        const ItemProxy* items = ItemProxy::Current();
        return items ? items->GetParcelItemNumByID(itemId) : 0;
    };
    // An attachment: the item cell without its binding mark, a bag with its large icon, a tap its tip.
    friends.makeItemCell = [](host::GameObject& parent, std::int32_t itemId,
                              std::int32_t count) -> host::GameObject* {
        // The cell is created under the given parent; the caller gets nullptr if that fails.
        ItemCellView* cell = ItemCellView::Create({}, &parent);
        if (!cell) return nullptr;
        cell->UpdateItemCellView3(itemId, count);
        const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
        // Done after the cell update, so that the large icon replaces the one already set. If the
        // sprite cannot be loaded, the cell keeps its former icon.
        if (row && row->type == 3 && cell->imgItemIcon)
            if (std::optional<host::Sprite> icon =
                    SpriteLoader::LoadSprite("SpriteSheet/icon", row->bigIcon)) {
                cell->imgItemIcon->sprite = *icon;
                cell->imgItemIcon->SetNativeSize();
            }
        // Captures only the id and looks the row up again at the tap; an item without a table row
        // opens no tip.
        cell->SetOnClickAction([itemId](const ItemCellView::ClickTarget&) {
            if (const NewItemPo* tipped = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId))
                PropTip::Show(PropTipData(*tipped));
        });
        return &cell->GetGameObject();
    };
}

// Without a medicine proxy the camera is told that none is equipped.
void FillCameraMedicineSeam() {
    CameraSeams::Instance().medicineEquiped = [] {
        const MedicamentProxy* medicine = MedicamentProxy::Current();
        return medicine && medicine->medicineEquiped();
    };
}
