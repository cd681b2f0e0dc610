/*
 * Fills one product cell from a life-skill row and keeps a copy of that row for later events.
 * UpdateView stores the row, and the tap and the making callback both do nothing until it has. The
 * callback subscription lasts from OnEnable to OnDisable, tracked by one token.
 */
#include "features/skills/window/life/OutputItemView.h"

#include <string>

#include "camera/EffectController.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/items/widgets/PropTip.h"
#include "features/skills/window/SkillRootMediator.h"
#include "features/skills/window/life/LifeSkillFacts.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "ui/pointer/PointerClickListener.h"

void OutputItemView::Awake() {
    DeclaredView::Awake();
    DeclareWidgets();
    host::Handle<OutputItemView> self(this);
    PointerClickListener::Get(GetGameObject()).onClick = [self](host::GameObject*) {
        if (OutputItemView* cell = self.Get()) cell->BtnOnClick();
    };
}

void OutputItemView::OnEnable() {
    BaseUIView::OnEnable();
    // Token 0 means not subscribed, so a repeated enable does not add a second callback.
    if (outputToken_ != 0) return;
    host::Handle<OutputItemView> self(this);
    outputToken_ = SkillRootMediator::onLifeSkillOutputCallback.Add([self](int itemId) {
        if (OutputItemView* cell = self.Get()) cell->OnLifeSkillOutputCallback(itemId);
    });
}

void OutputItemView::OnDisable() {
    SkillRootMediator::onLifeSkillOutputCallback.Remove(outputToken_);
    outputToken_ = 0;
    BaseUIView::OnDisable();
}

void OutputItemView::UpdateView(std::int32_t kind, const LifeSkillsPo& row) {
    // The panel fills a cell right after adding it, so the widgets are declared here as well and
    // not left to Awake alone.
    DeclareWidgets();
    tab = kind;
    // On a refresh the panel passes this cell's own stored row, so row may refer to lifeSkillsPo
    // itself: resetting the field before this would destroy the argument.
    lifeSkillsPo = row;
    lvText->text = std::to_string(row.needLv) + "级";
    if (const NewItemPo* item = StaticDataManager::Instance().GetStaticData<NewItemPo>(row.itemId)) {
        icon->sprite = item->GetItemIcon().value_or(host::Sprite{});
        frame->sprite = item->GetQualityIconSprite().value_or(host::Sprite{});
    }
    // A need of 30 locks at skill level 29 and opens at 30.
    lockImg->GetGameObject().SetActive(LifeSkillFacts::SkillLevel(kind) < row.needLv);
}

void OutputItemView::OnLifeSkillOutputCallback(std::int32_t outputItemId) {
    if (!lifeSkillsPo || lifeSkillsPo->itemId != outputItemId) return;
    host::UserLines::Say("skills: the making effect " + std::string(kEffect) + " plays on the cell of item " +
                         std::to_string(outputItemId));
    if (EffectController* player = EffectController::instance())
        player->playEffect(EffectController::EffectPathFolderOther, kEffect, &GetGameObject(),
                           glm::vec3{0, 0, 0}, true, 1);
}

void OutputItemView::BtnOnClick() {
    if (!lifeSkillsPo) return;
    if (const NewItemPo* item = StaticDataManager::Instance().GetStaticData<NewItemPo>(lifeSkillsPo->itemId))
        PropTip::Show(*item);
}
