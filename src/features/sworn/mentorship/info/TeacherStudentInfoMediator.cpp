#include "features/sworn/mentorship/info/TeacherStudentInfoMediator.h"

#include "core/constants/NotificationConstant.h"
#include "features/sworn/SwornViews.h"
#include "features/sworn/mentorship/TeacherStudentProxy.h"
#include "features/sworn/mentorship/entry/TeacherStudentEntryView.h"
#include "features/sworn/mentorship/info/TeacherStudentInfoView.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "util/cd/GameCDMgr.h"

namespace {
using N = NotificationConstant;
}  // namespace

TeacherStudentInfoMediator::TeacherStudentInfoMediator()
    : TableMediator(NAME), self_(std::make_shared<TeacherStudentInfoMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) {
        teacherStudentProxy = facade->RetrieveProxy<TeacherStudentProxy>();
        roleInfoProxy = facade->RetrieveProxy<RoleInfoProxy>();
    }
    RegisterSwornViews();
}

TeacherStudentInfoMediator::~TeacherStudentInfoMediator() {
    if (self_) *self_ = nullptr;
    // The cool-down outlives the mediator in the manager; it must not call back into it.
    if (gameCD) gameCD->removeListener(this);
}

host::InterestTable<TeacherStudentInfoMediator> TeacherStudentInfoMediator::Interests() {
    using M = TeacherStudentInfoMediator;
    return {
        {N::TS_SHOW_TEACHER_STUDENT_INFO, &M::OnShow},
        {N::TS_TEACHER_STUDENT_INFO_UPDATE, &M::OnInfoUpdate},
        {N::MY_ADDRESS_UPDATE, &M::OnAddress},
    };
}

std::int64_t TeacherStudentInfoMediator::Me() const {
    return roleInfoProxy ? roleInfoProxy->roleBaseInfo().roleid : 0;
}

void TeacherStudentInfoMediator::OnShow(const host::Notification& notification) {
    TeacherStudentEntryView* const* entry = notification.BodyAs<TeacherStudentEntryView*>();
    if (entry && *entry) showView(**entry);
}

void TeacherStudentInfoMediator::showView(TeacherStudentEntryView& entry) {
    if (view()) {
        entry.showView(TSSelectViewType::Info_View);
    } else if (host::GameObject* panel = entry.getView(TSSelectViewType::Info_View)) {
        TeacherStudentInfoView& taken = panel->GetOrAddComponent<TeacherStudentInfoView>();
        view_ = host::Handle<TeacherStudentInfoView>(&taken);
        entry.showView(TSSelectViewType::Info_View);
        bindEvent(taken);
    }
    if (!teacherStudentProxy) return;
    teacherStudentProxy->requestTSInfo();
    teacherStudentProxy->requestConfig();
    gameCD = GameCDMgr::Instance().startCDTimer(GameCDMgr::teacherStudentConfigCD, GameCDMgr::permanentCD,
                                                kConfigRate, std::nullopt, true);
    if (gameCD) gameCD->addTimeTickListener(this, &TeacherStudentInfoMediator::OnConfigTick);
}

void TeacherStudentInfoMediator::OnConfigTick(GameCD&) {
    if (teacherStudentProxy) teacherStudentProxy->requestConfig();
    // One request still goes out on the first tick after the panel was hidden.
    TeacherStudentInfoView* panel = view();
    if (!panel || !panel->GetGameObject().ActiveInHierarchy())
        GameCDMgr::Instance().removeCD(GameCDMgr::teacherStudentConfigCD, true);
}

void TeacherStudentInfoMediator::bindEvent(TeacherStudentInfoView& panel) {
    panel.Bind();
    panel.onCalGraduateCondition = &TeacherStudentProxy::calGraduateCondition;
    panel.onCalGraduatedProgress = &TeacherStudentProxy::calGraduatedProgress;
    const std::weak_ptr<TeacherStudentInfoMediator*> self = self_;
    // Each press reaches the model of the moment; nothing once the mediator is gone.
    auto on = [self](auto action) {
        return [self, action] {
            const auto alive = self.lock();
            if (alive && *alive && (*alive)->teacherStudentProxy) action(*(*alive)->teacherStudentProxy);
        };
    };
    auto choose = [on](std::int32_t index) {
        return on([index](TeacherStudentProxy& model) {
            model.curChooseStudentIndex = index;
            model.requestTSInfo();
        });
    };
    auto toNpc = on([](TeacherStudentProxy& model) {
        model.gotoNPC();
        model.requestMemberInfor();
    });
    auto recommend = [self] {
        if (const auto alive = self.lock(); alive && *alive)
            (*alive)->SendNotification(N::TS_SHOW_RECOMMEND_STAND_ALONE);
    };
    panel.btnStudent1->onClick.AddListener(choose(0));
    panel.btnStudent2->onClick.AddListener(choose(1));
    panel.btnQualification->onClick.AddListener([self] {
        if (const auto alive = self.lock(); alive && *alive)
            (*alive)->SendNotification(N::TS_SHOW_QUALIFICTION);
    });
    panel.btnTeacherQuit->onClick.AddListener(
        on([](TeacherStudentProxy& model) { model.teacherQuitRelation(model.curChooseStudentIndex); }));
    panel.btnInviteStudentGraduate->onClick.AddListener(toNpc);
    panel.btnInviteGivePower->onClick.AddListener(
        on([](TeacherStudentProxy& model) { model.inviteGivePower(); }));
    panel.btnCheckRecommend1->onClick.AddListener(recommend);
    panel.btnCheckRecommend2->onClick.AddListener(recommend);
    panel.btnTeacher->onClick.AddListener(on([](TeacherStudentProxy& model) { model.checkTeacherInfo(); }));
    panel.btnStudentQuit->onClick.AddListener(
        on([](TeacherStudentProxy& model) { model.studentQuitRelation(); }));
    panel.btnRequestTeacherGraduate->onClick.AddListener(toNpc);
    panel.btnRequestGivePower->onClick.AddListener(
        on([](TeacherStudentProxy& model) { model.requestGivePower(); }));
    panel.btnGPS->onClick.AddListener(on([](TeacherStudentProxy& model) { model.saveAddress(); }));
}

void TeacherStudentInfoMediator::OnInfoUpdate() {
    if (view()) showViewByRelation();
}

void TeacherStudentInfoMediator::OnAddress(const std::string& city) {
    if (TeacherStudentInfoView* panel = view()) panel->showCity(city);
}

void TeacherStudentInfoMediator::showViewByRelation() {
    TeacherStudentInfoView* panel = view();
    TeacherStudentProxy* model = teacherStudentProxy;
    if (!panel || !model) return;
    const TSRelation relation = model->myRelation();
    const bool student =
        relation == TSRelation::Student ||
        (relation == TSRelation::None && model->myLVState() == TSLVState::LV_Can_Have_Teacher);
    if (!student) {
        showTeacherByStudentIndex();
        return;
    }
    const TeacherStudentInfoRef& teacher = model->myTeacher();
    if (!teacher) return;
    const auto found = model->dicHistory().find(TeacherStudentProxy::buildHistoryKey(teacher->roleID, Me()));
    const TeacherStudentProxy::History* history =
        found == model->dicHistory().end() ? nullptr : &found->second;
    panel->showStudentInfo(*teacher, history);
    panel->setStudentGivePowerPoint(model->studyPoint);
    host::UserLines::Say("mentorship: the info panel shows the teacher " + teacher->name + ", tasks " +
                         panel->txtProgress->text + ", " + panel->txtProgressState->text);
}

void TeacherStudentInfoMediator::showTeacherByStudentIndex() {
    TeacherStudentInfoView* panel = view();
    TeacherStudentProxy* model = teacherStudentProxy;
    if (!panel || !model) return;
    const auto& students = model->students();
    const std::int32_t index = model->curChooseStudentIndex;
    if (students && index >= 0 && static_cast<std::size_t>(index) < students->size() && (*students)[index]) {
        const TeacherStudentInfoVO& student = *(*students)[index];
        const auto found =
            model->dicHistory().find(TeacherStudentProxy::buildHistoryKey(Me(), student.roleID));
        const TeacherStudentProxy::History* history =
            found == model->dicHistory().end() ? nullptr : &found->second;
        panel->showTeacherInfo(student, history, model->getTeacherQualification(&model->dicGraduateNum()));
        panel->setTeacherGivePowerPoint(model->studyPoint);
        panel->highlightOutLine(index);
        host::UserLines::Say("mentorship: the info panel shows the student " + student.name + ", tasks " +
                             panel->txtProgress->text + ", " + panel->txtProgressState->text);
    }
    panel->setStudentBtns(students ? &*students : nullptr);
}
