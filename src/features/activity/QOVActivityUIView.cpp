#include "features/activity/QOVActivityUIView.h"

#include <glm/vec3.hpp>
#include <string>

#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"
#include "ui/widget/CommonWidget.h"
#include "ui/widget/TabWindow.h"

namespace {

// The currency bar along the top of the screen is 60 high; the tabs keep clear of it and of the
// screen's right edge by a gap.
constexpr float kBelowCurrencyBar = 70;
constexpr float kEdgeGap = 10;

}  // namespace

void QOVActivityUIView::Prepare() {
    DeclareWidgets();
    if (bar_) return;
    // Each panel shows while its tab is selected.
    for (std::int32_t tab = 0; tab < kTabs; ++tab)
        if (host::GameObject* panel = Panel(tab)) panel->SetActive(false);
    host::Handle<QOVActivityUIView> self(this);
    cwd =
        TabWindow::PictureTabs(kAtlas, {kNormalImages.begin(), kNormalImages.end()},
                               {kSelectedImages.begin(), kSelectedImages.end()},
                               [self](host::GameObject* tab, std::int32_t index, bool selected) {
                                   if (QOVActivityUIView* view = self.Get(); view && view->TabOnValueChanged)
                                       view->TabOnValueChanged(tab, index, selected);
                               });
    cwd->m_imageSpaceing = {0, 0};
    cwd->m_verPos = {0, 245};
    bar_ = &TabWindow::PlaceBar(cwd, &tabNode->GetGameObject());
    if (!host::Resources::Instance().LoadTemplate(kPath)) StandTabsAtTheRightEdge();
}

void QOVActivityUIView::StandTabsAtTheRightEdge() {
    // Without art the node stands near the top of the middle, where the column it hangs 245 above
    // it runs past the screen's top edge and the panels' parts come over it: the column moves to
    // the hall's right edge, its top below the currency bar.
    host::GameObject* column = bar_ ? bar_->FindChild(CommonWidget::ParentNodeName) : nullptr;
    const auto* tabs = column ? column->GetComponent<host::RectTransform>() : nullptr;
    const auto* hall = GetGameObject().GetComponent<host::RectTransform>();
    if (!tabs || !hall) return;
    const host::Rect screen = hall->WorldRect();
    const host::Rect now = tabs->WorldRect();
    tabNode->GetTransform().Translate(
        {screen.max().x - kEdgeGap - now.max().x, screen.max().y - kBelowCurrencyBar - now.max().y, 0});
}

host::GameObject* QOVActivityUIView::Panel(std::int32_t index) const {
    host::Image* panels[kTabs] = {Panel_Activity, Panel_Active_Degree, Panel_Feudal, Panel_Camp,
                                  Panel_Battleground};
    if (index < 0 || index >= kTabs || !panels[index]) return nullptr;
    return &panels[index]->GetGameObject();
}

host::GameObject* QOVActivityUIView::RedPoint(std::int32_t index) const {
    if (index < 0 || index >= kTabs || !tabNode) return nullptr;
    const std::string path =
        std::string("Tab/TabParentNode/Tab_") + kNormalImages[static_cast<std::size_t>(index)] + "/RedPoint";
    return tabNode->GetGameObject().FindChild(path);
}
