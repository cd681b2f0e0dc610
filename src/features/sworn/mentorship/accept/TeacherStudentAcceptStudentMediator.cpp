/*
 * Drives the accept-student screen from two notifications: one brings a record of the two
 * confirmations, the other takes the screen down. A show stores the record and asks for the
 * screen; a view already held is redrawn at once, otherwise the load callback takes the view,
 * binds its buttons and draws the stored record. latest_ and wanted_ carry the state across the
 * load. A press just calls the proxy, so the drawing changes when the next record arrives, not on
 * the click.
 */
#include "features/sworn/mentorship/accept/TeacherStudentAcceptStudentMediator.h"

#include "core/constants/NotificationConstant.h"
#include "features/sworn/SwornViews.h"
#include "features/sworn/mentorship/TeacherStudentProxy.h"
#include "features/sworn/mentorship/accept/TeacherStudentAcceptStudentView.h"
#include "features/team/model/TeamProxy.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"

namespace {
using N = NotificationConstant;
}  // namespace

TeacherStudentAcceptStudentMediator::TeacherStudentAcceptStudentMediator()
    : TableMediator(NAME), self_(std::make_shared<TeacherStudentAcceptStudentMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current())
        teacherStudentProxy = facade->RetrieveProxy<TeacherStudentProxy>();
    RegisterSwornViews();
}

TeacherStudentAcceptStudentMediator::~TeacherStudentAcceptStudentMediator() {
    // The load and button callbacks were given this shared cell; emptying it leaves them a null to
    // find instead of a dangling pointer.
    if (self_) *self_ = nullptr;
}

host::InterestTable<TeacherStudentAcceptStudentMediator> TeacherStudentAcceptStudentMediator::Interests() {
    using M = TeacherStudentAcceptStudentMediator;
    return {
        {N::TS_SHOW_ACCEPT_STUDENT, &M::OnShow},
        {N::TS_CLOSE_ACCEPT_STUDENT, &M::OnClose},
    };
}

void TeacherStudentAcceptStudentMediator::OnShow(const Confirmations& state) {
    // The screen loads over frames, and a confirmation that arrives meanwhile must not be lost:
    // the load draws the latest record.
    latest_ = state;
    wanted_ = true;
    OpenScreenFor<TeacherStudentAcceptStudentView>(self_, TeacherStudentAcceptStudentView::kPath,
                                                   {CanvasLayerOption::Game, false, false, false},
                                                   &TeacherStudentAcceptStudentMediator::OnLoaded);
    if (view()) showViewByType(latest_);
}

void TeacherStudentAcceptStudentMediator::OnLoaded(TeacherStudentAcceptStudentView& loaded) {
    // Closed by the server's answer before it finished loading.
    if (!wanted_) {
        // OnClose had no view to hide while the load was running, so the finished screen is taken
        // down here.
        if (!view()) UIManager::HideUI(loaded.uiAssetName(), true, false);
        return;
    }
    if (!view()) {
        view_ = host::Handle<TeacherStudentAcceptStudentView>(&loaded);
        // Fills the button pointers, which start null and are used by the bindings below.
        loaded.DeclareWidgets();
        using M = TeacherStudentAcceptStudentMediator;
        const auto withModel = [](void (TeacherStudentProxy::*action)()) {
            return [action](M& m) {
                if (m.teacherStudentProxy) (m.teacherStudentProxy->*action)();
            };
        };
        BindButton(loaded.btnStudentConfirm, self_, withModel(&TeacherStudentProxy::confirmToBeStudent));
        BindButton(loaded.btnTeacherConfirm, self_, withModel(&TeacherStudentProxy::confirmToAcceptStudent));
        // The refusal leaves the screen to the server's answer, which closes it on both sides.
        BindButton(loaded.btnClose, self_, withModel(&TeacherStudentProxy::disagree));
    }
    showViewByType(latest_);
}

void TeacherStudentAcceptStudentMediator::showViewByType(const Confirmations& state) {
    TeacherStudentAcceptStudentView* screen = view();
    TeamProxy* teams = TeamProxy::Current();
    if (!screen || !teacherStudentProxy || !teams || !teams->HasMyTeam()) return;
    // An existing relation decides first, the level band only without one: None with
    // LV_Can_Have_Student is the teacher's side, Student with that same band is not.
    const bool teacherSide = teacherStudentProxy->myRelation() == TSRelation::Teacher ||
                             (teacherStudentProxy->myRelation() == TSRelation::None &&
                              teacherStudentProxy->myLVState() == TSLVState::LV_Can_Have_Student);
    // The record's id is the teacher's confirmation and its value the student's: {true, false}
    // draws the teacher as confirmed and the student as waiting.
    screen->showView(teams->GetMyTeam(), teacherSide, state.id, state.value);
    host::UserLines::Say(std::string("mentorship: the accept screen shows ") + screen->txtTwoName->text +
                         ", teacher " + screen->txtTeacherConfirm->text + ", student " +
                         screen->txtStudentConfirm->text);
}

void TeacherStudentAcceptStudentMediator::OnClose() {
    // Cleared before the view test, so that a close during loading still reaches OnLoaded.
    wanted_ = false;
    TeacherStudentAcceptStudentView* screen = view();
    if (!screen) return;
    UIManager::HideUI(screen->uiAssetName(), true, false);
    // With the handle empty, the next load takes its view and binds it anew.
    view_ = {};
    host::UserLines::Say("mentorship: the accept screen closes");
}
