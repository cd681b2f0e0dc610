/*
 * Lets the captain compose the group's name and lets the other members watch it. ShowUI sets the
 * role and the number word, after which each edit passes through OnValueChanged, GetName and Send
 * with flag 0. The confirm button takes the same path with flag 1, but only after stricter checks.
 * For the others UpdateUI copies the name from the proxy's record into the fields.
 */
#include "features/sworn/legacy/Bottom_Name_Sworn.h"

#include <any>
#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/chat/MaskWord.h"
#include "features/sworn/legacy/Bottom_Manage_Sworn.h"
#include "features/sworn/legacy/SwornPanelCells.h"
#include "host/log/Log.h"
#include "host/widgets/CodePoints.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"

using N = NotificationConstant;
using namespace sworn_cells;

namespace {

std::size_t Pairs(const SwornProxy& model) { return model.mData ? model.mData->List_RoleID_Index.size() : 0; }

// The separators have to go before the all-Chinese test, which they would fail: "桃园|双|客" is tested
// as "桃园双客".
std::string WithoutBars(std::string text) {
    std::erase(text, '|');
    return text;
}

}  // namespace

void Bottom_Name_Sworn::OnBound() {
    List_Role = Cells(GetGameObject(), "List_Role", kCells);
    InputField_Prefix->onValueChanged.AddListener([this](const std::string&) { OnValueChanged(); });
    InputField_Suffix->onValueChanged.AddListener([this](const std::string&) { OnValueChanged(); });
    BindButton(Btn_Confirm, host::Handle<Bottom_Name_Sworn>(this), &Bottom_Name_Sworn::OnClickBtn_Confirm);
}

SwornProxy* Bottom_Name_Sworn::Proxy() {
    if (!mProxy) mProxy = SwornProxy::Current();
    return mProxy;
}

// The number of pairs decides how many cells are visible, but the seniority decides who stands
// where: seniority 2 fills cell 1, wherever its pair is in the list.
void Bottom_Name_Sworn::InitRoles() {
    SwornProxy* model = Proxy();
    if (!model) return;
    const std::size_t pairs = Pairs(*model);
    List_Name = model->mData ? SwornProxy::GetNameList(*model->mData) : std::vector<std::string>{};
    for (std::size_t i = 0; i < List_Role.size(); ++i) List_Role[i]->SetActive(i < pairs);
    if (!model->mData) return;
    for (const auto& [role, seniority] : model->mData->List_RoleID_Index) {
        const auto record = model->Dic_RoleID_SwornRoleData.find(role);
        // Keeps the cell index within the row and the iterator valid; a pair that fails is skipped
        // and its cell keeps its earlier content.
        if (seniority < 1 || static_cast<std::size_t>(seniority) > List_Role.size() ||
            record == model->Dic_RoleID_SwornRoleData.end())
            continue;
        const std::size_t s = static_cast<std::size_t>(seniority - 1);
        host::GameObject& cell = *List_Role[s];
        Show(cell, "Image_Head", true);
        Head(cell, "Image_Head (3)", record->second.clan);
        TextOf(cell, "Text_Lv").text = std::to_string(record->second.lv);
        ShowName(cell, record->second.name);
        TextOf(cell, "Text_Sort").text = s < List_Name.size() ? List_Name[s] : std::string();
    }
}

// Sets up the panel for one of two roles: the captain gets editable fields and the confirm button,
// the others get fields they cannot use and their own two texts.
void Bottom_Name_Sworn::ShowUI(bool isCaptain) {
    Bind();
    SwornProxy* model = Proxy();
    if (!model) return;
    IsCaptain = isCaptain;
    InputField_Prefix->interactable = IsCaptain;
    InputField_Suffix->interactable = IsCaptain;
    // Undoes the lock that an earlier call may have set at the end of this method.
    InputField_Prefix->readOnly = false;
    InputField_Suffix->readOnly = false;
    if (IsCaptain) {
        InputField_Prefix->SetText("");
        InputField_Suffix->SetText("");
    }
    Text_Des_1->GetGameObject().SetActive(IsCaptain);
    Text_Des_2->GetGameObject().SetActive(IsCaptain);
    Btn_Confirm->GetGameObject().SetActive(IsCaptain);
    Text_Des_3->GetGameObject().SetActive(!IsCaptain);
    Text_Des_4->GetGameObject().SetActive(!IsCaptain);
    // More than a display: GetName builds the middle part of the name from this text, so it has to
    // be set before a name is made.
    Text_Num->text = Bottom_Manage_Sworn::NumToCN(static_cast<int>(Pairs(*model)));
    InitRoles();
    if (IsCaptain && model->mData) {
        const std::vector<std::string> parts = Bottom_Manage_Sworn::SplitName(model->mData->name);
        // Three parts mean the group already has a complete name. "桃园|双|客" puts "桃园" and "客" into
        // the fields and locks them; an empty name splits into one part and leaves them open.
        if (parts.size() == 3) {
            InputField_Prefix->SetText(parts[0]);
            InputField_Suffix->SetText(parts[2]);
            InputField_Prefix->readOnly = true;
            InputField_Suffix->readOnly = true;
        }
    }
}

// An empty result only ever means a refusal, because two empty inputs still give the separators
// around the number word, such as "|双|". A masked word shows a tip, while a typed separator is
// only logged.
std::string Bottom_Name_Sworn::GetName() const {
    const std::string& prefix = InputField_Prefix->GetText();
    const std::string& suffix = InputField_Suffix->GetText();
    // A typed separator would add parts of its own to the name the server splits.
    if (prefix.find('|') != std::string::npos || suffix.find('|') != std::string::npos) {
        host::Log::Info("sworn: a name part holding \"|\" is not sent");
        return {};
    }
    if (MaskWord::Instance().BlMaskWords(prefix) || MaskWord::Instance().BlMaskWords(suffix)) {
        PopTips::ShowPopTips(LocalizationText::GetText("CREATEROLE_MASKWORD"));
        return {};
    }
    return prefix + "|" + Text_Num->text + "|" + suffix;
}

// Flag 0 marks a change while typing and 1 the confirmed name. The first value of the body depends
// on ifCreate: the list of role ids for a new group, or the id of an existing one, with 0 if none
// is current.
void Bottom_Name_Sworn::Send(const std::string& name, int flag) {
    SwornProxy* model = Proxy();
    if (!model) return;
    if (model->ifCreate)
        NotifyFacade(N::CMD_SWORN_CREATE, std::vector<std::any>{model->List_RoleID_Temp, name, flag});
    else
        NotifyFacade(N::CMD_SWORN_RENAME,
                     std::vector<std::any>{model->mData ? model->mData->id : 0, name, flag});
}

// Sends unfinished input too, for example "桃|双|", since lengths and characters are checked only on
// confirm. The captain test keeps the text that UpdateUI writes for other members from being sent.
void Bottom_Name_Sworn::OnValueChanged() {
    if (!IsCaptain) return;
    const std::string name = GetName();
    if (!name.empty()) Send(name, 0);
}

void Bottom_Name_Sworn::OnClickBtn_Confirm() {
    Bind();
    SwornProxy* model = Proxy();
    if (!model) return;
    const std::string name = GetName();
    if (name.empty()) return;
    // With someone offline the name is not sent. Instead a vote of 0 goes out for the current
    // group, the same message as the disagree button of Panel_Rule_Sworn.
    if (model->IfHasOffline()) {
        PopTips::ShowPopTips("有玩家不在线，结义失败！");
        NotifyFacade(N::CMD_SWORN_VOTE_IN, std::vector<std::any>{0, model->curGroupID});
        return;
    }
    if (!Util_ZAD::IsAllCN(WithoutBars(name))) {
        PopTips::ShowPopTips("结义名字必须全部为中文！");
        return;
    }
    // Counted in characters, not bytes: "桃园" counts as 2 and passes, although it is longer than 3
    // bytes in UTF-8.
    const std::size_t prefix = host::CodePoints::Count(InputField_Prefix->GetText());
    if (prefix < 2 || prefix > 3) {
        PopTips::ShowPopTips("前缀必须全部2-3个中文");
        return;
    }
    const std::size_t suffix = host::CodePoints::Count(InputField_Suffix->GetText());
    if (suffix < 1 || suffix > 2) {
        PopTips::ShowPopTips("称号必须全部1-2个中文");
        return;
    }
    // Reached only when every check above has passed; flag 1 sets it apart from the changes sent
    // while typing.
    Send(name, 1);
}

void Bottom_Name_Sworn::UpdateUI() {
    Bind();
    SwornProxy* model = Proxy();
    // The captain is left out so that a refresh does not overwrite what is being typed.
    if (IsCaptain || !model) return;
    InitRoles();
    const std::vector<std::string> parts =
        model->mData ? Bottom_Manage_Sworn::SplitName(model->mData->name) : std::vector<std::string>{};
    // An incomplete name empties both fields instead of leaving parts of an earlier one.
    InputField_Prefix->SetText(parts.size() >= 3 ? parts[0] : std::string());
    InputField_Suffix->SetText(parts.size() >= 3 ? parts[2] : std::string());
}
