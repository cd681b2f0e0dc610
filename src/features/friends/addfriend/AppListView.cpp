#include "features/friends/addfriend/AppListView.h"

#include <string>

#include "base/text/LocalizationText.h"
#include "features/friends/addfriend/AppFriendCellView.h"
#include "features/friends/friend/FriendTexts.h"
#include "features/friends/group/StrangerRows.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "ui/screen/UIManager.h"

void AppListView::Wire() {
    DeclareWidgets();
    if (wired_) return;
    wired_ = true;
    host::Handle<AppListView> self(this);
    auto close = [self] {
        if (self) self->Close();
    };
    m_btnClose->onClick.AddListener(close);
    m_btnReturn->onClick.AddListener(close);
    m_btnAccAll->onClick.AddListener([self] {
        if (self) self->OnClickAll(1);
    });
    m_btnIgnAll->onClick.AddListener([self] {
        if (self) self->OnClickAll(0);
    });
}

void AppListView::ResetView(const FriendList& fvList) {
    Wire();
    GetGameObject().SetAsLastSibling();
    m_fvList = fvList;
    if (!fvList.empty()) {
        m_hasApp->GetGameObject().SetActive(true);
        std::erase_if(m_fcv, [](const host::Handle<AppFriendCellView>& row) { return !row; });
        host::ToggleGroup& group = *m_itemParentNode;
        host::Handle<AppListView> self(this);
        const std::size_t n = fvList.size();
        for (std::size_t i = 0; i < n && i < m_fcv.size(); ++i) m_fcv[i]->ResetValue(fvList[i]);
        for (std::size_t i = m_fcv.size(); i < n; ++i) {
            host::GameObject& object = StrangerRows::MakeRow(
                AppFriendCellView::kTemplate, group.GetGameObject(), "AppFriendCell" + std::to_string(i));
            AppFriendCellView& row = object.GetOrAddComponent<AppFriendCellView>();
            host::Toggle& toggle = *row.M_Toggle();
            toggle.SetIsOnWithoutNotify(false);
            toggle.group = host::Handle<host::ToggleGroup>(&group);
            group.Register(toggle);
            host::Handle<AppFriendCellView> rowHandle(&row);
            toggle.onValueChanged.AddListener([self, rowHandle](bool isOn) {
                if (self && rowHandle) self->ToggleOnValueChanged(*rowHandle, isOn);
            });
            object.GetTransform().SetLocalScale(glm::vec3(1));
            row.ResetValue(fvList[i]);
            row.m_actRes = [self](std::int32_t answer, const FriendRef& fv) {
                if (self) self->OnClickGetRes(answer, fv);
            };
            StrangerRows::Stack(object, i);
            m_fcv.emplace_back(&row);
        }
        while (m_fcv.size() > n) {
            host::Handle<AppFriendCellView> surplus = m_fcv.back();
            m_fcv.pop_back();
            group.Unregister(*surplus->M_Toggle());
            host::Engine::Destroy(surplus->GetGameObject());
        }
    } else {
        m_hasApp->GetGameObject().SetActive(false);
    }
    m_text->SetMarkup(host::Markup::Own(
        FormatFriendText(LocalizationText::GetText("Friend_Apply_Count"), {std::to_string(fvList.size())})));
    if (!GetGameObject().ActiveSelf()) GetGameObject().SetActive(true);
}

void AppListView::OnClickGetRes(std::int32_t answer, const FriendRef& fv) {
    if (m_actRes) m_actRes(answer, fv);
}

void AppListView::OnClickAll(std::int32_t answer) {
    host::Handle<AppListView> self(this);
    if (!m_fvList.empty() && m_actAllRes) m_actAllRes(answer);
    if (self) Close();
}

void AppListView::ToggleOnValueChanged(AppFriendCellView& row, bool isOn) {
    if (isOn) m_selectedFcv = host::Handle<AppFriendCellView>(&row);
}

void AppListView::Close() { UIManager::HideUI(uiAssetName(), true, false); }
