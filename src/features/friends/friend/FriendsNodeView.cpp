#include "features/friends/friend/FriendsNodeView.h"

#include "features/friends/friend/FriendCellView.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "assets/ResourcesMgr.h"

host::ToggleGroup& FriendsNodeView::Group() {
    if (!m_toggleGroup) m_toggleGroup = host::Handle<host::ToggleGroup>(&GetGameObject().GetOrAddComponent<host::ToggleGroup>());
    return *m_toggleGroup;
}

void FriendsNodeView::ResetValue(const FriendList& list) {
    m_fvList = list;
    CreateItemCell();
}

void FriendsNodeView::CreateItemCell() {
    host::ToggleGroup& group = Group();
    std::erase_if(m_fcvList, [](const host::Handle<FriendCellView>& c) { return !c; });
    for (auto& cell : m_fcvList) cell->M_Toggle()->SetIsOnWithoutNotify(false);
    const std::size_t n = m_fvList.size();
    for (std::size_t i = 0; i < n && i < m_fcvList.size(); ++i) m_fcvList[i]->ResetFriendCellView(m_fvList[i]);
    host::Handle<FriendsNodeView> self(this);
    for (std::size_t i = m_fcvList.size(); i < n; ++i) {
        FriendCellView& cell = FriendCellView::Create(GetGameObject());
        host::GameObject* object = &cell.GetGameObject();
        cell.ResetFriendCellView(m_fvList[i]);
        cell.m_actShowView = [self](std::int32_t kind, const FriendRef& fv) {
            if (self) self->OnClickShowView(kind, fv);
        };
        cell.M_Toggle()->SetIsOnWithoutNotify(false);
        cell.M_Toggle()->group = host::Handle<host::ToggleGroup>(&group);
        group.Register(*cell.M_Toggle());
        object->GetTransform().SetLocalScale(glm::vec3(1));
        m_fcvList.emplace_back(&cell);
    }
    while (m_fcvList.size() > n) {
        host::Handle<FriendCellView> surplus = m_fcvList.back();
        m_fcvList.pop_back();
        surplus->M_Toggle()->SetIsOnWithoutNotify(false);
        group.Unregister(*surplus->M_Toggle());
        host::Engine::Destroy(surplus->GetGameObject());
    }
    // Named and stacked by place, so that a script and a headless layout tell the cells apart too.
    for (std::size_t i = 0; i < m_fcvList.size(); ++i) {
        m_fcvList[i]->GetGameObject().SetName("FriendCell" + std::to_string(i));
        m_fcvList[i]->GetGameObject().GetTransform().SetLocalPosition({0, -CellHeight * static_cast<float>(i), 0});
    }
    m_itemHeight = static_cast<float>(n) * CellHeight;
}

void FriendsNodeView::OnClickShowView(std::int32_t kind, const FriendRef& fv) {
    if (m_actShowView) m_actShowView(kind, fv);
}

void FriendsNodeView::Refresh(const FriendRef& fv) {
    if (!fv) return;
    for (auto& cell : m_fcvList)
        if (cell && cell->M_FV() && cell->M_FV()->id == fv->id) cell->ResetFriendCellView(fv);
}
