/*
 * Gives a strip its grid and makes its content as wide as its cells side by side.
 */
#include "features/circle/photo/bottom/BottomSliderBarView.h"

#include "host/scene/GameObject.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RectTransform.h"

void BottomSliderBarView::OnBound() {
    m_contentGridLayoutGroup = &m_contentTran->GetOrAddComponent<host::GridLayoutGroup>();
}

void BottomSliderBarView::SetContentWidth(float number) {
    // The grid pointer read below is set during binding.
    Bind();
    auto& content = m_contentTran->GetOrAddComponent<host::RectTransform>();
    // Seven cells of width 100 give 700; spacing is not added.
    content.SetSizeDelta({m_contentGridLayoutGroup->CellSize().x * number, content.SizeDelta().y});
}
