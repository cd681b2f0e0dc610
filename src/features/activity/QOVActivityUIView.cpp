#include "features/activity/QOVActivityUIView.h"

#include <glm/vec3.hpp>
#include <string>

#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "ui/widget/TabWindow.h"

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
