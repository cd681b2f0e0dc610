/*
 * Runs the recommendations on a screen of their own. OnShow asks for candidates and opens the
 * screen; OnLoaded keeps the view, binds the buttons and draws what the model holds, and each
 * later list update redraws and asks for details. Which list to show and how to contact a
 * candidate come from TeacherStudentRecommendMediator. view_ is the sign that the screen is open:
 * the update handlers do nothing without it, and Close clears it.
 */
#include "features/sworn/mentorship/recommend/TeacherStudentRecommendStandAloneMediator.h"

#include "core/constants/NotificationConstant.h"
#include "features/sworn/mentorship/TeacherStudentProxy.h"
#include "features/sworn/mentorship/recommend/TeacherStudentInfoItemView.h"
#include "features/sworn/mentorship/recommend/TeacherStudentRecommendMediator.h"
#include "features/sworn/mentorship/recommend/TeacherStudentRecommendStandAloneView.h"
#include "host/mvc/Facade.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

namespace {
using N = NotificationConstant;
}  // namespace

TeacherStudentRecommendStandAloneMediator::TeacherStudentRecommendStandAloneMediator()
    : TableMediator(NAME), self_(std::make_shared<TeacherStudentRecommendStandAloneMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current())
        teacherStudentProxy = facade->RetrieveProxy<TeacherStudentProxy>();
    // Done in the constructor so that the view type is registered under its asset name before the
    // first OnShow opens the screen.
    UIViewLoader::RegisterView<TeacherStudentRecommendStandAloneView>(
        TeacherStudentRecommendStandAloneView::kAssetName);
}

// Clears the pointer that the callbacks share, so that a click on a cell still alive finds no
// mediator and does nothing.
TeacherStudentRecommendStandAloneMediator::~TeacherStudentRecommendStandAloneMediator() { *self_ = nullptr; }

host::InterestTable<TeacherStudentRecommendStandAloneMediator>
TeacherStudentRecommendStandAloneMediator::Interests() {
    using M = TeacherStudentRecommendStandAloneMediator;
    return {
        {N::TS_SHOW_RECOMMEND_STAND_ALONE, &M::OnShow},
        {N::TS_LIST_RECOMMEND_UPDATE, &M::OnListUpdate},
        {N::TS_TEACHER_STUDENT_INFO_UPDATE, &M::OnInfoUpdate},
        {N::MY_ADDRESS_UPDATE, &M::OnAddress},
    };
}

void TeacherStudentRecommendStandAloneMediator::OnShow() {
    // Without a model the screen still opens, but no request is sent and no candidates are drawn.
    if (teacherStudentProxy) teacherStudentProxy->requestRecommend();
    OpenScreenFor<TeacherStudentRecommendStandAloneView>(
        self_, TeacherStudentRecommendStandAloneView::kPath, {CanvasLayerOption::Game, false, false, false},
        &TeacherStudentRecommendStandAloneMediator::OnLoaded);
}

void TeacherStudentRecommendStandAloneMediator::OnLoaded(TeacherStudentRecommendStandAloneView& loaded) {
    // If a load is reported while a screen is already held, the binding is skipped and only the
    // redraw below runs.
    if (!view_) {
        view_ = host::Handle<TeacherStudentRecommendStandAloneView>(&loaded);
        loaded.Prepare();
        using M = TeacherStudentRecommendStandAloneMediator;
        // The model is reached through the mediator: a screen left over after both are gone does nothing.
        BindButton(loaded.btnChangeGroup, self_, [](M& m) {
            if (m.teacherStudentProxy) m.teacherStudentProxy->changeTS();
        });
        BindButton(loaded.btnGoToNPC, self_, [](M& m) {
            // The model pointer is taken first, then the screen closes, and only then does gotoNPC
            // run; after the close nothing more is read through the mediator.
            TeacherStudentProxy* model = m.teacherStudentProxy;
            m.Close();
            if (model) model->gotoNPC();
        });
        BindButton(loaded.btnGPS, self_, [](M& m) {
            if (m.teacherStudentProxy) m.teacherStudentProxy->saveAddress();
        });
        BindButton(loaded.btnClose, self_, &M::Close);
    }
    // A list that came before the screen was loaded was ignored by OnListUpdate, so this draw
    // picks it up from the model.
    Redraw();
}

void TeacherStudentRecommendStandAloneMediator::Redraw() {
    // Drawing comes first, since the rebinding walks the cells that were just made.
    showListRecommend();
    rebindInforItemEvent();
    if (view_ && teacherStudentProxy) view_->showGoToNPC(teacherStudentProxy->isTeacherOrCanbeTeacher());
}

void TeacherStudentRecommendStandAloneMediator::OnListUpdate() {
    if (!view_) return;
    Redraw();
    if (teacherStudentProxy) teacherStudentProxy->requestRecommendInfo();
}

void TeacherStudentRecommendStandAloneMediator::OnInfoUpdate(const TeacherStudentInfoRef& record) {
    if (view_ && record) view_->updateGender(*record);
}

void TeacherStudentRecommendStandAloneMediator::OnAddress(const std::string& city) {
    if (view_) view_->showCity(city);
}

void TeacherStudentRecommendStandAloneMediator::showListRecommend() {
    if (!view_ || !teacherStudentProxy) return;
    const std::vector<TeacherStudentInfoRef>* list =
        TeacherStudentRecommendMediator::ChosenList(*teacherStudentProxy);
    // With nothing to show the cells on screen stay, because showRecommend would clear them before
    // looking at the list.
    if (!list || list->empty()) return;
    view_->showRecommend(list);
}

void TeacherStudentRecommendStandAloneMediator::rebindInforItemEvent() {
    if (!view_) return;
    // Held weakly for the same reason as in the tab's mediator: the cells can outlive this object,
    // and the callback then has to find nothing.
    const std::weak_ptr<TeacherStudentRecommendStandAloneMediator*> self = self_;
    for (const host::Handle<TeacherStudentInfoItemView>& cell : view_->list.listInfoItem)
        if (cell)
            cell->onInfoItemClick = [self](const TeacherStudentInfoVO& record) {
                if (const auto alive = self.lock(); alive && *alive) (*alive)->onRoleClick(record);
            };
}

void TeacherStudentRecommendStandAloneMediator::onRoleClick(const TeacherStudentInfoVO& record) {
    // Tested before the close, so a click on the player's own record leaves the screen open; the
    // same test inside Contact would come too late for that.
    if (!teacherStudentProxy || teacherStudentProxy->isMe(record.roleID)) return;
    // The record may live in the cell about to go: keep a copy across the close.
    const TeacherStudentInfoVO candidate = record;
    Close();
    // The model pointer belongs to the mediator and not to the screen, so it is still there after
    // the close.
    TeacherStudentRecommendMediator::Contact(*teacherStudentProxy, candidate);
}

// A second call finds the handle empty and returns, so leaving by any button or by a candidate may
// call this without checking first.
void TeacherStudentRecommendStandAloneMediator::Close() {
    TeacherStudentRecommendStandAloneView* screen = view_.Get();
    if (!screen) return;
    UIManager::HideUI(screen->uiAssetName(), true, false);
    // Cleared here rather than left to the screen's destruction: updates that follow are ignored
    // at once, and the next OnLoaded sees an empty handle and binds the buttons of the new screen.
    view_ = {};
}
