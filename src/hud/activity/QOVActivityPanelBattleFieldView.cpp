/*
 * Attaches and binds the battle panel, calling Bind on every On call, and forwards each Update to
 * the installed action; an empty action is skipped.
 */
#include "hud/activity/QOVActivityPanelBattleFieldView.h"

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityListRenderer.h"

QOVActivityPanelBattleFieldView* QOVActivityPanelBattleFieldView::On(host::GameObject* child) {
    if (!child) return nullptr;
    auto& view = child->GetOrAddComponent<QOVActivityPanelBattleFieldView>();
    view.Bind();
    return &view;
}

void QOVActivityPanelBattleFieldView::Update() {
    if (OnUpdateFunction) OnUpdateFunction();
}
