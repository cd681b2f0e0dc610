/*
 * Fills one album head from the record its list hands it, and passes a tap on the portrait to
 * OnSelectHandler when one is set.
 */
#include "features/companions/window/album/TovanHeadIcon.h"

#include <string>

#include "core/records/HeroPo.h"
#include "features/companions/window/album/TovanTuJianHeadInfo.h"
#include "host/scene/GameObject.h"
#include "role/screens/ScreenParts.h"
#include "ui/screen/ScreenFor.h"

void TovanHeadIcon::Start() {
    Bind();
    host::Handle<TovanHeadIcon> self(this);
    BindClick(btn_selected, self, [](TovanHeadIcon& cell) {
        if (cell.OnSelectHandler) cell.OnSelectHandler(&cell);
    });
}

void TovanHeadIcon::OnRenderer() {
    Bind();
    const std::shared_ptr<TovanTuJianHeadInfo> record = DataIf<TovanTuJianHeadInfo>();
    // Without a record or a template row the cell is left as it was.
    if (!record || !record->po) return;
    const HeroPo& po = *record->po;
    id = po.id;
    itemId = po.itemId;
    // A scripted tap finds a companion's head by its template id.
    GetGameObject().SetName(std::to_string(po.id));
    head->sprite = screen_parts::Sprite("icon", po.icon);
    // Quality 3 loads quality_icon_3; quality 1 sets no sprite and leaves the frame as it stands.
    if (po.quality != 1)
        kuang->sprite = screen_parts::Sprite("common_ui", "quality_icon_" + std::to_string(po.quality));
    selected->SetActive(record->isSelected);
}
