/*
 * Manages a formed group from the proxy's current record. Select must run first: it copies the
 * chosen group into the proxy's mData, which the member list, the rename, the upgrade and the
 * leaving dialog then read. A rename passes from the two input fields through the checks in
 * OnClickBtn_Confirm into Nextname and out as notifications; SwornShowNameUI later displays that
 * Nextname. The upgrade is sent straight to the network, while leaving waits for the player's
 * answer in a dialog.
 */
#include "features/sworn/legacy/Bottom_Manage_Sworn.h"

#include <any>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/log/DebugUtil.h"
#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "features/chat/MaskWord.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/sworn/legacy/SwornPanelCells.h"
#include "features/sworn/model/NewSwornSVO.h"
#include "features/sworn/model/SwornRecords.h"
#include "host/widgets/CodePoints.h"
#include "role/RoleInfoProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"

using N = NotificationConstant;
using namespace sworn_cells;

namespace {

// Makes a stored name readable: "桃园|双|客" becomes "桃园双客". The text is taken by value, so the
// caller's name keeps its separators.
std::string WithoutBars(std::string text) {
    std::erase(text, '|');
    return text;
}

// What the buy mark's button does: quick buy of one rename item.
const std::function<void()>& BuyRenameItem() {
    static const std::function<void()> action = [] {
        Util_ZAD::SHOW_QUICK_BUY_VIEW(Bottom_Manage_Sworn::kRenameItem, 1);
    };
    return action;
}

}  // namespace

// The range check has to come before the array access. A count of 2 gives "双", while 12 has no
// word and comes back as the digits "12".
std::string Bottom_Manage_Sworn::NumToCN(int count) {
    static constexpr std::array<const char*, 10> kWords = {"零", "一", "双", "三", "四",
                                                           "五", "六", "七", "八", "九"};
    if (count < 0 || count > 9) return std::to_string(count);
    return kWords[static_cast<std::size_t>(count)];
}

// Keeps empty parts and returns at least one: "桃园|双|客" gives three parts, "桃园|" gives "桃园" and an
// empty one, and an empty name gives a single empty part. Callers therefore test the number of
// parts before they index.
std::vector<std::string> Bottom_Manage_Sworn::SplitName(const std::string& name) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t bar = name.find('|', from);
        parts.push_back(name.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos) return parts;
        from = bar + 1;
    }
}

void Bottom_Manage_Sworn::OnBound() {
    List_Role = Cells(GetGameObject(), "List_Role", kCells);
    // Reuses the component if the object already has one, so a second one is not added beside it.
    CoseItem = &CellObject(GetGameObject(), "Panel_ModifyName/CoseItem").GetOrAddComponent<ItemCellView>();
    using V = Bottom_Manage_Sworn;
    const host::Handle<V> self(this);
    // Close and Cancel only hide the panel; the typed text stays until OnClickBtn_ModifyName
    // clears it on the next opening.
    const auto hideRename = [](V& panel) { panel.Panel_ModifyName->SetActive(false); };
    BindButton(Btn_ModifyName, self, &V::OnClickBtn_ModifyName);
    BindButton(Btn_Close, self, hideRename);
    BindButton(Btn_Cancel, self, hideRename);
    BindButton(Btn_Comfirm, self, &V::OnClickBtn_Confirm);
    BindButton(Btn_Upgrade, self, &V::OnClickBtn_Upgrade);
    BindButton(Btn_Quit, self, &V::OnClickBtn_Quit);
}

SwornProxy* Bottom_Manage_Sworn::Proxy() {
    if (!mProxy) mProxy = SwornProxy::Current();
    return mProxy;
}

// Makes the group current for the whole proxy, not just for this panel. An id without a group
// empties mData, which also takes away the captain's rename button and the use of the upgrade
// button.
void Bottom_Manage_Sworn::Select(std::int32_t groupid) {
    Bind();
    Panel_ModifyName->SetActive(false);
    SwornProxy* model = Proxy();
    if (!model) return;
    const SwornProxy::SwornData* group = model->GetSwornData(groupid);
    model->mData = group ? std::optional<SwornProxy::SwornData>(*group) : std::nullopt;
    IsCaptain = model->mData && model->mData->isCaptain(NewSwornSVO::SelfId());
    Btn_ModifyName->GetGameObject().SetActive(IsCaptain);
    Btn_Upgrade->interactable = IsCaptain;
}

void Bottom_Manage_Sworn::ShowUI(std::int32_t groupid) {
    Select(groupid);
    SwornProxy* model = Proxy();
    if (!model) return;
    // Fills the field only while it is empty, so a name put there by SwornShowNameUI is not
    // overwritten.
    if (InputField->GetText().empty() && model->mData) InputField->SetText(WithoutBars(model->mData->name));
    InitRoles();
}

// Shows the name last composed by OnClickBtn_Confirm rather than the one in the group's record;
// before any such name the field is emptied.
void Bottom_Manage_Sworn::SwornShowNameUI(std::int32_t groupid) {
    Select(groupid);
    InputField->SetText(WithoutBars(Nextname));
    InitRoles();
}

// Seniority counts from 1, so 1 reads List_Name[0]. A value below 1 is mapped to the list's size,
// which fails the next check and leaves the title blank instead of wrapping around to a huge
// index. List_Name has to be filled by InitRoles beforehand.
void Bottom_Manage_Sworn::SetCell(host::GameObject& cell, std::int64_t roleid, std::int32_t seniority) {
    const std::size_t s = seniority >= 1 ? static_cast<std::size_t>(seniority - 1) : List_Name.size();
    TextOf(cell, "Text_Sort").text = s < List_Name.size() ? List_Name[s] : std::string();
    if (const FriendRef f = SwornProxy::GetFriendVOByRoleID(roleid)) {
        Head(cell, "Image_Head (3)", f->clan);
        ShowName(cell, f->name);
        TextOf(cell, "Text_Lv").text = std::to_string(f->lv);
        TextOf(cell, "Text_Degree").text = "好友度：" + std::to_string(f->friendly);
        return;
    }
    // A role that is not found as a friend is drawn from RoleInfoProxy, with clan 0, an empty name
    // and level 0 if there is no such proxy.
    RoleInfoProxy* role = RoleInfoProxy::Current();
    Head(cell, "Image_Head (3)", role ? role->roleBaseInfo().clan : 0);
    ShowName(cell, role ? role->roleBaseInfo().name() : std::string());
    TextOf(cell, "Text_Lv").text = std::to_string(role ? role->roleBaseInfo().level : 0);
    // The cells are reused, so the friendship line of a friend shown here earlier has to be
    // removed.
    TextOf(cell, "Text_Degree").text.clear();
}

void Bottom_Manage_Sworn::InitRoles() {
    SwornProxy* model = Proxy();
    // Points into the proxy's record, so nothing in the loop may replace mData. A null pointer
    // hides every cell.
    const auto* pairs = model && model->mData ? &model->mData->List_RoleID_Index : nullptr;
    // Must be rebuilt before the loop, because SetCell takes the titles from it.
    List_Name = model && model->mData ? SwornProxy::GetNameList(*model->mData) : std::vector<std::string>{};
    for (std::size_t i = 0; i < List_Role.size(); ++i) {
        const bool shown = pairs && i < pairs->size();
        List_Role[i]->SetActive(shown);
        if (shown) SetCell(*List_Role[i], (*pairs)[i].first, (*pairs)[i].second);
    }
}

void Bottom_Manage_Sworn::UpdateSelect() {
    Bind();
    host::GameObject& mark = CellObject(CoseItem->GetGameObject(), "Select (1)");
    if (Util_ZAD::GetItemNumByItemID(kRenameItem) >= 1) {
        mark.SetActive(false);
        return;
    }
    mark.SetActive(true);
    host::Button& buy = WidgetOn<host::Button>(mark);
    // This method runs repeatedly; without the removal each run would add a listener and one click
    // would open the purchase several times.
    buy.onClick.RemoveAllListeners();
    buy.onClick.AddListener(BuyRenameItem());
}

void Bottom_Manage_Sworn::OnClickBtn_ModifyName() {
    Bind();
    SwornProxy* model = Proxy();
    if (!model) return;
    if (!model->IfBoss()) {
        PopTips::ShowPopTips("只有老大才能更改称谓");
        return;
    }
    Panel_ModifyName->SetActive(true);
    const std::vector<std::string> parts =
        model->mData ? SplitName(model->mData->name) : std::vector<std::string>{};
    // Only the middle part is shown, since the player cannot edit it: "桃园|三|客" shows "三". A name
    // with fewer than two parts shows nothing.
    Text_Num->SetMarkup(host::Markup::Escape(parts.size() >= 2 ? parts[1] : std::string()));
    InputField_Prefix->SetText("");
    InputFiedl_Suffix->SetText("");
    try {
        CoseItem->UpdateItemCellView(kRenameItem);
    } catch (const std::runtime_error& error) {
        // A table without the rename item: the cell stays as it was.
        DebugUtil::log(std::string("sworn: ") + error.what(), DebugUtil::ERROR);
    }
    UpdateSelect();
}

void Bottom_Manage_Sworn::OnClickBtn_Confirm() {
    Bind();
    SwornProxy* model = Proxy();
    if (!model || !model->mData) return;
    const std::string prefix = InputField_Prefix->GetText();
    const std::string suffix = InputFiedl_Suffix->GetText();
    // Counts characters rather than bytes, because a Chinese character takes several bytes in
    // UTF-8 and the limits below are meant in characters.
    const std::size_t prefixChars = host::CodePoints::Count(prefix);
    const std::size_t suffixChars = host::CodePoints::Count(suffix);
    // The first failed test decides the tip, so the player sees one reason at a time. The prefix
    // is judged before the suffix, and the item count comes last.
    const char* refusal = nullptr;
    if (!Util_ZAD::IsAllCN(prefix))
        refusal = "前缀必须全部为中文";
    else if (prefixChars < 2 || prefixChars > 3)
        refusal = "前缀必须全部2-3个中文";
    else if (!Util_ZAD::IsAllCN(suffix))
        refusal = "称号必须全部为中文";
    else if (suffixChars < 1 || suffixChars > 2)
        refusal = "称号必须全部1-2个中文";
    else if (Util_ZAD::GetItemNumByItemID(kRenameItem) < 1)
        refusal = "易名简不足";
    if (refusal) {
        PopTips::ShowPopTips(refusal);
        return;
    }
    // Four members with prefix "桃园" and suffix "客" give "桃园|四|客", the form that SplitName takes
    // apart.
    Nextname =
        prefix + "|" + NumToCN(static_cast<int>(model->mData->List_RoleID_Index.size())) + "|" + suffix;
    // The parts are tested one by one, without the separators and the number word between them.
    if (MaskWord::Instance().BlMaskWords(prefix) || MaskWord::Instance().BlMaskWords(suffix)) {
        PopTips::ShowPopTips(LocalizationText::GetText("CREATEROLE_MASKWORD"));
        return;
    }
    // The number word takes part in the comparison: with an unchanged prefix and suffix, "桃园|双|客"
    // still differs from "桃园|三|客" after a member joins.
    if (Nextname == model->mData->name) {
        PopTips::ShowPopTips("此称谓已存在");
        return;
    }
    // Receivers read the values by position and exact type: the group's id, the name as a
    // std::string, and an int.
    const std::vector<std::any> body{model->mData->id, Nextname, 1};
    NotifyFacade(N::CMD_SWORNSHIP1, body);
    NotifyFacade(N::CMD_SWORN_RENAME, body);
}

void Bottom_Manage_Sworn::OnClickBtn_Upgrade() {
    Bind();
    SwornProxy* model = Proxy();
    // The method is public and can be called without the button, so the captain's right stored in
    // interactable is tested again.
    if (!model || !Btn_Upgrade->interactable) return;
    // Also guards the front() and List_Role[0] accesses below, which need at least one member and
    // one cell.
    if (!model->mData || model->mData->List_RoleID_Index.empty() || List_Role.empty()) {
        PopTips::ShowPopTips("好友度需要达到1000！");
        return;
    }
    const auto& first = model->mData->List_RoleID_Index.front();
    SetCell(*List_Role[0], first.first, first.second);
    NetMgr::Instance().SendWritten(ProtocolIn::CMD_SWORN_TITLE_QUALITY,
                                   wire::Fields(Message::SwornGroupRequest{model->GetGroupID()}));
}

void Bottom_Manage_Sworn::OnClickBtn_Quit() {
    Bind();
    // Checked before the question is asked; nothing is deducted here.
    if (Util_ZAD::GetMoneyNumByType(kCopper) < kQuitCost) {
        PopTips::ShowPopTips("货币不足");
        return;
    }
    // The panel may be gone by the time the player answers, so the callback holds a handle and
    // tests it instead of capturing a bare pointer.
    const host::Handle<Bottom_Manage_Sworn> self(this);
    MessageBox::Show(
        "", "退出结义关系后，与所有结义兄弟姐妹的友好度将被清零。确定花费30000铜钱割袍断义吗？",
        [self] {
            if (!self) return;
            SwornProxy* model = self->Proxy();
            // The group is read when the player confirms, not when the dialog opens; without a
            // current group the id sent is 0.
            NotifyFacade(N::CMD_SWORN_EXIT, model && model->mData ? model->mData->id : 0);
        },
        MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {}, {}, 30, "确定", "取消", CanvasLayerOption::Overlay);
}
