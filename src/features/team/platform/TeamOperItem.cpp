#include "features/team/platform/TeamOperItem.h"

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"

void TeamOperItem::Bind() {
    if (bound_) return;
    bound_ = true;
    host::GameObject& root = GetGameObject();
    m_BtnChat = &screen_parts::Part<host::Button>(root, "m_BtnChat");
    m_BtnExit = &screen_parts::Part<host::Button>(root, "m_BtnExit");
    m_BtnCallFollow = &screen_parts::Part<host::Button>(root, "m_BtnCallFollow");
    m_BtnFollowing = &screen_parts::Part<host::Button>(root, "m_BtnFollowing");
    screen_parts::Part<host::Image>(m_BtnFollowing->GetGameObject(), "Image");
}

void TeamOperItem::SetFollowEnable(bool value) {
    Bind();
    auto& image = screen_parts::Part<host::Image>(m_BtnFollowing->GetGameObject(), "Image");
    image.sprite = screen_parts::Sprite(kAtlas, value ? "fallow2" : "follow1");
}
