#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/model/IDataModel.h"
#include "features/friends/FocusParameter.h"
#include "features/friends/friend/FriendGroupVO.h"
#include "features/friends/friend/FriendVO.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class AppListView;
class ChangeGroupView;
class ChooseEditView;
class EditGroupView;
class FAddFriendView;
struct ChatVoiceVo;
class FriendFunctionProxy;
class FriendFunctionView;
namespace host {
class GameObject;
class Notification;
}  // namespace host

// The friends tab of the social hub: asks the server for the lists when the tab opens, shows the
// window once they are in, keeps the recent contacts and contacts tabs drawn, carries out the
// friend actions of the operation menu, and lights the add-friend button for applications.
class FriendFunctionMediator : public host::TableMediator<FriendFunctionMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "FriendFunctionMediator";

    FriendFunctionMediator();
    ~FriendFunctionMediator() override;
    static host::InterestTable<FriendFunctionMediator> Interests();
    static FriendFunctionMediator* Current();

    FriendFunctionProxy* m_ffp = nullptr;
    FriendGroupRef m_selectGroup;
    host::Handle<host::GameObject> m_parentShow;
    std::optional<FocusParameter> m_focused;
    FriendRef m_selectFv;
    std::int32_t m_lateOpen = 0;
    FriendRef m_speekFv;
    bool m_isShowPoint = false;

    FriendFunctionView* view() const { return view_.Get(); }

    void ShowFriendView();
    void CloseView(bool destroy);
    void OnToggleValueChanged(std::int32_t index);
    void OnClickShowView(std::int32_t kind, const FriendRef& fv);
    // The candidates come with type "4".
    void ShowView(const std::string& type, const FriendList* candidates = nullptr);
    void HandleFriRequest();
    void ClickOnPerInfo();
    void ClickOnAddFrid();
    void OnClickBtnAddFri(const FriendRef& fv);
    void OnClickBtnSearch(const std::string& name);
    void OnClickBtnChange();
    void OnInsertOneLatelyLinkMan(std::int32_t tabIndex);
    void RefreshOne(const FriendRef& fv);
    void ResetTab();

    // The private chat panel: its buttons, the contact's lines, the voice keys and the input
    // extension's emotions and texts.
    void OnClickTalkListButton(std::int32_t kind, const FriendRef& fv, const std::string& text);
    void OnClickGroup();
    void OpenTalk(const FriendRef& fv);
    void HandleInput(std::int32_t kind, const std::string& text);
    // Each uploaded recording of the private chat goes out as a voice line to its receiver.
    static void onVoiceChatFromServer(const std::string& text, const ChatVoiceVo& vo);
    // Half the GB2312 bytes, rounded up, at most the panel's limit; otherwise the tip.
    bool isByteCountValue(const std::string& text);

    void Reset() override;

    // ---- The sub-windows: group editing, the add-friend window and the applications.
    host::Handle<AppListView> m_appListView;
    host::Handle<FAddFriendView> m_addFriendView;
    host::Handle<ChangeGroupView> m_cgView;

    // The group editor and the edit-or-delete choice of the shown window; nullptr without one.
    EditGroupView* M_EditGroupView();
    ChooseEditView* M_ChooseEdit();
    void OnClickShowEditGroup(const FriendGroupRef& fgv);
    void OnClickChooseEdit(std::int32_t choice);
    void OnClickAddGroup(std::int32_t type, const FriendGroupRef& fgv, const std::string& name);
    void ShowChangeGroup(const std::any& body);
    void SendToChangeGroup(const FriendGroupRef& fgv, const std::any& body);
    void OnClickBtnApp();
    void OnClickBtnRes(std::int32_t answer, const FriendRef& fv);
    void OnClickBtnAllRes(std::int32_t answer);

private:
    static void RegisterSubWindowViews();
    void BindSubWindows();
    void OnShowChangeGroup(const host::Notification& n);
    void OnAddFriendLoaded(FAddFriendView& loaded);
    void OnAppListLoaded(AppListView& loaded);
    void OnChangeGroupLoaded(ChangeGroupView& loaded, const std::any& body);
    void NoteGroupMade();
    // The name of the group asked for last, until the server's group list holds it.
    std::string m_groupAsked;

    FriendFunctionProxy* Model();
    void OnOpen(const host::Notification& n);
    void OnClose(const host::Notification& n);
    void OnShowView(const host::Notification& n);
    void OnDel(const host::Notification& n);
    void OnRemoveRole(const host::Notification& n);
    void OnAddBlackList(const host::Notification& n);
    void OnAdd(const host::Notification& n);
    void OnPrivateLine(const host::Notification& n);
    void OnInputText(const host::Notification& n);
    void BindTalk();
    void OnInsertLately(const host::Notification& n);
    void OnRefreshData(const host::Notification& n);
    void OnAddChange();
    void OnLoaded(FriendFunctionView& loaded);
    void Bind();
    void ShowLately();
    // What the player sees of the tab shown, on standard error.
    void SayTab();

    host::Handle<FriendFunctionView> view_;
    std::shared_ptr<FriendFunctionMediator*> self_;
};
