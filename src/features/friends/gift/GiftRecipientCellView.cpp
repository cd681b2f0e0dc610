/*
 * Fills a friend cell with name, friendliness and portrait, both directly and whenever the
 * recycling list binds another friend to it.
 */
#include "features/friends/gift/GiftRecipientCellView.h"

#include <stdexcept>
#include "util/string/StringUtil.h"

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "ui/widget/CommonWidget.h"

void GiftRecipientCellView::ResetValue(const FriendRef& fv) {
    Bind();
    fv_ = fv;
    if (!fv) return;
    m_name->SetMarkup(host::Markup::Escape(fv->name));
    m_friendly->text = fv->M_FriendLy() + "(" + std::to_string(fv->friendly) + ")";
    // A recycled cell is filled many times; without this, each fill would leave another portrait
    // under m_headInfo.
    if (head_) host::Engine::Destroy(*head_);
    try {
        host::GameObject& head =
            CommonWidget::CreateHeadObj(fv->clan, fv->sex, fv->lv, false, false, false, 1);
        head.SetParent(&m_headInfo->GetGameObject(), false);
        head.GetTransform().SetLocalPosition(glm::vec3(0));
        head.GetTransform().SetLocalScale(glm::vec3(1));
        head_ = host::Handle<host::GameObject>(&head);
    } catch (const std::invalid_argument&) {
        // a school the portraits do not know: the cell shows no portrait
        head_ = {};
    }
}

void GiftRecipientCellView::OnRenderer() {
    const FriendRef fv = DataIf<FriendVO>();
    if (!fv) return;
    ResetValue(fv);
    // Set without notifying, so that rebinding a cell does not run the toggle's change handlers as
    // if the player had tapped it.
    m_toggle->SetIsOnWithoutNotify(isChosen && isChosen(*fv));
}
