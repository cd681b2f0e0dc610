/*
 * Runs the info panel, which shows a student their teacher or a teacher the chosen student.
 * Showing the panel binds it once, requests the pair's info and the config, and starts a cool-down
 * whose ticks repeat the config request. Drawing waits for the info-update notification, when
 * showViewByRelation picks the side and reads the data from the proxy. The chosen student is kept
 * there as well, in curChooseStudentIndex, which the buttons write and the drawing reads.
 */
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
#include "ui/screen/ScreenFor.h"
#include "util/cd/GameCDMgr.h"

namespace {
using N = NotificationConstant;
}  // namespace

TeacherStudentInfoMediator::TeacherStudentInfoMediator()
    : TableMediator(NAME), self_(std::make_shared<TeacherStudentInfoMediator*>(this)) {
    // Without a facade both proxies stay null, which the methods below test for before using them.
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
    // Gives the player's own half of the history key, or 0 when there is no role proxy.
    return roleInfoProxy ? roleInfoProxy->roleBaseInfo().roleid : 0;
}

void TeacherStudentInfoMediator::OnShow(const host::Notification& notification) {
    TeacherStudentEntryView* const* entry = notification.BodyAs<TeacherStudentEntryView*>();
    if (entry && *entry) showView(**entry);
}

void TeacherStudentInfoMediator::showView(TeacherStudentEntryView& entry) {
    // A view already held has its buttons bound, so switching the entry screen to this panel is
    // enough.
    if (view()) {
        entry.showView(TSSelectViewType::Info_View);
    } else if (host::GameObject* panel = entry.getView(TSSelectViewType::Info_View)) {
        TeacherStudentInfoView& taken = panel->GetOrAddComponent<TeacherStudentInfoView>();
        view_ = host::Handle<TeacherStudentInfoView>(&taken);
        entry.showView(TSSelectViewType::Info_View);
        bindEvent(taken);
    }
    if (!teacherStudentProxy) return;
    // These calls just ask. The panel keeps its former content until
    // TS_TEACHER_STUDENT_INFO_UPDATE arrives.
    teacherStudentProxy->requestTSInfo();
    teacherStudentProxy->requestConfig();
    // The timer is kept in gameCD so that the destructor can take the listener off again.
    gameCD = GameCDMgr::Instance().startCDTimer(GameCDMgr::teacherStudentConfigCD, GameCDMgr::permanentCD,
                                                kConfigRate, std::nullopt, true);
    if (gameCD) gameCD->addTimeTickListener(this, &TeacherStudentInfoMediator::OnConfigTick);
}

void TeacherStudentInfoMediator::OnConfigTick(GameCD&) {
    if (teacherStudentProxy) teacherStudentProxy->requestConfig();
    // One request still goes out on the first tick after the panel was hidden.
    TeacherStudentInfoView* panel = view();
    // Dropping the cool-down ends the repeated config requests; the next showView starts it anew.
    if (!panel || !panel->GetGameObject().ActiveInHierarchy())
        GameCDMgr::Instance().removeCD(GameCDMgr::teacherStudentConfigCD, true);
}

void TeacherStudentInfoMediator::bindEvent(TeacherStudentInfoView& panel) {
    panel.Bind();
    // Both calculations are handed over at binding, before the first info update can draw the
    // panel.
    panel.onCalGraduateCondition = &TeacherStudentProxy::calGraduateCondition;
    panel.onCalGraduatedProgress = &TeacherStudentProxy::calGraduatedProgress;
    using M = TeacherStudentInfoMediator;
    // Each press reaches the model of the moment; nothing once the mediator is gone.
    const auto withModel = [](auto action) {
        return [action](M& m) {
            if (m.teacherStudentProxy) action(*m.teacherStudentProxy);
        };
    };
    // Stores the choice, then asks for the info again, so the panel changes with the answer and
    // not with the press. Indexes start at 0: btnStudent1 chooses 0, btnStudent2 chooses 1.
    const auto choose = [withModel](std::int32_t index) {
        return withModel([index](TeacherStudentProxy& model) {
            model.curChooseStudentIndex = index;
            model.requestTSInfo();
        });
    };
    // Used by the graduation buttons of both sides.
    const auto toNpc = withModel([](TeacherStudentProxy& model) {
        model.gotoNPC();
        model.requestMemberInfor();
    });
    const auto recommend = [](M& m) { m.SendNotification(N::TS_SHOW_RECOMMEND_STAND_ALONE); };
    BindButton(panel.btnStudent1, self_, choose(0));
    BindButton(panel.btnStudent2, self_, choose(1));
    BindButton(panel.btnQualification, self_, [](M& m) { m.SendNotification(N::TS_SHOW_QUALIFICTION); });
    // The index is read at the press, so the quit applies to the student chosen at that moment,
    // not at binding.
    BindButton(panel.btnTeacherQuit, self_, withModel([](TeacherStudentProxy& model) {
                   model.teacherQuitRelation(model.curChooseStudentIndex);
               }));
    BindButton(panel.btnInviteStudentGraduate, self_, toNpc);
    BindButton(panel.btnInviteGivePower, self_,
               withModel([](TeacherStudentProxy& model) { model.inviteGivePower(); }));
    BindButton(panel.btnCheckRecommend1, self_, recommend);
    BindButton(panel.btnCheckRecommend2, self_, recommend);
    BindButton(panel.btnTeacher, self_,
               withModel([](TeacherStudentProxy& model) { model.checkTeacherInfo(); }));
    BindButton(panel.btnStudentQuit, self_,
               withModel([](TeacherStudentProxy& model) { model.studentQuitRelation(); }));
    BindButton(panel.btnRequestTeacherGraduate, self_, toNpc);
    BindButton(panel.btnRequestGivePower, self_,
               withModel([](TeacherStudentProxy& model) { model.requestGivePower(); }));
    BindButton(panel.btnGPS, self_, withModel([](TeacherStudentProxy& model) { model.saveAddress(); }));
}

void TeacherStudentInfoMediator::OnInfoUpdate() {
    // An update without a panel can be dropped, since showView requests the info again.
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
    // The student's drawing also serves a player without a relation whose band is
    // LV_Can_Have_Teacher. The other cases go to the teacher's drawing, for example None with
    // LV_Can_Have_Student.
    const bool student =
        relation == TSRelation::Student ||
        (relation == TSRelation::None && model->myLVState() == TSLVState::LV_Can_Have_Teacher);
    if (!student) {
        showTeacherByStudentIndex();
        return;
    }
    const TeacherStudentInfoRef& teacher = model->myTeacher();
    // Until the proxy holds a teacher, the panel is left as it was.
    if (!teacher) return;
    // The teacher's ID goes first in the key and the student's second, whichever side is looking.
    // For teacher 7 and student 12, this call passes (7, 12) as the student, and
    // showTeacherByStudentIndex passes the same (7, 12) as the teacher. Reversed arguments would
    // ask for a different pair.
    const auto found = model->dicHistory().find(TeacherStudentProxy::buildHistoryKey(teacher->roleID, Me()));
    // A pair without an entry is drawn with a null history. Otherwise the pointer leads into the
    // proxy's map, so it is used within this call and not stored.
    const TeacherStudentProxy::History* history =
        found == model->dicHistory().end() ? nullptr : &found->second;
    panel->showStudentInfo(*teacher, history);
    panel->setStudentGivePowerPoint(model->studyPoint);
    // The progress texts are read back from the panel, so this line has to follow the drawing.
    host::UserLines::Say("mentorship: the info panel shows the teacher " + teacher->name + ", tasks " +
                         panel->txtProgress->text + ", " + panel->txtProgressState->text);
}

void TeacherStudentInfoMediator::showTeacherByStudentIndex() {
    TeacherStudentInfoView* panel = view();
    TeacherStudentProxy* model = teacherStudentProxy;
    if (!panel || !model) return;
    const auto& students = model->students();
    const std::int32_t index = model->curChooseStudentIndex;
    // The list is tested before it is read, and the index for being negative before the cast to
    // unsigned. With one student, index 0 passes and index 1 stops at the size test, so pressing
    // btnStudent2 draws no details.
    if (students && index >= 0 && static_cast<std::size_t>(index) < students->size() && (*students)[index]) {
        const TeacherStudentInfoVO& student = *(*students)[index];
        const auto found =
            model->dicHistory().find(TeacherStudentProxy::buildHistoryKey(Me(), student.roleID));
        const TeacherStudentProxy::History* history =
            found == model->dicHistory().end() ? nullptr : &found->second;
        panel->showTeacherInfo(student, history, model->getTeacherQualification(&model->dicGraduateNum()));
        panel->setTeacherGivePowerPoint(model->studyPoint);
        // Reached only when the chosen student exists; otherwise the outline is not moved.
        panel->highlightOutLine(index);
        host::UserLines::Say("mentorship: the info panel shows the student " + student.name + ", tasks " +
                             panel->txtProgress->text + ", " + panel->txtProgressState->text);
    }
    // Runs even when no student was drawn, so the student buttons follow the list in each case;
    // null stands for no list at all.
    panel->setStudentBtns(students ? &*students : nullptr);
}
