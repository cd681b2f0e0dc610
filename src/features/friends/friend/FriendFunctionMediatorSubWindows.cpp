// The friend window's sub-windows: the group editor and its choice, the change-group window, the
// add-friend window and the applications. They report to the mediator, which sends.

#include <algorithm>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "features/friends/FriendsUIPaths.h"
#include "features/friends/addfriend/AppListView.h"
#include "features/friends/addfriend/FAddFriendView.h"
#include "features/friends/friend/FriendFunctionMediator.h"
#include "features/friends/friend/FriendFunctionProxy.h"
#include "features/friends/friend/FriendFunctionView.h"
#include "features/friends/group/ChangeGroupView.h"
#include "features/friends/group/ChooseEditView.h"
#include "features/friends/group/EditGroupView.h"
#include "host/log/UserLines.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "ui/dialog/MessageBox.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

// Accepts a shared record or one held by value. The latter becomes a detached copy, which is why
// SendToChangeGroup exchanges it for the model's own record.
FriendRef RecordIn(const std::any& body) {
    if (const auto* fv = std::any_cast<FriendRef>(&body)) return *fv;
    if (const auto* fv = std::any_cast<FriendVO>(&body)) return std::make_shared<FriendVO>(*fv);
    return nullptr;
}

}  // namespace

// Called from the constructor, so the three classes are registered before an opener below can ask
// for them.
void FriendFunctionMediator::RegisterSubWindowViews() {
    UIViewLoader::RegisterView<FAddFriendView>(FAddFriendView::kAssetName);
    UIViewLoader::RegisterView<AppListView>(AppListView::kAssetName);
    UIViewLoader::RegisterView<ChangeGroupView>(ChangeGroupView::kAssetName);
}

// Declaring the widgets first fills m_editGroupView, which is dereferenced right after. The
// component is added on the first call and found again on later ones, so callbacks set in
// BindSubWindows persist.
EditGroupView* FriendFunctionMediator::M_EditGroupView() {
    FriendFunctionView* v = view();
    if (!v) return nullptr;
    v->DeclareWidgets();
    return &v->m_editGroupView->GetGameObject().GetOrAddComponent<EditGroupView>();
}

// Follows the same order as M_EditGroupView: declare the widgets, then get or add the component on
// their object.
ChooseEditView* FriendFunctionMediator::M_ChooseEdit() {
    FriendFunctionView* v = view();
    if (!v) return nullptr;
    v->DeclareWidgets();
    return &v->m_chooseEdit->GetGameObject().GetOrAddComponent<ChooseEditView>();
}

// Dereferences both lookups without a test, so view_ must already be set; Bind, its caller, works
// on that same view. Both panels start hidden and are brought up by the group handlers below.
void FriendFunctionMediator::BindSubWindows() {
    const std::weak_ptr<FriendFunctionMediator*> self = self_;
    EditGroupView& editor = *M_EditGroupView();
    editor.m_actEditInfo = [self](std::int32_t type, const FriendGroupRef& fgv, const std::string& name) {
        if (const auto alive = self.lock(); alive && *alive) (*alive)->OnClickAddGroup(type, fgv, name);
    };
    editor.GetGameObject().SetActive(false);
    ChooseEditView& choose = *M_ChooseEdit();
    choose.m_actChoose = [self](std::int32_t choice) {
        if (const auto alive = self.lock(); alive && *alive) (*alive)->OnClickChooseEdit(choice);
    };
    choose.GetGameObject().SetActive(false);
}

// ---- Groups.

void FriendFunctionMediator::OnClickShowEditGroup(const FriendGroupRef& fgv) {
    // Stored for null as well. The edit-or-delete panel reports just a number, so
    // OnClickChooseEdit relies on this field to know the group.
    m_selectGroup = fgv;
    if (fgv) {
        if (ChooseEditView* choose = M_ChooseEdit()) choose->SetShow(true);
        return;
    }
    // No group means a new one: the editor starts with the friend list and no group, whereas
    // editing in OnClickChooseEdit offers M_AllFriendDataList and passes the selected group.
    FriendFunctionProxy* model = Model();
    EditGroupView* editor = M_EditGroupView();
    if (model && editor) editor->ResetValue(EditGroupView::kNew, model->M_FriendDataList(), nullptr);
}

// Choice 1 opens the editor and each other value asks to delete. Without a selected group nothing
// happens.
void FriendFunctionMediator::OnClickChooseEdit(std::int32_t choice) {
    FriendFunctionProxy* model = Model();
    if (!model || !m_selectGroup) return;
    if (choice == 1) {
        if (EditGroupView* editor = M_EditGroupView())
            editor->ResetValue(EditGroupView::kEdit, model->M_AllFriendDataList(), m_selectGroup);
        return;
    }
    // The dialog is answered later, when the mediator may be gone, so it captures the slot and not
    // this. The selected group is read again on confirming; if Reset has cleared it by then, no
    // request goes out.
    const std::weak_ptr<FriendFunctionMediator*> self = self_;
    MessageBox::Show(
        "删除分组",
        LocalizationText::GetText("Friend_Group_IfDelete") + StringUtil::EscapeRichText(m_selectGroup->name),
        [self] {
            const auto alive = self.lock();
            if (!alive || !*alive) return;
            FriendFunctionMediator& m = **alive;
            if (m.m_selectGroup && m.Model()) m.Model()->SendToDeleteGroup(m.m_selectGroup->id);
        },
        MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {}, {}, 0, "确定", "取消", CanvasLayerOption::Overlay);
}

// Checks the name against the model's groups before sending, and closes the editor whatever the
// outcome. Without a model or group it does nothing but close.
void FriendFunctionMediator::OnClickAddGroup(std::int32_t type, const FriendGroupRef& fgv,
                                             const std::string& name) {
    FriendFunctionProxy* model = Model();
    if (model && fgv) {
        // Taken: some group, the built-in ones included, has exactly that name.
        const auto& groups = model->M_FriendGroupList();
        // The comparison is exact, so names differing in case count as different. Null groups are
        // skipped, which makes a found holder fit to dereference.
        const auto holder = std::find_if(groups.begin(), groups.end(),
                                         [&name](const FriendGroupRef& g) { return g && g->name == name; });
        const bool taken = holder != groups.end();
        if (type == EditGroupView::kNew) {
            if (!taken) {
                // The name goes into the group before the request is built from it. m_groupAsked
                // lets NoteGroupMade recognise the group once the server's list holds it.
                m_selectGroup = fgv;
                fgv->name = name;
                m_groupAsked = name;
                model->SendToAddGroup(*fgv);
            } else if (fgv->id == -1) {
                PopTips::ShowPopTips(LocalizationText::GetText("Friend_Group_IsHas") +
                                     StringUtil::EscapeRichText(name));
            }
        } else if (name == fgv->name || !taken || (*holder)->id == fgv->id) {
            // Reached when the name is unchanged, free, or held by this very group. Renaming group
            // 5 from A to B while group 6 is called B fails all three tests, and nothing is sent.
            // The test order also matters: the holder is read only after the name proved to be
            // taken.
            m_selectGroup = fgv;
            fgv->name = name;
            model->SendToEditGroup(*fgv);
        }
    }
    if (EditGroupView* editor = M_EditGroupView()) editor->Close();
}

// Runs on each type "1" report from ShowView. The name is kept until a group other than the two
// built-in ones carries it, then cleared, so that the creation is announced once.
void FriendFunctionMediator::NoteGroupMade() {
    FriendFunctionProxy* model = Model();
    if (m_groupAsked.empty() || !model) return;
    const auto& groups = model->M_FriendGroupList();
    if (std::any_of(groups.begin(), groups.end(), [this](const FriendGroupRef& g) {
            return g && g->id != FriendFunctionProxy::kFriendsGroup &&
                   g->id != FriendFunctionProxy::kBlackGroup && g->name == m_groupAsked;
        })) {
        host::UserLines::Say("friends: group " + m_groupAsked + " made");
        m_groupAsked.clear();
    }
}

void FriendFunctionMediator::OnShowChangeGroup(const host::Notification& n) { ShowChangeGroup(n.Body()); }

void FriendFunctionMediator::ShowChangeGroup(const std::any& body) {
    FriendFunctionProxy* model = Model();
    if (!model) return;
    // The list starts with two built-in groups, so a size of 2 means there is no custom group to
    // move anyone into, and a tip replaces the window.
    if (model->M_FriendGroupList().size() == 2) {
        PopTips::ShowPopTips(LocalizationText::GetText("Friend_Group_Warn"));
        return;
    }
    if (!self_) self_ = std::make_shared<FriendFunctionMediator*>(this);
    // The body is captured by value because the load may finish after the notification that
    // carried it is gone.
    OpenScreenFor<ChangeGroupView>(
        self_, UIType::ChangeGroupView, {},
        [body](FriendFunctionMediator& m, ChangeGroupView& loaded) { m.OnChangeGroupLoaded(loaded, body); });
}

// Wires the window only when it is a new instance, but refills it on each load. The body is handed
// to the view and comes back through m_actSelected, so the choice stays tied to the player it was
// opened for.
void FriendFunctionMediator::OnChangeGroupLoaded(ChangeGroupView& loaded, const std::any& body) {
    FriendFunctionProxy* model = Model();
    if (!model) return;
    if (!m_cgView || m_cgView.Get() != &loaded) {
        m_cgView = host::Handle<ChangeGroupView>(&loaded);
        const std::weak_ptr<FriendFunctionMediator*> self = self_;
        loaded.m_actSelected = [self](const FriendGroupRef& fgv, const std::any& chosenFor) {
            if (const auto alive = self.lock(); alive && *alive) (*alive)->SendToChangeGroup(fgv, chosenFor);
        };
    }
    const auto& groups = model->M_FriendGroupList();
    // Skips the two built-in groups. The clamp keeps the start within the list: five groups leave
    // three, while a list of one starts at its end and leaves none, where a fixed offset of 2
    // would run past it.
    const std::vector<FriendGroupRef> custom(groups.begin() + std::min<std::ptrdiff_t>(2, std::ssize(groups)),
                                             groups.end());
    loaded.ResetValue(custom, body);
}

void FriendFunctionMediator::SendToChangeGroup(const FriendGroupRef& fgv, const std::any& body) {
    FriendFunctionProxy* model = Model();
    FriendRef record = RecordIn(body);
    // The model's own record of that player, so that every list holding him sees the move.
    if (record && model)
        if (FriendRef own = model->SearchOneFriendInfo(record->id)) record = own;
    m_selectFv = record;
    m_selectGroup = fgv;
    // Tested after both selections are stored, so confirming without a group also resets
    // m_selectGroup to null.
    if (!fgv) {
        PopTips::ShowPopTips("请选择分组！");
        return;
    }
    if (!record || !model) return;
    const auto& ids = fgv->frindsId;
    // A player already in the group is left alone, so choosing the current group costs no request.
    if (std::find(ids.begin(), ids.end(), record->id) != ids.end()) return;
    model->Change(record, *fgv);
    host::UserLines::Say("friends: " + record->name + " moved into " + fgv->name);
    // Used as a redraw: m_lateOpen is already 1, so the groups are refilled without the tab being
    // reported again. An open conversation is closed by it too.
    if (m_lateOpen == 1) OnToggleValueChanged(1);
}

// ---- The add-friend window and the applications.

void FriendFunctionMediator::ClickOnAddFrid() {
    // While applications are waiting the same button leads to them instead of to the add-friend
    // window.
    if (m_isShowPoint) {
        OnClickBtnApp();
        return;
    }
    // A notification can lead here before the friend window was ever shown, so the slot may not
    // exist yet.
    if (!self_) self_ = std::make_shared<FriendFunctionMediator*>(this);
    OpenScreenFor<FAddFriendView>(
        self_, UIType::AddFriendView, {},
        [](FriendFunctionMediator& m, FAddFriendView& loaded) { m.OnAddFriendLoaded(loaded); });
}

// The handle is stored before candidates are requested, because ShowView drops a type "4" result
// when m_addFriendView is empty.
void FriendFunctionMediator::OnAddFriendLoaded(FAddFriendView& loaded) {
    if (!m_addFriendView || m_addFriendView.Get() != &loaded) {
        m_addFriendView = host::Handle<FAddFriendView>(&loaded);
        const std::weak_ptr<FriendFunctionMediator*> self = self_;
        loaded.Init();
        loaded.m_actAddFri = [self](const FriendRef& fv) {
            if (const auto alive = self.lock(); alive && *alive) (*alive)->OnClickBtnAddFri(fv);
        };
        loaded.m_actSearch = [self](const std::string& name) {
            if (const auto alive = self.lock(); alive && *alive) (*alive)->OnClickBtnSearch(name);
        };
        loaded.m_actChange = [self] {
            if (const auto alive = self.lock(); alive && *alive) (*alive)->OnClickBtnChange();
        };
        loaded.m_actApp = [self] {
            if (const auto alive = self.lock(); alive && *alive) (*alive)->OnClickBtnApp();
        };
        // Placed inside the friend window when there is one, with its position zeroed relative to
        // that parent; otherwise it stays where it was loaded.
        if (FriendFunctionView* v = view()) {
            loaded.GetGameObject().SetParent(&v->GetGameObject(), false);
            loaded.GetGameObject().GetTransform().SetLocalPosition(glm::vec3(0));
        }
    }
    // Sent on each load, also for a window already wired, so reopening asks for new candidates
    // through OnAddChange.
    SendNotification(N::FRIEND_ADD_CHANGE);
}

void FriendFunctionMediator::OnClickBtnApp() {
    if (!self_) self_ = std::make_shared<FriendFunctionMediator*>(this);
    OpenScreenFor<AppListView>(
        self_, UIType::AppListView, {},
        [](FriendFunctionMediator& m, AppListView& loaded) { m.OnAppListLoaded(loaded); });
}

// Callbacks are set once per instance, but parent and contents are renewed on each load, as the
// friend window and the list of applications may have changed since.
void FriendFunctionMediator::OnAppListLoaded(AppListView& loaded) {
    FriendFunctionProxy* model = Model();
    if (!m_appListView || m_appListView.Get() != &loaded) {
        m_appListView = host::Handle<AppListView>(&loaded);
        const std::weak_ptr<FriendFunctionMediator*> self = self_;
        loaded.m_actRes = [self](std::int32_t answer, const FriendRef& fv) {
            if (const auto alive = self.lock(); alive && *alive) (*alive)->OnClickBtnRes(answer, fv);
        };
        loaded.m_actAllRes = [self](std::int32_t answer) {
            if (const auto alive = self.lock(); alive && *alive) (*alive)->OnClickBtnAllRes(answer);
        };
    }
    if (FriendFunctionView* v = view()) loaded.GetGameObject().SetParent(&v->GetGameObject(), false);
    if (model) loaded.ResetView(model->M_FriRequestList());
}

void FriendFunctionMediator::OnClickBtnRes(std::int32_t answer, const FriendRef& fv) {
    FriendFunctionProxy* model = Model();
    if (!fv || !model) return;
    m_selectFv = fv;
    // Matching by id removes each entry of that applicant, duplicates included, even if the list
    // holds a different object for him. The view is redrawn from the shortened list afterwards.
    erase_if(model->M_FriRequestList(), [&fv](const FriendRef& a) { return a && a->id == fv->id; });
    m_isShowPoint = false;
    if (FriendFunctionView* v = view()) v->M_SetPointShow(false);
    if (m_appListView) m_appListView->ResetView(model->M_FriRequestList());
    // Accepting sends the ordinary add request. Other answers send nothing from here; the
    // application is just dropped from the model's list.
    if (answer == 1) {
        host::UserLines::Say("friends: application from " + fv->name + " accepted");
        OnClickBtnAddFri(fv);
    }
}

void FriendFunctionMediator::OnClickBtnAllRes(std::int32_t answer) {
    FriendFunctionProxy* model = Model();
    if (!model) return;
    if (answer == 1) {
        // Iterates over a copy, since each accept calls into the proxy that owns the list, and a
        // change to it there would invalidate the loop. The copy shares the records themselves.
        const FriendList applicants = model->M_FriRequestList();
        for (const FriendRef& fv : applicants) {
            if (!fv) continue;
            host::UserLines::Say("friends: application from " + fv->name + " accepted");
            OnClickBtnAddFri(fv);
        }
    }
    m_isShowPoint = false;
    if (FriendFunctionView* v = view()) v->M_SetPointShow(false);
    // The list is emptied for each answer, after the accept requests have gone out, and the window
    // is then redrawn empty.
    model->M_FriRequestList().clear();
    if (m_appListView) m_appListView->ResetView(model->M_FriRequestList());
}
