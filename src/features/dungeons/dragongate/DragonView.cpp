#include "features/dungeons/dragongate/DragonView.h"

#include <string>

#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "ui/view/RowWidget.h"

void DragonView::BindGroups() {
    groupList.clear();
    host::GameObject* list = GetGameObject().FindChild("groupList");
    if (!list) {
        // Without the asset's groups the introduction has one group per text pair, unseen at first.
        list = &host::GameObject::Create("groupList", &GetGameObject());
        for (int i = 1; i <= kDefaultGroups; ++i)
            RowWidget<host::CanvasGroup>(*list, "Group" + std::to_string(i), "CanvasGroup").alpha = 0;
    }
    for (std::size_t i = 0; i < list->ChildCount(); ++i)
        groupList.emplace_back(list->GetChild(i).GetComponent<host::CanvasGroup>());
}
