/*
 * Binds the panel's widgets, creates the parts that have to be built in code, and on enabling runs
 * the panel's callback at the end of that frame, if one is set.
 */
#include "features/companions/window/TovanShowView.h"

#include "features/companions/window/TovanHeadTemplate.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/scene/GameObject.h"
#include "host/scene/Task.h"
#include "role/modelview/RoleShowModelView.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"

namespace {

host::Task AtEndOfFrame(host::Handle<TovanShowView> panel) {
    co_await host::WaitForEndOfFrame{};
    // The handle is read after the wait because the panel may have been destroyed by then; the
    // callback is tested again for the same reason.
    if (TovanShowView* shown = panel.Get())
        if (shown->OnEnableCallBack) shown->OnEnableCallBack();
}

}  // namespace

void TovanShowView::BindParts() {
    Bind();
    if (!headScrollList) {
        headScrollList =
            &screen_parts::List(GetGameObject(), "HeadContent/headScrollList",
                                {{90, 90}, {0, 6}, 1, TovanHeadTemplate::kPath, TovanHeadTemplate::kType});
        // A head announces its own tap; the list hands nothing over.
        headScrollList->InitRendererList(nullptr, nullptr);
    }
    if (!curTovanModelView) curTovanModelView = &modelObject->GetOrAddComponent<RoleShowModelView>();
    host::GameObject* parents[] = {itemCellParent1, itemCellParent2, itemCellParent3};
    for (std::size_t i = 0; i < itemCells.size(); ++i)
        if (!itemCells[i]) itemCells[i] = ItemCellView::Create({}, parents[i]);
    // Num is the pattern the power digits are copied from, so it stays hidden itself and each copy
    // is switched on separately.
    Num->GetGameObject().SetActive(false);
}

void TovanShowView::OnEnable() {
    // The first enabling comes before the window has bound the panel; the callback is set then.
    if (OnEnableCallBack) StartCoroutine(AtEndOfFrame(host::Handle<TovanShowView>(this)));
}
