/*
 * Draws one companion head from the record its list cell holds and passes a tap to the list's
 * handler. Start wires the tap, while OnRenderer draws the record and binds the widgets itself, so
 * drawing does not rely on Start having run.
 */
#include "features/companions/window/TovanHeadInfo.h"

#include <string>

#include <nlohmann/json.hpp>

#include "camera/EffectController.h"
#include "core/data/StaticDataManager.h"
#include "core/records/HeroPo.h"
#include "features/companions/model/TovanProxy.h"
#include "features/companions/model/TovanVO.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Template.h"
#include "role/screens/ScreenParts.h"
#include "ui/screen/ScreenFor.h"

namespace {

constexpr const char* kLockEffect = "CW_suoding";

}  // namespace

void TovanHeadInfo::RegisterComponent() {
    // The JSON argument is ignored, and an object that already has the component keeps it.
    host::Template::RegisterComponent(kType, [](host::GameObject& object, const nlohmann::json&) {
        object.GetOrAddComponent<TovanHeadInfo>();
    });
}

void TovanHeadInfo::Start() {
    Bind();
    // The click listener gets a handle instead of a bare pointer, as the button's listener may
    // outlast the cell.
    host::Handle<TovanHeadInfo> self(this);
    BindClick(btn_headSelected, self, [](TovanHeadInfo& cell) {
        if (cell.OnSelectHandler) cell.OnSelectHandler(&cell);
    });
}

void TovanHeadInfo::OnRenderer() {
    Bind();
    const std::shared_ptr<TovanVO> vo = DataIf<TovanVO>();
    if (!vo) return;
    const TovanProxy* model = TovanProxy::Current();
    selected->SetActive(vo->isSelected);
    redPoint->SetActive(model && model->getHeroHaveRedPoint(vo->id));
    id = vo->id;
    template_id = vo->templateId;
    // Ids from 1 up are owned. With id 0, a closed place shows gb_noHave, and an open one shows
    // neither group.
    const bool owned = vo->id >= 1;
    gb_have->SetActive(owned);
    gb_noHave->SetActive(!owned && !vo->isOpen);
    if (!owned) {
        background->sprite = screen_parts::Sprite("common_ui", "quality_icon_1");
        return;
    }
    // The lock mark arrives with its effect, once, when the companion becomes locked.
    if (vo->isLock > 0 && !locked->ActiveSelf())
        if (EffectController* effects = EffectController::instance())
            effects->playEffect(EffectController::EffectPathFolderOther, kLockEffect, gb_have, {0, 0, 0},
                                false, 1);
    // Must follow the effect test above, which reads the mark's old state: set earlier, the effect
    // would never play.
    locked->SetActive(vo->isLock > 0);
    fightState->SetActive(vo->isFight > 0);
    if (const HeroPo* po = StaticDataManager::Instance().GetStaticData<HeroPo>(vo->templateId)) {
        head->sprite = screen_parts::Sprite("icon", po->icon);
        background->sprite = screen_parts::Sprite("common_ui", "quality_icon_" + std::to_string(po->quality));
    }
}
