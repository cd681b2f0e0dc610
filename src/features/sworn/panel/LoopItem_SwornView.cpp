/*
 * Shows one friend in a recycled list row: ScrollCellIndex fetches the record for an index and
 * fills the widgets, and OnClick uses the record kept from that call.
 */
#include "features/sworn/panel/LoopItem_SwornView.h"

#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/friends/friend/FriendVO.h"
#include "features/sworn/legacy/SwornProxy.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "ui/util/Util_ZAD.h"

void LoopItem_SwornView::Awake() {
    Bind();
    // The listener holds a handle rather than a bare pointer, so a click after the row is gone
    // does nothing.
    const host::Handle<LoopItem_SwornView> self(this);
    if (auto* button = GetGameObject().GetComponent<host::Button>())
        button->onClick.AddListener([self] {
            if (self) self->OnClick();
        });
}

void LoopItem_SwornView::ScrollCellIndex(std::int32_t idx) {
    Bind();
    mVo = SwornProxy::GetFriendVO(idx);
    // Without a record the widgets keep their earlier content, but OnClick does nothing because
    // mVo is now null.
    if (!mVo) return;
    Text_Lv->text = std::to_string(mVo->lv);
    Text_Degree->text = "好友度：" + std::to_string(mVo->friendly);
    // Escaped because the name goes in as markup; otherwise tags inside it would be interpreted.
    Text_Name->SetMarkup(host::Markup::Escape(mVo->name));
    Image_Head->sprite = {"SpriteSheet/main_ui", Util_ZAD::GetHeadIconByClan(mVo->clan)};
    Image_Camp->GetGameObject().SetActive(mVo->camp != 0);
    if (mVo->camp != 0) Image_Camp->sprite = {"SpriteSheet/rank_ui", "camp_" + std::to_string(mVo->camp)};
}

void LoopItem_SwornView::OnClick() {
    if (mVo) NotifyFacade(NotificationConstant::ROLE_OPERATION_VIEW_SHOW, mVo->id);
}
