#include "ui/list/DynamicHorizontalListRenderer.h"

void DynamicHorizontalListRenderer::Locate2Left() {
    if (!mContainer) return;
    mContainer->SetAnchoredPosition(glm::vec2(0, mContainer->AnchoredPosition().y));
}
