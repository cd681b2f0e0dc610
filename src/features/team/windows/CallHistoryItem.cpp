/*
 * Shows one stored call text as a list row and passes a tap on the row to OnSelectHandler.
 */
#include "features/team/windows/CallHistoryItem.h"

#include "features/team/model/TeamCallData.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"

void CallHistoryItem::OnBound() {
    BindClick(m_BtnRow, host::Handle<CallHistoryItem>(this), [](CallHistoryItem& cell) {
        if (cell.OnSelectHandler) cell.OnSelectHandler(&cell);
    });
}

void CallHistoryItem::OnRenderer() {
    Bind();
    // Escaping makes tags in the text show as typed.
    if (const auto entry = GetData<TeamCallData>())
        m_Txt->SetMarkup(host::Markup::Escape(entry->m_CallValue));
}
