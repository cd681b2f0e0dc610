#include "role/screens/titles/TitleTabRender.h"

#include "host/widgets/Graphic.h"
#include "role/screens/ScreenParts.h"
#include "role/screens/titles/TitleTabVO.h"
#include "ui/pointer/PointerClickListener.h"

void TitleTabRender::OnBound() {
    // The name lies over the image; the tap must still reach the image.
    m_TxtName->raycastTarget = false;
    PointerClickListener::Get(m_Img->GetGameObject()).onClick = [this](host::GameObject*) {
        if (auto select = OnSelectHandler) select(this);
    };
}

void TitleTabRender::OnRenderer() {
    Bind();
    auto tab = GetData<TitleTabVO>();
    if (!tab) return;
    m_Img->sprite = screen_parts::Sprite("title_ui", tab->IsSelect ? "ssd1" : "sdd");
    m_TxtName->text = tab->ToString();
}
