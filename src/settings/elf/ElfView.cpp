#include "settings/elf/ElfView.h"

#include "host/scene/GameObject.h"
#include "ui/widget/CommonWidget.h"

void ElfView::BuildTabs() {
    DeclareWidgets();
    if (cwd) return;
    auto data = std::make_shared<CommonWidgetData>();
    data->m_showPreImage = true;
    data->m_preImageAltasPath = kAtlas;
    data->m_preImageNormalPathList = {"Tab_0_UnSelect_ELF", "Tab_1_UnSelect_ELF"};
    data->m_preImageHighLightPathList = {"Tab_0_OnSelect_ELF", "Tab_1_OnSelect_ELF"};
    host::Handle<ElfView> self(this);
    data->m_actClickBtn = [self](host::GameObject*, std::int32_t index, bool selected) {
        if (ElfView* view = self.Get(); view && selected && view->Action_Int) view->Action_Int(index);
    };
    cwd = data;
    host::GameObject& bar = CommonWidget::CreateTabTips(data);
    bar.SetParent(&tabNode->GetGameObject(), false);
    bar.GetTransform().SetLocalPosition(glm::vec3(0));
    bar.GetTransform().SetLocalScale(glm::vec3(1));
}
