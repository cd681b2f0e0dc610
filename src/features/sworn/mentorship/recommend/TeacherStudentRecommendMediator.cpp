/*
 * Runs the recommendations panel inside the mentorship tab, driven by the notifications listed in
 * Interests. OnShow asks the model for candidates and attaches to the panel on first use; a list
 * update then draws the cells, binds their clicks and asks for further details, and an info update
 * fills in a candidate's gender. List and address updates that come before the panel is attached
 * are ignored. ChosenList and Contact are static because the stand-alone screen uses them too.
 */
#include "features/sworn/mentorship/recommend/TeacherStudentRecommendMediator.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/chat/ChatProxy.h"
#include "features/friends/FocusParameter.h"
#include "features/friends/friend/FriendVO.h"
#include "features/sworn/mentorship/TeacherStudentProxy.h"
#include "features/sworn/mentorship/entry/TeacherStudentEntryView.h"
#include "features/sworn/mentorship/recommend/TeacherStudentInfoItemView.h"
#include "features/sworn/mentorship/recommend/TeacherStudentRecommendView.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"

namespace {
using N = NotificationConstant;
}  // namespace

TeacherStudentRecommendMediator::TeacherStudentRecommendMediator()
    : TableMediator(NAME), self_(std::make_shared<TeacherStudentRecommendMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current())
        teacherStudentProxy = facade->RetrieveProxy<TeacherStudentProxy>();
}

// A callback may hold a shared copy of self_ at this point, so the pointer inside is cleared as
// well; dropping the reference alone would leave that copy pointing at a dead mediator.
TeacherStudentRecommendMediator::~TeacherStudentRecommendMediator() { *self_ = nullptr; }

host::InterestTable<TeacherStudentRecommendMediator> TeacherStudentRecommendMediator::Interests() {
    using M = TeacherStudentRecommendMediator;
    return {
        {N::TS_SHOW_RECOMMEND, &M::OnShow},
        {N::TS_LIST_RECOMMEND_UPDATE, &M::OnListUpdate},
        {N::TS_TEACHER_STUDENT_INFO_UPDATE, &M::OnInfoUpdate},
        {N::MY_ADDRESS_UPDATE, &M::OnAddress},
    };
}

void TeacherStudentRecommendMediator::OnShow(const host::Notification& n) {
    if (!teacherStudentProxy) return;
    // The pointer form of any_cast gives null for a body of another type instead of throwing, so a
    // wrong body ends in the warning below.
    auto* const* body = std::any_cast<TeacherStudentEntryView*>(&n.Body());
    TeacherStudentEntryView* entry = body ? *body : nullptr;
    // Sent before the entry is checked, so the model is asked even when no screen came with the
    // notification.
    teacherStudentProxy->requestRecommend();
    if (!entry) {
        host::Log::Warning("mentorship: the recommendations were asked for without the tab's screen");
        return;
    }
    // While the handle is live the panel is already bound, and showing it only switches the tab.
    // Once the panel is gone the handle tests false, and the next show attaches and binds afresh.
    if (view_) {
        entry->showView(TSSelectViewType::Recommend_View);
    } else if (host::GameObject* panel = entry->getView(TSSelectViewType::Recommend_View)) {
        TeacherStudentRecommendView& made = panel->GetOrAddComponent<TeacherStudentRecommendView>();
        made.Bind();
        view_ = host::Handle<TeacherStudentRecommendView>(&made);
        entry->showView(TSSelectViewType::Recommend_View);
        BindButtons(made);
    }
    if (view_) view_->showGoToNPC(teacherStudentProxy->isTeacherOrCanbeTeacher());
}

void TeacherStudentRecommendMediator::BindButtons(TeacherStudentRecommendView& panel) {
    using M = TeacherStudentRecommendMediator;
    // The panel lives with the entry screen, which may outlive this mediator and the model with it.
    const auto withModel = [](void (*action)(TeacherStudentProxy&)) {
        // Wraps a plain function so that it runs only while the mediator has a model; the pointer
        // is read at the click, not at the binding.
        return [action](M& m) {
            if (m.teacherStudentProxy) action(*m.teacherStudentProxy);
        };
    };
    BindButton(panel.btnChangeGroup, self_, withModel([](TeacherStudentProxy& model) { model.changeTS(); }));
    BindButton(panel.btnGoToNPC, self_, withModel([](TeacherStudentProxy& model) { model.gotoNPC(); }));
    BindButton(panel.btnGPS, self_, withModel([](TeacherStudentProxy& model) { model.saveAddress(); }));
    BindButton(panel.btnTest, self_, withModel([](TeacherStudentProxy& model) {
                   // The request is handed over as a callback, so teamValidate decides whether and
                   // when it goes out. The pointer is captured by value because this lambda may
                   // have returned by then.
                   TeacherStudentProxy* asked = &model;
                   model.teamValidate([asked] { asked->requestGetTeacher(); });
               }));
}

void TeacherStudentRecommendMediator::OnListUpdate() {
    if (!view_ || !teacherStudentProxy) return;
    // The order matters: the cells must exist before their clicks can be bound, and the details
    // are asked for last so that the answers find the cells they fill in.
    showListRecommend();
    rebindInforItemEvent();
    teacherStudentProxy->requestRecommendInfo();
}

void TeacherStudentRecommendMediator::OnInfoUpdate(const TeacherStudentInfoRef& record) {
    if (view_ && record) view_->updateGender(*record);
}

void TeacherStudentRecommendMediator::OnAddress(const std::string& city) {
    if (view_) view_->showCity(city);
}

// Seeking a teacher is tested first and wins should both conditions hold. A list the model does
// not have yet gives null, the same result as for a player on neither side.
const std::vector<TeacherStudentInfoRef>* TeacherStudentRecommendMediator::ChosenList(
    const TeacherStudentProxy& model) {
    if (model.canGetTeacher())
        return model.listRecommendTeachers() ? &*model.listRecommendTeachers() : nullptr;
    if (model.isTeacherOrCanbeTeacher())
        return model.listRecommendStudents() ? &*model.listRecommendStudents() : nullptr;
    return nullptr;
}

void TeacherStudentRecommendMediator::showListRecommend() {
    if (!view_ || !teacherStudentProxy) return;
    const std::vector<TeacherStudentInfoRef>* list = ChosenList(*teacherStudentProxy);
    // An empty answer keeps the cells already shown.
    if (!list || list->empty()) return;
    view_->showRecommend(list);
}

// Assigning replaces the earlier callback, so running this again over the same cells, as after an
// empty answer that kept them, does not make one click count twice.
void TeacherStudentRecommendMediator::rebindInforItemEvent() {
    if (!view_) return;
    // Weak, so that a cell which outlives the mediator does not keep the shared pointer alive. The
    // callback tests both that the lock succeeds and that the pointer inside has not been cleared
    // by the destructor.
    const std::weak_ptr<TeacherStudentRecommendMediator*> self = self_;
    for (const host::Handle<TeacherStudentInfoItemView>& cell : view_->list.listInfoItem)
        if (cell)
            cell->onInfoItemClick = [self](const TeacherStudentInfoVO& record) {
                if (const auto alive = self.lock(); alive && *alive) (*alive)->onRoleClick(record);
            };
}

void TeacherStudentRecommendMediator::onRoleClick(const TeacherStudentInfoVO& record) {
    if (teacherStudentProxy) Contact(*teacherStudentProxy, record);
}

void TeacherStudentRecommendMediator::Contact(const TeacherStudentProxy& model,
                                              const TeacherStudentInfoVO& record) {
    // A click on the player's own record ends here, with no conversation and no message.
    if (model.isMe(record.roleID)) return;
    auto friendVo = std::make_shared<FriendVO>();
    friendVo->id = record.roleID;
    friendVo->isOnline = 1;
    friendVo->name = record.name;
    friendVo->lv = record.lv;
    friendVo->clan = record.clan;
    friendVo->sex = record.gender;
    // The line goes into the friend record for either side, but only a player on the teacher side
    // sends it below.
    friendVo->msg = kContactLine;
    FocusParameter focus;
    focus.m_fv = friendVo;
    focus.m_tab = 0;
    // The conversation opens before the line is sent, so a missing chat model costs only the
    // message.
    NotifyFacade(N::SOCIAL_CONNECTIONS_OPEN, focus);
    host::UserLines::Say("mentorship: a conversation with " + record.name + " opens");
    if (!model.isTeacherOrCanbeTeacher()) return;
    if (ChatProxy* chat = ChatProxy::Current())
        chat->sendChat(kContactLine, kPrivateChannel, false, record.roleID, false);
    else
        host::Log::Warning("mentorship: no chat model; the line to the candidate is not sent");
}
