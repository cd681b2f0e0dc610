#include "features/welfare/newarea/pages/RechargeTotalPages.h"

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"

void RechargeTotalPage::BindParts() {
    if (bound_) return;
    bound_ = true;
    host::GameObject& root = GetGameObject();
    AccumulativeMoney = &screen_parts::Part<host::Text>(root, "AccumulativeMoney");
    Time = &screen_parts::Part<host::Text>(root, "Time");
    Desc = &screen_parts::Part<host::Text>(root, "Desc");
    RechargeBtn = &screen_parts::Part<host::Button>(root, "RechargeBtn");
    ItemParent = &screen_parts::Object(root, "ItemParent");
    ItemTemplate = &screen_parts::Object(root, "ItemTemplate");
    ItemTemplate->SetActive(false);
}

void RechargeTotalPage::Update() {
    if (vo && Time) Time->text = vo->GetActivityLastTime("");
}
