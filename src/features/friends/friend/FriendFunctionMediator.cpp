/*
 * Turns notifications and button callbacks into server requests through the proxy and into redraws
 * of the friend window. Opening takes two steps: the open notification stores an optional focus
 * and asks for the data, and the refresh notification then loads the window, which is wired on its
 * first load, put on tab 0 and given the focus. Callbacks hold a weak reference to a shared slot
 * with the mediator's pointer, and the destructor nulls that slot, so late calls do nothing.
 * m_lateOpen holds the shown tab, 0 for recent contacts and 1 for groups, and decides which list
 * is redrawn.
 */
#include "features/friends/friend/FriendFunctionMediator.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "features/chat/PrivateChatInfoVo.h"
#include "features/friends/FriendsSeams.h"
#include "features/friends/FriendsUIPaths.h"
#include "features/friends/addfriend/AppListView.h"
#include "features/friends/addfriend/FAddFriendView.h"
#include "features/friends/friend/FriendCellView.h"
#include "features/friends/friend/FriendFunctionProxy.h"
#include "features/friends/friend/FriendFunctionView.h"
#include "features/friends/friend/GroupCellView.h"
#include "features/friends/friend/LatelyListView.h"
#include "features/friends/friend/LinkManView.h"
#include "features/friends/friend/TalkListView.h"
#include "features/friends/group/ChangeGroupView.h"
#include "features/friends/social/SocialConnectionsView.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;
// Non-owning pointer to the mediator constructed last; null before the first one exists and after
// that one is destroyed.
FriendFunctionMediator* current = nullptr;

// A std::any cast matches the exact stored type, so both integer widths are tried and the narrow
// one is widened: an int32 42 comes back as int64 42. An empty body or one of another type gives
// nullopt, and the callers then send nothing.
std::optional<std::int64_t> RoleIdOf(const std::any& body) {
    if (const auto* id = std::any_cast<std::int64_t>(&body)) return *id;
    if (const auto* id = std::any_cast<std::int32_t>(&body)) return *id;
    return std::nullopt;
}

// A shared reference is passed on and still points to the sender's record, while a record held by
// value is copied into a new object, so later changes to it don't reach the sender. The result can
// be null, also when the body holds a null reference, so callers test it.
FriendRef RecordOf(const std::any& body) {
    if (const auto* fv = std::any_cast<FriendRef>(&body)) return *fv;
    if (const auto* fv = std::any_cast<FriendVO>(&body)) return std::make_shared<FriendVO>(*fv);
    return nullptr;
}

}  // namespace

// Registers the window classes up front, because ShowFriendView and the sub-window openers later
// ask for them by type.
FriendFunctionMediator::FriendFunctionMediator() : TableMediator(NAME) {
    DataModelManager::RegisterDataModel(this);
    UIViewLoader::RegisterView<FriendFunctionView>(FriendFunctionView::kAssetName);
    RegisterSubWindowViews();
    current = this;
}

// Nulling the slot's content, rather than just dropping it, also covers a callback that has
// already locked the slot or a loader that still shares it.
FriendFunctionMediator::~FriendFunctionMediator() {
    if (self_) *self_ = nullptr;
    // A newer mediator may have taken over in the meantime; its entry must survive the destruction
    // of the older one.
    if (current == this) current = nullptr;
}

FriendFunctionMediator* FriendFunctionMediator::Current() { return current; }

// Handlers may take the notification or no argument at all. Data arrival, not the open request, is
// mapped to ShowFriendView, so the window appears with filled lists.
host::InterestTable<FriendFunctionMediator> FriendFunctionMediator::Interests() {
    using M = FriendFunctionMediator;
    return {
        {N::FRIEND_FUNCTION_OPEN, &M::OnOpen},
        {N::FRIEND_REFRESH_ALL_DATA, &M::ShowFriendView},
        {N::FRIEND_FUNCTION_CLOSE, &M::OnClose},
        {N::FRIEND_HANDLE_RECEIVE_NEW_APPLY, &M::HandleFriRequest},
        {N::FRIEND_SEND_TO_SHOW_VIEW, &M::OnShowView},
        {N::FRIEND_FUNCTION_DEL, &M::OnDel},
        {N::FRIEND_ADD_CHANGE, &M::OnAddChange},
        {N::FRIEND_GROUP_REMOVE_ROLE, &M::OnRemoveRole},
        {N::FRIEND_ADD_BLACKLIST, &M::OnAddBlackList},
        {N::FRIEND_FUNCTION_ADD, &M::OnAdd},
        {N::ADD_PRIVATE_CHAT_INFOR, &M::OnPrivateLine},
        {N::FRIEND_INSERT_ONE_LATELY_LINKMAN, &M::OnInsertLately},
        {N::OPEN_ADD_FRIEND_VIEW_TWO, &M::ClickOnAddFrid},
        {N::FRIEND_REFRESH_DATA, &M::OnRefreshData},
        {N::FRIEND_RESET_TAB, &M::ResetTab},
        {N::EXTENDED_CHAT_PRIVATE_SET_INPUT_TEXT, &M::OnInputText},
        {N::FRIEND_SHOW_CHANGE_GROUP, &M::OnShowChangeGroup},
    };
}

// Looks the proxy up on first use and caches it. A failed lookup leaves the cache null, so the
// next call tries again; callers must therefore handle null each time. Reset empties the cache.
FriendFunctionProxy* FriendFunctionMediator::Model() {
    if (!m_ffp)
        if (host::Facade* facade = host::Facade::Current())
            m_ffp = facade->RetrieveProxy<FriendFunctionProxy>(FriendFunctionProxy::NAME);
    return m_ffp;
}

// An open request without a focus clears the former one, otherwise a plain opening would jump to
// the contact of an earlier request.
void FriendFunctionMediator::OnOpen(const host::Notification& n) {
    if (const auto* focus = std::any_cast<FocusParameter>(&n.Body()))
        m_focused = *focus;
    else
        m_focused.reset();
    if (FriendFunctionProxy* model = Model()) model->SendToGetAllData();
}

// The slot has to exist before the load, since Bind copies weak references from self_ and one
// taken from an empty pointer could never be locked. It is made once and shared by all windows of
// this mediator.
void FriendFunctionMediator::ShowFriendView() {
    if (!self_) self_ = std::make_shared<FriendFunctionMediator*>(this);
    OpenScreenFor<FriendFunctionView>(self_, UIType::FriendFunctionView,
                                      {CanvasLayerOption::Game, false, false, false},
                                      &FriendFunctionMediator::OnLoaded);
}

void FriendFunctionMediator::OnLoaded(FriendFunctionView& loaded) {
    // Wiring is skipped while view_ is still set. CloseView with destroy empties view_, so the
    // next loaded window is wired again.
    if (!view_) {
        view_ = host::Handle<FriendFunctionView>(&loaded);
        Bind();
    }
    FriendFunctionView& v = *view_;
    // Bind may just have found this parent, so the check comes after it. The local position is set
    // after reparenting because it is relative to the new parent.
    if (m_parentShow) {
        v.GetGameObject().SetParent(m_parentShow.Get(), false);
        v.GetGameObject().GetTransform().SetLocalPosition({0, 20, 0});
    }
    v.SetSelectedByIndex(0);
    FriendFunctionProxy* model = Model();
    if (m_focused && model) {
        // Three kinds of focus: tab -1 redraws the recent contacts, a focus with a record inserts
        // that record, and one without a record passes on its id and tab. With role 7, tab 0 and
        // no record the call is InsertOneLatelyLinkMan(7, 0).
        if (m_focused->m_tab == -1) {
            ShowLately();
        } else if (m_focused->m_fv) {
            model->InsetNewLatelyLinkMan(m_focused->m_fv, true);
        } else {
            model->InsertOneLatelyLinkMan(m_focused->m_roleId, m_focused->m_tab);
            m_focused.reset();
        }
        if (m_isShowPoint) v.M_SetPointShow(true);
    }
    if (model) {
        std::size_t online = 0;
        // Null entries count in the total but not as online: three entries, one null and one
        // online, give "3 friends, 1 online".
        for (const FriendRef& fv : model->M_FriendDataList())
            if (fv && fv->M_IsOnLine()) ++online;
        host::UserLines::Say("friends: " + std::to_string(model->M_FriendDataList().size()) + " friends, " +
                             std::to_string(online) + " online");
    }
    SayTab();
    SendNotification(N::START_DO_NOVICE, std::int32_t{142});
    SendNotification(N::START_DO_NOVICE, std::int32_t{132});
    SendNotification(N::UN_LOCK_SOCIALCONNECTION);
}

// Needs view_ and self_ to be set. Each callback tests twice: the lock fails once the slot is
// gone, and the inner pointer is null once the mediator is gone while something still holds the
// slot.
void FriendFunctionMediator::Bind() {
    FriendFunctionView& v = *view_;
    const std::weak_ptr<FriendFunctionMediator*> self = self_;
    v.m_actPerInfo = [self] {
        if (const auto alive = self.lock(); alive && *alive) (*alive)->ClickOnPerInfo();
    };
    v.m_actAddFrid = [self] {
        if (const auto alive = self.lock(); alive && *alive) (*alive)->ClickOnAddFrid();
    };
    v.m_actToggleChanged = [self](std::int32_t index) {
        if (const auto alive = self.lock(); alive && *alive) (*alive)->OnToggleValueChanged(index);
    };
    // Both lists share this handler, so a click on a contact has the same effect on either tab.
    auto click = [self](std::int32_t kind, const FriendRef& fv) {
        if (const auto alive = self.lock(); alive && *alive) (*alive)->OnClickShowView(kind, fv);
    };
    v.M_LatelyListView().m_actShowClickView = click;
    LinkManView& linkMan = v.M_LinkManView();
    linkMan.m_actShowClickView = click;
    linkMan.m_actClickGroup = [self] {
        if (const auto alive = self.lock(); alive && *alive) (*alive)->OnClickGroup();
    };
    linkMan.m_actEditGroup = [self](const FriendGroupRef& fgv) {
        if (const auto alive = self.lock(); alive && *alive) (*alive)->OnClickShowEditGroup(fgv);
    };
    BindTalk();
    // The hub's widgets must be declared before m_childViewNode is read. Without a hub or node the
    // parent stays empty and OnLoaded leaves the window where it is.
    if (!m_parentShow)
        if (SocialConnectionsView* hub = SocialConnectionsView::Instance()) {
            hub->DeclareWidgets();
            if (hub->m_childViewNode)
                m_parentShow = host::Handle<host::GameObject>(&hub->m_childViewNode->GetGameObject());
        }
    // Runs after the callbacks are assigned, so whatever the view reports during Init already
    // reaches the mediator.
    v.Init();
    BindSubWindows();
}

void FriendFunctionMediator::ShowLately() {
    FriendFunctionView* v = view();
    FriendFunctionProxy* model = Model();
    if (!v || !model) return;
    LatelyListView& lately = v->M_LatelyListView();
    lately.ResetValue(model->M_LatelyList());
    lately.SetShow(true);
}

// A missing or non-bool body counts as false, which hides the window and keeps it for reuse.
void FriendFunctionMediator::OnClose(const host::Notification& n) {
    const auto* destroy = std::any_cast<bool>(&n.Body());
    CloseView(destroy && *destroy);
}

// The asset name is read from the view, so view_ is emptied last. Without destroy the handle and
// its callbacks stay in place for the next opening.
void FriendFunctionMediator::CloseView(bool destroy) {
    FriendFunctionView* v = view();
    if (!v) return;
    if (v->TalkShown()) v->ShowTalk(false);
    m_lateOpen = 0;
    UIManager::HideUI(v->uiAssetName(), destroy, false);
    if (destroy) view_ = {};
}

// Each nonzero index means the groups tab. The list is refilled from the model even when the tab
// stays the same, which lets callers use this as a redraw.
void FriendFunctionMediator::OnToggleValueChanged(std::int32_t index) {
    FriendFunctionView* v = view();
    FriendFunctionProxy* model = Model();
    if (!v || !model) return;
    if (v->TalkShown()) v->ShowTalk(false);
    // Compared before m_lateOpen is overwritten. With m_lateOpen at 0, index 2 gives 1 != 0 and
    // the tab is reported; a second call gives 1 != 1 and stays silent.
    const bool changed = (index != 0 ? 1 : 0) != m_lateOpen;
    if (index != 0) {
        m_lateOpen = 1;
        v->M_LatelyListView().SetShow(false);
        v->M_LinkManView().SetShow(model->M_FriendGroupList());
    } else {
        m_lateOpen = 0;
        ShowLately();
        v->M_LinkManView().Close();
    }
    if (changed) SayTab();
}

// Builds one line from the model's lists, skipping null entries. Contacts Ann and Bo give
// "friends: recent contacts: Ann, Bo"; a list with nothing to name ends in "none".
void FriendFunctionMediator::SayTab() {
    FriendFunctionProxy* model = Model();
    if (!model) return;
    std::vector<std::string> shown;
    if (m_lateOpen == 1) {
        for (const FriendGroupRef& group : model->M_FriendGroupList())
            if (group) shown.push_back(group->name + " " + GroupCellView::OnlineCount(*group));
    } else {
        for (const FriendRef& fv : model->M_LatelyList())
            if (fv) shown.push_back(fv->name);
    }
    std::string line = m_lateOpen == 1 ? "friends: groups" : "friends: recent contacts:";
    for (std::size_t i = 0; i < shown.size(); ++i) line += (i == 0 ? " " : ", ") + shown[i];
    if (shown.empty()) line += " none";
    host::UserLines::Say(line);
}

// Kind 1 remembers the friend and asks for the operation menu, which needs no friend window; other
// kinds open the conversation.
void FriendFunctionMediator::OnClickShowView(std::int32_t kind, const FriendRef& fv) {
    FriendFunctionView* v = view();
    if (!fv) return;
    if (kind == 1) {
        m_selectFv = fv;
        if (v) v->ShowTalk(false);
        SendNotification(N::ROLE_OPERATION_VIEW_SHOW, fv->id);
        return;
    }
    OpenTalk(fv);
}

// Type "1" checks for a newly made group and redraws the groups tab if it is the one shown, "2"
// switches an active window to that tab, and "4" fills the add-friend window, with an empty list
// when no candidates came. Other types throw, "3" and the empty string included.
void FriendFunctionMediator::ShowView(const std::string& type, const FriendList* candidates) {
    FriendFunctionView* v = view();
    if (type == "1") {
        NoteGroupMade();
        if (m_lateOpen == 1 && v) v->SetSelectedByIndex(1);
    } else if (type == "2") {
        if (v && v->GetGameObject().ActiveInHierarchy()) v->SetSelectedByIndex(1);
    } else if (type == "4") {
        // recommendations and searches are only asked for from the add-friend window
        if (m_addFriendView) m_addFriendView->SetShow(candidates ? *candidates : FriendList{});
    } else {
        throw std::invalid_argument("wrong type of source: source");
    }
}

// The exception ends here as an output line, so a bad type doesn't escape into the notification
// dispatch. A missing type becomes an empty string and takes the same way.
void FriendFunctionMediator::OnShowView(const host::Notification& n) {
    try {
        ShowView(n.Type().value_or(""), std::any_cast<FriendList>(&n.Body()));
    } catch (const std::invalid_argument& e) {
        host::UserLines::Say(std::string("friends: ") + e.what());
    }
}

// The flag outlives the window: set without a view, it lights the button in OnLoaded. It stays
// until an application is answered or Reset runs. The further notification is skipped when both
// the window exists and the hub is active.
void FriendFunctionMediator::HandleFriRequest() {
    m_isShowPoint = true;
    if (FriendFunctionView* v = view()) {
        v->M_SetPointShow(true);
        const SocialConnectionsView* hub = SocialConnectionsView::Instance();
        if (hub && hub->GetGameObject().ActiveInHierarchy()) return;
    }
    SendNotification(N::FRIEND_RECEIVE_NEW_APPLY);
}

void FriendFunctionMediator::ClickOnPerInfo() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    SendNotification(N::SEE_PLAYER_EQUIPMENT_SHOW, role ? role->roleBaseInfo().roleid : std::int64_t{0});
}

// Shared by the add button, the add notification and accepted applications, so all three send the
// same request.
void FriendFunctionMediator::OnClickBtnAddFri(const FriendRef& fv) {
    if (!fv) return;
    m_selectFv = fv;
    if (FriendFunctionProxy* model = Model()) model->SendAddOneFriend(fv->id);
}

void FriendFunctionMediator::OnClickBtnSearch(const std::string& name) {
    if (name.empty()) {
        PopTips::ShowPopTips(LocalizationText::GetText("Friend_Name_Empty"));
        return;
    }
    if (FriendFunctionProxy* model = Model()) model->SendToSearchByName(name);
}

// Goes through a notification that this mediator handles itself in OnAddChange, the same route the
// add-friend window takes on loading.
void FriendFunctionMediator::OnClickBtnChange() { SendNotification(N::FRIEND_ADD_CHANGE); }

void FriendFunctionMediator::OnAddChange() {
    if (FriendFunctionProxy* model = Model()) model->SendToChangeAddInfo();
}

void FriendFunctionMediator::OnDel(const host::Notification& n) {
    if (const auto id = RoleIdOf(n.Body()); id && Model()) Model()->SendDelOneFriend(*id);
}

void FriendFunctionMediator::OnRemoveRole(const host::Notification& n) {
    if (const FriendRef fv = RecordOf(n.Body()); fv && Model()) Model()->SendToRemoveRole(*fv);
}

void FriendFunctionMediator::OnAddBlackList(const host::Notification& n) {
    if (const auto id = RoleIdOf(n.Body()); id && Model()) Model()->SendToAddBlackList(*id);
}

void FriendFunctionMediator::OnAdd(const host::Notification& n) {
    if (const FriendRef fv = RecordOf(n.Body())) OnClickBtnAddFri(fv);
}

void FriendFunctionMediator::OnPrivateLine(const host::Notification& n) {
    const auto* line = std::any_cast<PrivateChatInfoVo>(&n.Body());
    if (!line || !Model()) return;
    // The model gets the line before visibility is checked, so it is handed over with the window
    // closed too. An empty result means there is nothing to draw.
    const std::optional<ChatVO> cv = Model()->ReceiveNewChat(*line);
    FriendFunctionView* v = view();
    if (!cv || !v || !v->GetGameObject().ActiveInHierarchy()) return;
    TalkListView& talk = v->M_TalkListView();
    if (talk.GetGameObject().ActiveInHierarchy())
        talk.AddNewTalkTemplateWithMarryCheck(*cv, true, [](std::int64_t roleId) {
            return FriendsSeams::Instance().CheckIsLover(roleId);
        });
}

void FriendFunctionMediator::OnInsertLately(const host::Notification& n) {
    const auto* tab = std::any_cast<std::int32_t>(&n.Body());
    if (tab) OnInsertOneLatelyLinkMan(*tab);
}

// ShowLately fills the list before the first contact is selected, which has to come last because
// it acts on that list.
void FriendFunctionMediator::OnInsertOneLatelyLinkMan(std::int32_t tabIndex) {
    FriendFunctionView* v = view();
    if (!v) return;
    v->M_LinkManView().Close();
    ShowLately();
    v->SetSelectedByIndex(tabIndex);
    v->M_LatelyListView().SelectedFirstMan();
}

void FriendFunctionMediator::OnRefreshData(const host::Notification& n) {
    if (const FriendRef fv = RecordOf(n.Body())) RefreshOne(fv);
}

// Redraws the shown tab alone; the hidden one is refilled from the model when it is next selected.
void FriendFunctionMediator::RefreshOne(const FriendRef& fv) {
    FriendFunctionView* v = view();
    if (!v || !v->GetGameObject().ActiveInHierarchy()) return;
    if (m_lateOpen == 1)
        v->M_LinkManView().Refresh(fv);
    else if (m_lateOpen == 0)
        v->M_LatelyListView().Refresh(fv);
    else
        host::Log::Warning("friends: no tab " + std::to_string(m_lateOpen) + " to redraw");
}

void FriendFunctionMediator::ResetTab() {
    FriendFunctionView* v = view();
    if (!v || !v->m_cwd) return;
    // Set ahead of the selection, so a toggle callback for index 0 sees no change and doesn't
    // report the tab again.
    m_lateOpen = 0;
    v->SetSelectedByIndex(0);
}

// Keeps view_ and self_, so callbacks already wired still reach this mediator. The emptied
// application and add-friend handles make their next load wire them anew, and the proxy is looked
// up again on next use.
void FriendFunctionMediator::Reset() {
    m_ffp = nullptr;
    m_selectGroup = nullptr;
    m_parentShow = {};
    m_focused.reset();
    m_selectFv = nullptr;
    m_lateOpen = 0;
    m_speekFv = nullptr;
    m_isShowPoint = false;
    m_appListView = {};
    m_addFriendView = {};
    m_groupAsked.clear();
}
