/*
 * Builds the cell of one friend and fills it from a record. Create takes the cell from the art
 * template or, without one, lays it out in code; ResetFriendCellView sets the texts, the badge,
 * the portrait and the marriage mark, and Change puts the online state on top. Presses go to
 * m_actShowView along with the record: 1 from the portrait, 2 from the toggle.
 */
#include "features/friends/friend/FriendCellView.h"

#include <stdexcept>

#include "assets/ResourcesMgr.h"
#include "features/friends/FriendsSeams.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"
#include "ui/widget/CommonWidget.h"
#include "util/string/StringUtil.h"

FriendCellView& FriendCellView::Create(host::GameObject& parent) {
    host::GameObject* object = nullptr;
    if (const std::shared_ptr<const host::Template> made = ResourcesMgr::Load(kTemplate)) {
        object = &made->Instantiate(&parent);
        host::Template::StripClone(*object);
        return object->GetOrAddComponent<FriendCellView>();
    }
    // Without art the cell is one row 90 high: the portrait on the left, the name and line beside it,
    // the offline cover over everything.
    object = &host::GameObject::Create("FriendCell", &parent);
    object->AddComponent<host::RectTransform>().SetSizeDelta({335, 90});
    FriendCellView& cell = object->AddComponent<FriendCellView>();
    // Bind comes first, because the placing below dereferences the widget pointers it fills.
    cell.Bind();
    const auto place = [](host::Component& part, glm::vec2 at, glm::vec2 size) {
        part.GetGameObject().GetOrAddComponent<host::RectTransform>().SetSizeDelta(size);
        part.GetGameObject().GetTransform().SetLocalPosition({at, 0});
    };
    // Positions count from the middle of the 335 by 90 cell: the portrait, 80 wide at -120,
    // reaches from -160 to -80.
    place(*cell.m_headParentNode, {-120, 0}, {80, 80});
    place(*cell.m_iconSprite, {-50, 15}, {24, 24});
    place(*cell.m_name, {40, 15}, {160, 30});
    place(*cell.m_msg, {40, -15}, {200, 30});
    place(*cell.m_marryTip, {140, 15}, {24, 24});
    place(*cell.m_darkBg, {0, 0}, {335, 90});
    return cell;
}

void FriendCellView::OnBound() {
    host::Handle<FriendCellView> self(this);
    m_toggleShowInfo->onValueChanged.AddListener([self](bool on) {
        if (self) self->OnClickToggleShowInfo(on);
    });
}

void FriendCellView::ResetFriendCellView(const FriendRef& fv) {
    Bind();
    m_fv = fv;
    // m_fv is already null by now, so presses on the cell report nothing.
    if (!fv) return;
    // Both texts are escaped, so markup characters in them show as plain text.
    m_name->SetMarkup(host::Markup::Escape(fv->name));
    m_msg->SetMarkup(host::Markup::Escape(fv->thanks));
    if (fv->camp != 0) {
        m_iconSprite->sprite = CommonWidget::LoadFactionSprite(fv->camp);
        m_iconSprite->SetNativeSize();
        m_iconSprite->GetGameObject().SetActive(true);
    } else {
        m_iconSprite->GetGameObject().SetActive(false);
    }
    if (m_head) host::Engine::Destroy(*m_head);
    // Cleared before the attempt below: if making the portrait throws, no handle to the old one or
    // its shadow remains.
    m_head = {};
    m_headShadow = {};
    try {
        host::GameObject& head = CommonWidget::CreateHeadObj(fv->clan, fv->sex, fv->lv, true, true, true, 1);
        head.SetParent(&m_headParentNode->GetGameObject(), false);
        head.GetTransform().SetLocalPosition(glm::vec3(0));
        head.GetTransform().SetLocalScale(glm::vec3(1));
        m_head = host::Handle<host::GameObject>(&head);
        if (host::GameObject* shadow = head.FindChild("HeadNode/Shadow"))
            m_headShadow = host::Handle<host::GameObject>(shadow);
        // Each fill makes a new portrait with its own button, so the listener is added here and
        // not in OnBound.
        if (auto* button = head.GetComponent<host::Button>()) {
            host::Handle<FriendCellView> self(this);
            button->onClick.AddListener([self] {
                if (self) self->OnClickHeadBtn();
            });
        }
    } catch (const std::invalid_argument&) {
        // a school the portraits do not know: the cell shows no portrait
    }
    m_marryTip->GetGameObject().SetActive(FriendsSeams::Instance().CheckIsLover(fv->id));
    // Comes after the portrait, since Change also switches the shadow found in it.
    Change(fv->isOnline != 0);
}

void FriendCellView::Change(bool isOn) {
    Bind();
    m_darkBg->GetGameObject().SetActive(!isOn);
    if (m_headShadow) m_headShadow->SetActive(!isOn);
}

void FriendCellView::OnClickHeadBtn() {
    if (m_actShowView && m_fv) m_actShowView(1, m_fv);
}

void FriendCellView::OnClickToggleShowInfo(bool value) {
    // Only switching on reports; switching off is ignored.
    if (value && m_actShowView && m_fv) m_actShowView(2, m_fv);
}
