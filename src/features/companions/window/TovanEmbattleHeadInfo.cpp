/*
 * Renders a companion into a list cell and passes a tap on its head to the select handler. Start
 * wires the click, and OnRenderer redraws from the data the cell holds.
 */
#include "features/companions/window/TovanEmbattleHeadInfo.h"

#include <string>

#include "core/data/StaticDataManager.h"
#include "core/records/HeroPo.h"
#include "features/companions/model/TovanVO.h"
#include "host/scene/GameObject.h"
#include "role/screens/ScreenParts.h"
#include "ui/screen/ScreenFor.h"

void TovanEmbattleHeadInfo::Start() {
    Bind();
    // A head without a handler gets no click here; its owner binds btn_head instead.
    if (!OnSelectHandler) return;
    host::Handle<TovanEmbattleHeadInfo> self(this);
    BindClick(btn_head, self, [](TovanEmbattleHeadInfo& cell) {
        if (cell.OnSelectHandler) cell.OnSelectHandler(&cell);
    });
}

void TovanEmbattleHeadInfo::OnRenderer() {
    Bind();
    const std::shared_ptr<TovanVO> vo = DataIf<TovanVO>();
    if (!vo) return;
    id = vo->id;
    // A scripted tap finds a companion's cell by its id.
    GetGameObject().SetName(std::to_string(vo->id));
    // Without a hero row the cell keeps the frame and portrait it showed before.
    if (const HeroPo* po = StaticDataManager::Instance().GetStaticData<HeroPo>(vo->templateId)) {
        img_di->sprite = screen_parts::Sprite("common_ui", "quality_icon_" + std::to_string(po->quality));
        img_head->GetGameObject().SetActive(true);
        img_head->sprite = screen_parts::Sprite("icon", po->icon);
    }
    img_selected->GetGameObject().SetActive(vo->isSelected);
    txt_pingFen->text = std::to_string(vo->power);
}
