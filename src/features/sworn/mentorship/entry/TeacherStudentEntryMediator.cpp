/*
 * Opens the mentorship tab's screen and decides which of its panels comes up. An entry request
 * works the panel out from the proxy's relation and settings, a select request names it by number;
 * both load the screen through showView. The load callback then announces the panel in a
 * notification that carries the screen's pointer, and moves the screen under the social hub's
 * node. Switching the panel objects is left to the mediators that receive those notifications.
 */
#include "features/sworn/mentorship/entry/TeacherStudentEntryMediator.h"

#include <string>

#include "core/constants/NotificationConstant.h"
#include "features/sworn/mentorship/TeacherStudentProxy.h"
#include "features/sworn/mentorship/entry/TeacherStudentEntryView.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;

const char* PanelName(TSSelectViewType type) {
    switch (type) {
        case TSSelectViewType::Get_Teacher_View:
            return "finding a partner";
        case TSSelectViewType::Recommend_View:
            return "the recommendations";
        case TSSelectViewType::Info_View:
            return "the pair's info";
    }
    // Reached by a number outside the enum, which the cast in OnSelect lets through.
    return "no panel";
}

}  // namespace

TeacherStudentEntryMediator::TeacherStudentEntryMediator()
    : TableMediator(NAME), self_(std::make_shared<TeacherStudentEntryMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current())
        teacherStudentProxy = facade->RetrieveProxy<TeacherStudentProxy>();
    UIViewLoader::RegisterView<TeacherStudentEntryView>(TeacherStudentEntryView::kAssetName);
}

TeacherStudentEntryMediator::~TeacherStudentEntryMediator() { *self_ = nullptr; }

host::InterestTable<TeacherStudentEntryMediator> TeacherStudentEntryMediator::Interests() {
    using M = TeacherStudentEntryMediator;
    return {
        {N::TS_SHOW_ENTRY, &M::OnShowEntry},
        {N::TS_HIDE_ENTRY, &M::hideView},
        {N::TS_ENTRY_SELECT, &M::OnSelect},
    };
}

void TeacherStudentEntryMediator::OnShowEntry() {
    setView();
    if (teacherStudentProxy) teacherStudentProxy->requestMyAddress();
}

void TeacherStudentEntryMediator::OnSelect(std::int32_t type) {
    // The number is not checked: 1 to 3 name panels, while 7 would still load the screen but match
    // no case in selectView, unless OnLoaded replaces it with the recommendations.
    showView(static_cast<TSSelectViewType>(type));
}

void TeacherStudentEntryMediator::setView() {
    showView(getSelectViewType(teacherStudentProxy ? teacherStudentProxy->myRelation() : TSRelation::None));
}

TSSelectViewType TeacherStudentEntryMediator::getSelectViewType(TSRelation relation) const {
    switch (relation) {
        case TSRelation::Student:
        case TSRelation::Teacher:
            return TSSelectViewType::Info_View;
        case TSRelation::None: {
            const TSSettingHistory held =
                teacherStudentProxy ? teacherStudentProxy->alreadySetting : TSSettingHistory::None;
            const bool seekingStudents = teacherStudentProxy && teacherStudentProxy->canGetTwoStudent();
            // With nothing set before, the player starts at finding a partner. Stuendt_Only leads
            // there too while canGetTwoStudent() holds; once it does not, the same setting leads
            // to the recommendations, as do the remaining settings.
            if (held == TSSettingHistory::None || (held == TSSettingHistory::Stuendt_Only && seekingStudents))
                return TSSelectViewType::Get_Teacher_View;
            return TSSelectViewType::Recommend_View;
        }
    }
    return TSSelectViewType::Get_Teacher_View;
}

void TeacherStudentEntryMediator::showView(TSSelectViewType type) {
    // The type is captured by value, since the load can finish after this call has returned.
    OpenScreenFor<TeacherStudentEntryView>(
        self_, TeacherStudentEntryView::kPath, {CanvasLayerOption::Game, false, false, false},
        [type](TeacherStudentEntryMediator& m, TeacherStudentEntryView& entry) { m.OnLoaded(entry, type); });
}

void TeacherStudentEntryMediator::OnLoaded(TeacherStudentEntryView& loaded, TSSelectViewType type) {
    // A view already held is kept when the screen is opened again.
    if (!view_) view_ = host::Handle<TeacherStudentEntryView>(&loaded);
    // Once preferences were submitted in this process the tab opens on the recommendations.
    const bool submitted = teacherStudentProxy && teacherStudentProxy->SettingTag == 1;
    // This overrides an explicit choice as well: OnSelect(3) with SettingTag 1 opens the
    // recommendations, not the info panel.
    const TSSelectViewType shown = submitted ? TSSelectViewType::Recommend_View : type;
    host::UserLines::Say(std::string("mentorship: the tab opens on ") + PanelName(shown));
    selectView(shown);
    if (TeacherStudentEntryView* entry = view_.Get()) {
        // If the hub's node is not found, the screen keeps its present parent and just has its
        // position reset.
        if (host::GameObject* node = host::GameObject::Find("SocialConnectionsView/SocialViewGroupNode"))
            entry->GetGameObject().SetParent(node, false);
        // A local position is relative to the parent, so it is set after the move.
        entry->GetGameObject().GetTransform().SetLocalPosition({0, 0, 0});
    }
    SendNotification(N::UN_LOCK_SOCIALCONNECTION);
}

void TeacherStudentEntryMediator::selectView(TSSelectViewType type) {
    // The body sent below is this pointer itself, typed TeacherStudentEntryView*. The
    // find-a-teacher and info mediators read it back as that type and ignore a null one.
    TeacherStudentEntryView* entry = view_.Get();
    switch (type) {
        case TSSelectViewType::Get_Teacher_View:
            SendNotification(N::TS_SHOW_BEFORE_GET_TEACHER, entry);
            break;
        case TSSelectViewType::Recommend_View:
            SendNotification(N::TS_SHOW_RECOMMEND, entry);
            break;
        case TSSelectViewType::Info_View:
            SendNotification(N::TS_SHOW_TEACHER_STUDENT_INFO, entry);
            break;
    }
}

void TeacherStudentEntryMediator::initView() {
    // Announces the panel without loading the screen and without the SettingTag override in
    // OnLoaded.
    selectView(getSelectViewType(teacherStudentProxy ? teacherStudentProxy->myRelation() : TSRelation::None));
}

void TeacherStudentEntryMediator::hideView(bool isDes) {
    TeacherStudentEntryView* entry = view_.Get();
    if (!entry) return;
    UIManager::HideUI(entry->uiAssetName(), isDes, false);
    // A hide with isDes false keeps the handle, so view() still gives the hidden screen.
    if (isDes) view_ = {};
}
