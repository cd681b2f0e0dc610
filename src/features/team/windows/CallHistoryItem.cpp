#include "features/team/windows/CallHistoryItem.h"

#include "features/team/model/TeamCallData.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"

void CallHistoryItem::OnBound() {
    PointerClickListener::Bind(host::Handle<host::Button>(m_BtnRow), nullptr, [this] {
        if (OnSelectHandler) OnSelectHandler(this);
    });
}

void CallHistoryItem::OnRenderer() {
    Bind();
    if (const auto entry = GetData<TeamCallData>())
        m_Txt->SetMarkup(host::Markup::Escape(entry->m_CallValue));
}
