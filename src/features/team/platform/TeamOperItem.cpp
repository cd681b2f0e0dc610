/*
 * Swaps the picture on the follow button to match the follow state.
 */
#include "features/team/platform/TeamOperItem.h"

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"

// Asks for the button's "Image" part at binding, the same part SetFollowEnable changes later.
void TeamOperItem::OnBound() { screen_parts::Part<host::Image>(m_BtnFollowing->GetGameObject(), "Image"); }

void TeamOperItem::SetFollowEnable(bool value) {
    Bind();
    auto& image = screen_parts::Part<host::Image>(m_BtnFollowing->GetGameObject(), "Image");
    image.sprite = screen_parts::Sprite(kAtlas, value ? "fallow2" : "follow1");
}
