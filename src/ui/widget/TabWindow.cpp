/*
 * Prepares descriptions for two kinds of tab bar, pictures in a column and captions in a row, and
 * builds a bar under a window's node. Fields not set here keep the defaults of CommonWidgetData,
 * so a changed default changes these bars too.
 */
#include "ui/widget/TabWindow.h"

#include <utility>

#include <glm/vec3.hpp>

#include "host/scene/Transform.h"
#include "ui/widget/CommonWidget.h"

std::shared_ptr<CommonWidgetData> TabWindow::PictureTabs(std::string atlas, std::vector<std::string> pictures,
                                                         std::vector<std::string> selected, Tap tap) {
    auto data = std::make_shared<CommonWidgetData>();
    // Without this flag TabCount would count the captions, which are empty here, and give 0.
    data->m_showPreImage = true;
    data->m_preImageAltasPath = std::move(atlas);
    data->m_preImageNormalPathList = std::move(pictures);
    data->m_preImageHighLightPathList = std::move(selected);
    data->m_actClickBtn = std::move(tap);
    return data;
}

// Leaves m_showPreImage false, so the captions set the number of tabs.
std::shared_ptr<CommonWidgetData> TabWindow::NamedTabs(std::vector<std::string> names, Tap tap) {
    auto data = std::make_shared<CommonWidgetData>();
    data->m_nameList = std::move(names);
    data->m_axis = 0;
    data->m_hasPreAndLastImage = true;
    data->m_showBackGround = false;
    data->m_imageSpaceing = {5, 0};
    data->m_actClickBtn = std::move(tap);
    return data;
}

host::GameObject& TabWindow::PlaceBar(const std::shared_ptr<CommonWidgetData>& data,
                                      host::GameObject* parent) {
    host::GameObject& bar = CommonWidget::CreateTabTips(data);
    if (parent) bar.SetParent(parent, false);
    // Set after the parent, because local values are measured from it.
    bar.GetTransform().SetLocalPosition(glm::vec3(0));
    bar.GetTransform().SetLocalScale(glm::vec3(1));
    return bar;
}
