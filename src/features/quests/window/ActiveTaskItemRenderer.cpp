/*
 * Draws one task row and reports taps on it through OnSelectHandler; the selection mark is read
 * from the row's m_Select, not kept in the cell.
 */
#include "features/quests/window/ActiveTaskItemRenderer.h"

#include <string>

#include "core/records/NewTaskPo.h"
#include "features/quests/window/ActiveTaskVO.h"
#include "host/widgets/Graphic.h"
#include "role/screens/ScreenParts.h"
#include "ui/pointer/PointerClickListener.h"
#include "util/kit/KitLite.h"

void ActiveTaskItemRenderer::OnBound() {
    host::GameObject& root = GetGameObject();
    m_GoSelected = &screen_parts::Part<host::Image>(root, "m_GoSelected").GetGameObject();
    m_GoUnSelected = &screen_parts::Part<host::Image>(root, "m_GoUnSelected").GetGameObject();
    // The click handler holds a handle, not the raw pointer, so a tap after the cell is destroyed
    // finds null.
    host::Handle<ActiveTaskItemRenderer> self(this);
    PointerClickListener::Get(root).onClick = [self](host::GameObject*) {
        if (ActiveTaskItemRenderer* cell = self.Get()) cell->Click();
    };
}

void ActiveTaskItemRenderer::Click() {
    // A cell without row data ignores the tap.
    if (!GetData<ActiveTaskVO>()) return;
    if (OnSelectHandler) OnSelectHandler(this);
}

void ActiveTaskItemRenderer::OnRenderer() {
    // Binds here as well as in Start, because the widget pointers are used below.
    Bind();
    const auto row = GetData<ActiveTaskVO>();
    if (!row) return;
    // Named after its task, so that a script or a dump can tell the rows apart.
    GetGameObject().SetName("ActiveTask_" + std::to_string(row->TaskId()));
    const NewTaskPo* po = row->Row();
    m_TxtTaskName->SetMarkup(host::Markup::Own(po ? KitLite::ParseColorString(po->name) : std::string()));
    m_GoSelected->SetActive(row->m_Select);
    m_GoUnSelected->SetActive(!row->m_Select);
}
