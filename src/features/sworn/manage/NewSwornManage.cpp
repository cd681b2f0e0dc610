/*
 * Shows the formed group in a fixed set of role slots and handles the rename dialog. OnBound
 * collects the slots and wires the buttons; UpdateSworn copies the group from the model into SVO,
 * sorts its members into the slots and refreshes the dialog's item cell. OnClickOk compares the
 * typed texts with that SVO copy, so what counts as a change depends on the last UpdateSworn.
 */
#include "features/sworn/manage/NewSwornManage.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/log/DebugUtil.h"
#include "core/records/ItemVO.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/sworn/manage/SwornManageRole.h"
#include "features/sworn/model/NewSwornProxy.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZAD.h"

void NewSwornManage::OnBound() {
    // Emptied first so that binding again does not list the slots twice.
    m_Roles.clear();
    for (std::size_t i = 0; i < rolesRoot_->ChildCount(); ++i) {
        host::GameObject& slot = rolesRoot_->GetChild(i);
        m_Roles.emplace_back(&slot.GetOrAddComponent<SwornManageRole>());
    }
    m_ItemCell = &itemCellObject_->GetOrAddComponent<ItemCellView>();
    m_GoModifyPanel->SetActive(false);
    const host::Handle<NewSwornManage> self(this);
    // Opening and closing both pass IsLeaderOperate, so a refusal shows its tip and leaves the
    // dialog as it is. The handle guards against a click that arrives after the panel is gone.
    auto leaderShows = [self](bool shown) {
        return [self, shown] {
            if (self && self->IsLeaderOperate()) self->m_GoModifyPanel->SetActive(shown);
        };
    };
    m_BtnModify->onClick.AddListener(leaderShows(true));
    m_BtnCloseModify->onClick.AddListener(leaderShows(false));
    m_BtnCancel->onClick.AddListener(leaderShows(false));
    m_BtnOk->onClick.AddListener([self] {
        if (self) self->OnClickOk();
    });
    WidgetOn<host::Button>(*itemCellObject_).onClick.AddListener([] {
        Util_ZAD::SHOW_GET_WAY_VIEW(ITEMID, 1);
    });
}

bool NewSwornManage::IsLeaderOperate() const {
    // The group as last shown; before the first showing, the model's formed group.
    const NewSwornProxy* model = NewSwornProxy::Current();
    const NewSwornSVO* group = SVO ? &*SVO : (model ? model->GetDataBaseSworn().get() : nullptr);
    if (group && group->IsLeader()) return true;
    PopTips::ShowPopTips("您没有权限操作");
    return false;
}

std::int32_t NewSwornManage::GetItemCount() const {
    ItemProxy* items = ItemProxy::Current();
    return items ? items->GetParcelItemNumByID(ITEMID) : 0;
}

void NewSwornManage::UpdateSworn() {
    Bind();
    NewSwornProxy* model = NewSwornProxy::Current();
    const NewSwornSVO* formed = model ? model->GetDataBaseSworn().get() : nullptr;
    if (!formed) return;
    // A copy, so later changes in the model do not reach the panel until the next update.
    SVO = *formed;
    members.clear();
    m_InputField->SetText(SVO->GetNameTitle());
    m_BtnModify->interactable = SVO->IsLeader();
    // Members may be absent; an empty list then clears every slot below.
    const std::vector<NewSwornSVO::Member> listed =
        SVO->Members ? *SVO->Members : std::vector<NewSwornSVO::Member>{};
    for (const NewSwornSVO::Member& member : listed) {
        SwornMemberSVO svo;
        svo.CopyFromFriendVO(member.ID);
        svo.SortIndex = member.Idx;
        members.push_back(svo);
    }
    // Members with the same SortIndex keep the order they were listed in.
    std::stable_sort(members.begin(), members.end(), [](const SwornMemberSVO& a, const SwornMemberSVO& b) {
        return a.SortIndex < b.SortIndex;
    });
    // Three members on six slots fill slots 0 to 2 and hide 3 to 5; members beyond the last slot
    // stay in the list but are not drawn.
    for (std::size_t i = 0; i < m_Roles.size(); ++i) {
        SwornManageRole* role = m_Roles[i].Get();
        if (!role) continue;
        if (i < members.size())
            role->SetData(members[i], static_cast<std::int32_t>(i));
        else
            role->ClearData();
    }
    m_TxtNum->text = SVO->GetNameLink();
    m_InputPrefix->SetText(SVO->GetPrefix());
    m_InputSuffix->SetText(SVO->GetSuffix());
    // The cell is refreshed here as well, because the held count may have changed since the last
    // showing.
    UpdateModifyPanelInfo();
    host::UserLines::Say("sworn: the management panel shows " + SVO->GetNameTitle() + " with " +
                         std::to_string(members.size()) + " members");
}

void NewSwornManage::UpdateModifyPanelInfo() {
    Bind();
    const std::int32_t held = GetItemCount();
    ItemVO item;
    item.itemId = ITEMID;
    item.num = held;
    try {
        m_ItemCell->UpdateItemCellView(item);
    } catch (const std::runtime_error& error) {
        // A table without the rename item: the cell stays as it was.
        DebugUtil::log(std::string("sworn: ") + error.what(), DebugUtil::ERROR);
    }
    CellObject(m_ItemCell->GetGameObject(), "black").SetActive(held == 0);
}

void NewSwornManage::OnClickOk() {
    // Nothing can be renamed before UpdateSworn has stored a group.
    if (!SVO) return;
    const std::string prefix = m_InputPrefix->GetText();
    const std::string suffix = m_InputSuffix->GetText();
    // Only when both parts are unchanged is the rename refused; changing one is enough.
    if (prefix == SVO->GetPrefix() && suffix == SVO->GetSuffix()) {
        PopTips::ShowPopTips("称号相同，请重新输入");
        return;
    }
    if (GetItemCount() < 1) {
        PopTips::ShowPopTips("道具不足");
        return;
    }
    NewSwornProxy* model = NewSwornProxy::Current();
    // The dialog closes only after this check, so a rejected name leaves the typed texts in view.
    if (!model || !NewSwornProxy::IsFixNameOK(prefix, suffix)) return;
    m_GoModifyPanel->SetActive(false);
    const std::size_t count = SVO->Members ? SVO->Members->size() : 0;
    // The word for the member count sits at count minus one: three members take NUMStrings[2]. A
    // count of zero or one past the table gives an empty word.
    const std::string word = count >= 1 && count <= NewSwornProxy::NUMStrings.size()
                                 ? std::string(NewSwornProxy::NUMStrings[count - 1])
                                 : std::string();
    // The parts travel as one text joined by bars; prefix "A", suffix "B" and an empty word give
    // "A||B".
    model->RequestSwornRename(prefix + "|" + word + "|" + suffix, 1);
    PopTips::ShowPopTips("修改成功");
}
