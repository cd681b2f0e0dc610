/*
 * Fills the drinking panel from the counts its caller passes in. showView first binds the widgets
 * through BindParts, then sets the item's sprites and picks one of three layouts, each showing
 * exactly one of the start and continue buttons.
 */
#include "map/tavern/BotView.h"

#include <string>

#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/scene/Renderer.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/CellWidget.h"
#include "util/sceneobject/SceneObjectUtil.h"

void BotView::BindParts() {
    DeclareWidgets();
    // DeclareWidgets has to come first, as the slot button is the parent of both cells. A set mask
    // means the cells were found on an earlier call.
    if (mask) return;
    mask = &CellObject(btnAddBotItem->GetGameObject(), "Mask");
    add = &CellObject(btnAddBotItem->GetGameObject(), "Add");
    if (!uiGray) uiGray = SceneObjectUtil::getUIGray();
}

void BotView::showView(std::int32_t left, std::int32_t perBout, std::int32_t items, std::int32_t itemId) {
    BindParts();
    // Without a row, or without a sprite in it, the previous picture stays.
    if (const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId)) {
        if (const auto icon = row->GetItemIcon()) itemIcon->sprite = *icon;
        if (const auto frame = row->GetQualityIconSprite()) quality->sprite = *frame;
    }
    host::Image* start = dynamic_cast<host::Image*>(btnStartCostItem->targetGraphic.Get());
    auto startMaterial = [&](bool grey) {
        if (!start) return;
        host::Material gray;
        gray.name = "SpriteDefaultGray";
        // If no shared grey material was obtained, one carrying just the name is used.
        start->material = !grey ? host::Material{} : uiGray ? *uiGray : gray;
    };
    std::string layout;
    // With 10 drinks a bout, 10 left shows "10/10" and start, 4 left shows "4/10" and continue,
    // and 0 left asks for a drink, with start greyed when the bag holds none.
    if (left == perBout && left > 0) {
        mask->SetActive(false);
        add->SetActive(false);
        text->text = std::to_string(left) + "/" + std::to_string(left);
        btnStartCostItem->GetGameObject().SetActive(true);
        startMaterial(false);
        btnContinue->GetGameObject().SetActive(false);
        layout = "start";
    } else if (left <= 0) {
        text->text = "请选择要喝的酒";
        btnStartCostItem->GetGameObject().SetActive(true);
        btnContinue->GetGameObject().SetActive(false);
        mask->SetActive(items < 1);
        add->SetActive(items < 1);
        startMaterial(items < 1);
        layout = items < 1 ? "no item" : "start";
    } else {
        mask->SetActive(false);
        add->SetActive(false);
        text->text = std::to_string(left) + "/" + std::to_string(perBout);
        btnStartCostItem->GetGameObject().SetActive(false);
        btnContinue->GetGameObject().SetActive(true);
        layout = "continue";
    }
    host::UserLines::Say("tavern: panel " + text->text + " (" + layout + ")");
}
