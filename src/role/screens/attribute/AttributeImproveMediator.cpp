/*
 * Keeps the attribute list from the latest update message and, on a show message, compares it by
 * id with the proxy's current values. An update has to come before the show, or the test answers
 * false. A dialog message moves a popup that was handed over, and does nothing without one.
 */
#include "role/screens/attribute/AttributeImproveMediator.h"

#include "core/constants/NotificationConstant.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleViews.h"
#include "ui/view/UIViewLoader.h"
#include "util/cd/GameCDMgr.h"

AttributeImproveMediator::AttributeImproveMediator() : TableMediator(NAME) {
    if (host::Facade* facade = host::Facade::Current()) roleProxy = facade->RetrieveProxy<RoleInfoProxy>();
    RegisterRoleViews();
}

host::InterestTable<AttributeImproveMediator> AttributeImproveMediator::Interests() {
    return {
        {NotificationConstant::SHOW_ROLE_ATTR_CHANGE, &AttributeImproveMediator::OnShow},
        {NotificationConstant::UPDATE_ROLE_ATTR_CHANGE, &AttributeImproveMediator::OnUpdate},
        {NotificationConstant::OPEN_NPCDIALOGPANEL_STATE, &AttributeImproveMediator::OnNpcDialog},
    };
}

void AttributeImproveMediator::OnUpdate(const RoleAttributesVO& before) {
    m_roleAttrList = std::make_unique<RoleAttributesVO>();
    // Only the list is taken over, into a new snapshot that replaces the previous one.
    m_roleAttrList->listRoleAttribute = before.listRoleAttribute;
}

void AttributeImproveMediator::OnShow() {
    // While this cooldown is nonzero the message is dropped, and lastShow_ keeps its earlier
    // answer.
    if (GameCDMgr::getInstance().getGameCD(kMuteCD)) return;
    lastShow_ = IsShow();
    ShowView();
}

bool AttributeImproveMediator::IsShow() const {
    if (!m_roleAttrList || !roleProxy || !roleProxy->roleAttributes()) return false;
    const std::vector<RoleAttributePair>& now = roleProxy->roleAttributes()->listRoleAttribute;
    // Counting starts at 1, so two changes leave 3, and the loop stops at 7, after six. An id
    // missing from the current list counts as unchanged.
    std::int32_t counter = 1;
    for (const RoleAttributePair& before : m_roleAttrList->listRoleAttribute) {
        if (counter > kMostChanges) break;
        for (const RoleAttributePair& pair : now) {
            if (pair.id == before.id && pair.value != before.value) {
                ++counter;
                break;
            }
        }
    }
    return counter > 1;
}

void AttributeImproveMediator::OnNpcDialog(bool opens) {
    AttributeImproveView* view = view_.Get();
    if (!view) return;
    if (opens) {
        host::Transform& transform = view->GetGameObject().GetTransform();
        // The shift adds to the present position, while closing sets the anchored position to zero
        // whatever the shift was.
        transform.SetPosition(transform.Position() + glm::vec3(kNpcDialogShift, 0, 0));
    } else if (auto* rect = view->GetGameObject().GetComponent<host::RectTransform>()) {
        rect->SetAnchoredPosition({0, 0});
    }
}
