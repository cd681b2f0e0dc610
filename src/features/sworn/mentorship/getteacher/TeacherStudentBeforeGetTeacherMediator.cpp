/*
 * Shows the find-a-teacher panel when a notification brings the entry screen, and passes address
 * updates on to it. The first show attaches the view component to the panel object and binds its
 * buttons; later shows just switch the entry screen to that panel. Each show then redraws the
 * panel for the player's level band, as long as there is a proxy.
 */
#include "features/sworn/mentorship/getteacher/TeacherStudentBeforeGetTeacherMediator.h"

#include "core/constants/NotificationConstant.h"
#include "features/sworn/SwornViews.h"
#include "features/sworn/mentorship/TeacherStudentProxy.h"
#include "features/sworn/mentorship/entry/TeacherStudentEntryView.h"
#include "features/sworn/mentorship/getteacher/TeacherStudentBeforeGetTeacherView.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"

namespace {
using N = NotificationConstant;
}  // namespace

TeacherStudentBeforeGetTeacherMediator::TeacherStudentBeforeGetTeacherMediator()
    : TableMediator(NAME), self_(std::make_shared<TeacherStudentBeforeGetTeacherMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current())
        teacherStudentProxy = facade->RetrieveProxy<TeacherStudentProxy>();
    RegisterSwornViews();
}

TeacherStudentBeforeGetTeacherMediator::~TeacherStudentBeforeGetTeacherMediator() {
    // Callbacks still holding the shared cell find null here once the mediator is gone.
    if (self_) *self_ = nullptr;
}

host::InterestTable<TeacherStudentBeforeGetTeacherMediator>
TeacherStudentBeforeGetTeacherMediator::Interests() {
    using M = TeacherStudentBeforeGetTeacherMediator;
    return {
        {N::TS_SHOW_BEFORE_GET_TEACHER, &M::OnShow},
        {N::MY_ADDRESS_UPDATE, &M::OnAddress},
    };
}

void TeacherStudentBeforeGetTeacherMediator::OnShow(const host::Notification& notification) {
    // BodyAs gives a pointer to the carried pointer, so both levels are tested before the screen
    // is used.
    TeacherStudentEntryView* const* entry = notification.BodyAs<TeacherStudentEntryView*>();
    if (entry && *entry) showView(**entry);
}

void TeacherStudentBeforeGetTeacherMediator::showView(TeacherStudentEntryView& entry) {
    if (view()) {
        entry.showView(TSSelectViewType::Get_Teacher_View);
    } else if (host::GameObject* panel = entry.getView(TSSelectViewType::Get_Teacher_View)) {
        TeacherStudentBeforeGetTeacherView& taken =
            panel->GetOrAddComponent<TeacherStudentBeforeGetTeacherView>();
        view_ = host::Handle<TeacherStudentBeforeGetTeacherView>(&taken);
        entry.showView(TSSelectViewType::Get_Teacher_View);
        bindEvent(taken);
    }
    TeacherStudentBeforeGetTeacherView* shown = view();
    // There is still no view here if the entry screen had no object for this panel.
    if (!shown || !teacherStudentProxy) return;
    const TSLVState band = teacherStudentProxy->myLVState();
    // The second argument is the level at which students can be taken; the view uses it just for
    // the tip of the band in between.
    shown->showRelation(band, teacherStudentProxy->getTSLV(TSLV::Lv_Can_have_Student));
    shown->showRewards();
    // Reads back the flags showRelation has just set, so it must come after it. ActiveSelf is the
    // object's own flag and does not depend on its parents being active.
    host::UserLines::Say(std::string("mentorship: the find-a-teacher panel offers ") +
                         (shown->btnIWantTeacher->GetGameObject().ActiveSelf()   ? "a teacher"
                          : shown->btnIWantStudent->GetGameObject().ActiveSelf() ? "a student"
                                                                                 : "nothing yet"));
}

void TeacherStudentBeforeGetTeacherMediator::bindEvent(TeacherStudentBeforeGetTeacherView& panel) {
    // Finds the widgets first; the button pointers used below start null.
    panel.Bind();
    using M = TeacherStudentBeforeGetTeacherMediator;
    const auto withModel = [](void (TeacherStudentProxy::*action)()) {
        // The proxy is read from the mediator at the press, not captured, and a press without one
        // does nothing.
        return [action](M& m) {
            if (m.teacherStudentProxy) (m.teacherStudentProxy->*action)();
        };
    };
    BindButton(panel.btnIWantTeacher, self_, withModel(&TeacherStudentProxy::iWantTeacher));
    BindButton(panel.btnIWantStudent, self_, withModel(&TeacherStudentProxy::iWantStudent));
    // btnOpenGPS and btnGPS are declared at the same path, "BtnGPS", so the button that shows the
    // city is also the one that saves the address.
    BindButton(panel.btnOpenGPS, self_, withModel(&TeacherStudentProxy::saveAddress));
}

void TeacherStudentBeforeGetTeacherMediator::OnAddress(const std::string& city) {
    if (TeacherStudentBeforeGetTeacherView* panel = view()) panel->showCity(city);
}
