/*
 * Runs the choice of a lesson from a notification to the model. OnShow requests the screen,
 * OnLoaded binds its buttons, and a choice passes through Choose, which closes the screen and
 * hands the kind to the proxy. view_ marks the screen as open: OnLoaded sets it and Close clears
 * it. Apart from that flow, playGivePowerAnim acts on the characters in the scene and needs no
 * open screen.
 */
#include "features/sworn/mentorship/lesson/TeacherStudentGivePowerMediator.h"

#include "core/constants/NotificationConstant.h"
#include "features/sworn/SwornViews.h"
#include "features/sworn/mentorship/TeacherStudentProxy.h"
#include "features/sworn/mentorship/lesson/TeacherStudentGivePowerView.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "world/characters/Character.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {
using N = NotificationConstant;
}  // namespace

TeacherStudentGivePowerMediator::TeacherStudentGivePowerMediator()
    : TableMediator(NAME), self_(std::make_shared<TeacherStudentGivePowerMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current())
        teacherStudentProxy = facade->RetrieveProxy<TeacherStudentProxy>();
    RegisterSwornViews();
}

TeacherStudentGivePowerMediator::~TeacherStudentGivePowerMediator() {
    // The button handlers and the screen request are given this shared cell, not the mediator
    // itself. Emptying it leaves them a null in place of a pointer to a destroyed object.
    if (self_) *self_ = nullptr;
}

host::InterestTable<TeacherStudentGivePowerMediator> TeacherStudentGivePowerMediator::Interests() {
    return {{N::TS_SHOW_GIVE_POWER, &TeacherStudentGivePowerMediator::OnShow}};
}

void TeacherStudentGivePowerMediator::playGivePowerAnim() {
    const SceneController* scene = SceneController::instance();
    if (!scene || !teacherStudentProxy) return;
    Character* hero = scene->hero();
    const std::optional<std::int64_t> partner = teacherStudentProxy->lessonPartner();
    // Without a partner, or with one outside the scene, other is null: nobody turns, but the
    // player still plays the animation.
    Character* other = partner ? scene->getCharacterByRoleId(*partner) : nullptr;
    faceToFace(hero, other);
    playGivePowerAnim(other);
    playGivePowerAnim(hero);
}

void TeacherStudentGivePowerMediator::playGivePowerAnim(Character* c) {
    if (c && c->fms) c->fms->changeStatus(CharacterStatusType::PLAY_ANIMATION, false, {11});
}

// Needs both sides complete; if either is missing or has no fms, neither one turns.
void TeacherStudentGivePowerMediator::faceToFace(Character* a, Character* b) {
    if (!a || !b || !a->fms || !b->fms) return;
    const glm::vec3 at = a->Trans().Position();
    const glm::vec3 bt = b->Trans().Position();
    a->Trans().LookAt(bt);
    b->Trans().LookAt(at);
}

void TeacherStudentGivePowerMediator::OnShow() {
    OpenScreenFor<TeacherStudentGivePowerView>(self_, TeacherStudentGivePowerView::kPath,
                                               {CanvasLayerOption::Game, false, false, false},
                                               &TeacherStudentGivePowerMediator::OnLoaded);
}

void TeacherStudentGivePowerMediator::OnLoaded(TeacherStudentGivePowerView& loaded) {
    // Open already: a second call changes nothing.
    if (view()) return;
    view_ = host::Handle<TeacherStudentGivePowerView>(&loaded);
    // The button pointers start as null and are filled here, so this has to come before the
    // bindings.
    loaded.DeclareWidgets();
    using M = TeacherStudentGivePowerMediator;
    // Captures the kind by value, since the handler runs long after this method has returned.
    const auto choose = [](TSPowerType kind) { return [kind](M& m) { m.Choose(kind); }; };
    BindButton(loaded.tranGivePower1, self_, choose(TSPowerType::Type1));
    BindButton(loaded.tranGivePower2, self_, choose(TSPowerType::Type2));
    BindButton(loaded.tranGivePower3, self_, choose(TSPowerType::Type3));
    BindButton(loaded.btnClose, self_, &M::Close);
    loaded.showGivePower(*loaded.tranGivePower1, "推背", "", 0, 0);
    // The bonus is a fraction: 0.3 is shown as 30%.
    loaded.showGivePower(*loaded.tranGivePower2, "头顶头", "", 1800, 0.3f);
    host::UserLines::Say("mentorship: the lesson screen opens");
}

// Does nothing when no screen is open. Clearing view_ lets the next OnLoaded get past its guard
// and bind the new screen.
void TeacherStudentGivePowerMediator::Close() {
    TeacherStudentGivePowerView* screen = view();
    if (!screen) return;
    UIManager::HideUI(screen->uiAssetName(), true, false);
    view_ = {};
}

// The screen closes even when there is no proxy to take the choice.
void TeacherStudentGivePowerMediator::Choose(TSPowerType kind) {
    Close();
    if (teacherStudentProxy) teacherStudentProxy->givePower(kind);
}
