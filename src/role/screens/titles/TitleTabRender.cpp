#include "role/screens/titles/TitleTabRender.h"

#include "host/widgets/Graphic.h"
#include "role/screens/ScreenParts.h"
#include "role/screens/titles/TitleTabVO.h"
#include "ui/screen/ScreenFor.h"

void TitleTabRender::OnBound() {
    // The name lies over the image; the tap must still reach the image.
    m_TxtName->raycastTarget = false;
    BindClick(m_Img, host::Handle<TitleTabRender>(this), [](TitleTabRender& cell) {
        if (auto select = cell.OnSelectHandler) select(&cell);
    });
}

void TitleTabRender::OnRenderer() {
    Bind();
    auto tab = GetData<TitleTabVO>();
    if (!tab) return;
    m_Img->sprite = screen_parts::Sprite("title_ui", tab->IsSelect ? "ssd1" : "sdd");
    m_TxtName->text = tab->ToString();
}
