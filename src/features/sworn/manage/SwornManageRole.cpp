/*
 * Draws one member into a reusable row. SetData binds, shows the row and overwrites its texts, and
 * ClearData hides it until the next SetData.
 */
#include "features/sworn/manage/SwornManageRole.h"

#include <string>

#include "features/friends/friend/FriendFunctionProxy.h"
#include "features/sworn/model/NewSwornProxy.h"
#include "features/sworn/model/SwornMemberSVO.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"
#include "util/kit/KitLite.h"

void SwornManageRole::SetData(const SwornMemberSVO& teamMemberSVO, std::int32_t index) {
    Bind();
    GetGameObject().SetActive(true);
    NewSwornProxy* model = NewSwornProxy::Current();
    // The index is the member's zero-based place in the sorted list, and the title depends on it
    // and the clan. The player's own row shows a fixed word instead.
    m_TxtSort->text = teamMemberSVO.IsSelf
                          ? std::string("本人")
                          : (model ? model->GetSwornNameTitle(index, teamMemberSVO.Clan) : "");
    m_TxtLv->text = KitLite::GetLevelString(teamMemberSVO.Lv, true);
    m_TxtName->SetMarkup(host::Markup::Escape(teamMemberSVO.Name));
    m_ImgHead->GetGameObject().SetActive(true);
    if (const KitLite::Sprite head = KitLite::GetHeadImgage(teamMemberSVO.Clan, teamMemberSVO.Gender))
        m_ImgHead->sprite = *head;
    if (teamMemberSVO.IsSelf) {
        // The row may have shown another member before, whose friendliness would otherwise remain.
        m_TxtFriendValue->text.clear();
    } else {
        FriendFunctionProxy* friends = FriendFunctionProxy::Current();
        m_TxtFriendValue->text =
            "好友度：" + std::to_string(friends ? friends->GetFriendlyByRoleId(teamMemberSVO.RoleID) : 0);
    }
}

void SwornManageRole::ClearData() { GetGameObject().SetActive(false); }
