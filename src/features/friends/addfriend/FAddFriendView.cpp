/*
 * Fills the add-friend window with one row per player and passes its buttons to callbacks that the
 * owner sets. SetShow wires the buttons on the first call, stores the list, rebuilds the rows and
 * only then makes the window active.
 */
#include "features/friends/addfriend/FAddFriendView.h"

#include "features/friends/addfriend/AddFriendCellView.h"
#include "features/friends/group/StrangerRows.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "ui/screen/UIManager.h"

void FAddFriendView::Init() {
    DeclareWidgets();
    if (initialised_) return;
    initialised_ = true;
    host::Handle<FAddFriendView> self(this);
    m_btnClose->onClick.AddListener([self] {
        if (self) self->Close();
    });
    m_btnSearch->onClick.AddListener([self] {
        // The callback is read at the press and not at wiring, so the owner may set or change it
        // after Init.
        if (self && self->m_actSearch) self->m_actSearch(self->m_textSearch->GetText());
    });
    m_btnChange->onClick.AddListener([self] {
        if (self && self->m_actChange) self->m_actChange();
    });
    m_btnApp->onClick.AddListener([self] {
        if (self && self->m_actApp) self->m_actApp();
    });
}

void FAddFriendView::SetShow(const FriendList& fvList) {
    Init();
    GetGameObject().SetAsLastSibling();
    m_fvList = fvList;
    InitObject();
    GetGameObject().SetActive(true);
}

void FAddFriendView::InitObject() {
    // Rows are rebuilt, not reused, so every row starts with its add button ungreyed. A handle is
    // empty if its row was destroyed elsewhere.
    for (const auto& row : m_addFriCelList)
        if (row) host::Engine::Destroy(row->GetGameObject());
    m_addFriCelList.clear();
    host::Handle<FAddFriendView> self(this);
    for (const FriendRef& fv : m_fvList) {
        host::GameObject& object =
            StrangerRows::MakeRow(AddFriendCellView::kTemplate, m_itemParentNode->GetGameObject(),
                                  "AddFriendCell" + std::to_string(m_addFriCelList.size()));
        AddFriendCellView& row = object.GetOrAddComponent<AddFriendCellView>();
        row.ResetValue(fv);
        row.m_actAddFri = [self](const FriendRef& chosen) {
            if (self) self->OnClickBtnAddFri(chosen);
        };
        object.GetTransform().SetLocalScale(glm::vec3(1));
        StrangerRows::Stack(object, m_addFriCelList.size());
        // Added last, because the name and the stacking above use the list's size as this row's
        // index: the first row is "AddFriendCell0" at place 0.
        m_addFriCelList.emplace_back(&row);
    }
}

void FAddFriendView::OnClickBtnAddFri(const FriendRef& fv) {
    if (m_actAddFri) m_actAddFri(fv);
}

void FAddFriendView::Close() { UIManager::HideUI(uiAssetName(), true, false); }
