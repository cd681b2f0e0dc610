#include "features/team/windows/CallHistoryItem.h"

#include "features/team/model/TeamCallData.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"
#include "ui/pointer/PointerClickListener.h"

void CallHistoryItem::Bind() {
    if (bound_) return;
    bound_ = true;
    m_Txt = &screen_parts::Part<host::Text>(GetGameObject(), "m_Txt");
    auto& button = screen_parts::Part<host::Button>(GetGameObject(), "");
    PointerClickListener::Bind(host::Handle<host::Button>(&button), nullptr, [this] {
        if (OnSelectHandler) OnSelectHandler(this);
    });
}

void CallHistoryItem::OnRenderer() {
    Bind();
    if (const auto entry = GetData<TeamCallData>()) m_Txt->text = host::RichText::Escape(entry->m_CallValue);
}
