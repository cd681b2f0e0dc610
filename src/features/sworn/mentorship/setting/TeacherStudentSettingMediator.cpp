/*
 * Drives the preferences screen from the number of answers the model holds. A notification or a
 * button changes the answers, Open leads to OnLoaded, and OnLoaded has the view show the panel
 * whose index equals the answer count. The view handle is set on the first load and emptied by
 * Destroy, which is how the code tells an open screen from a closed one. The proxy pointer can be
 * null, so it is tested before use.
 */
#include "features/sworn/mentorship/setting/TeacherStudentSettingMediator.h"

#include <functional>

#include "core/constants/NotificationConstant.h"
#include "features/sworn/mentorship/TeacherStudentProxy.h"
#include "features/sworn/mentorship/setting/TeacherStudentSettingView.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/CellWidget.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;

// Wording for the user log, indexed by question like TeacherStudentSettingView::kPanels. The
// bounds check in OnLoaded uses the size of kPanels, so a new panel needs an entry here at the
// same position.
const char* const kQuestionNames[] = {"your own gender", "the wished gender", "the wished type",
                                      "the wished age",  "partners nearby",   "your announcement"};

}  // namespace

// self_ is a shared cell holding this mediator's address; screen loading and button handlers
// receive the cell instead of a bare pointer.
TeacherStudentSettingMediator::TeacherStudentSettingMediator()
    : TableMediator(NAME), self_(std::make_shared<TeacherStudentSettingMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current())
        teacherStudentProxy = facade->RetrieveProxy<TeacherStudentProxy>();
    UIViewLoader::RegisterView<TeacherStudentSettingView>(TeacherStudentSettingView::kAssetName);
}

// Empties the shared cell, so whoever still holds a copy of self_ can see that the mediator is
// gone.
TeacherStudentSettingMediator::~TeacherStudentSettingMediator() { *self_ = nullptr; }

host::InterestTable<TeacherStudentSettingMediator> TeacherStudentSettingMediator::Interests() {
    using M = TeacherStudentSettingMediator;
    // An updated answer list goes straight to Open and keeps the answers, so the screen moves on;
    // TS_SHOW_SETTING takes the route that clears them first.
    return {
        {N::TS_SHOW_SETTING, &M::OnShowSetting},
        {N::TS_LIST_SETTING_UPDATE, &M::Open},
        {N::MY_ADDRESS_UPDATE, &M::OnAddress},
    };
}

void TeacherStudentSettingMediator::OnShowSetting() {
    SendNotification(N::SOCIAL_CONNECTIONS_CLOSE);
    // Clearing comes before Open because OnLoaded picks the panel from the answers; leftovers
    // would start the player in the middle of the questions.
    if (teacherStudentProxy) teacherStudentProxy->clearListSetting();
    Open();
}

void TeacherStudentSettingMediator::Open() {
    OpenScreenFor<TeacherStudentSettingView>(self_, TeacherStudentSettingView::kPath,
                                             {CanvasLayerOption::Game, true, false, false},
                                             &TeacherStudentSettingMediator::OnLoaded);
}

void TeacherStudentSettingMediator::OnLoaded(TeacherStudentSettingView& loaded) {
    // Runs again for a screen that is already held when the answers change; the test keeps the
    // buttons from being bound a second time.
    if (!view_) {
        view_ = host::Handle<TeacherStudentSettingView>(&loaded);
        loaded.DeclareWidgets();
        BindButtons(loaded);
    }
    if (teacherStudentProxy) {
        const TeacherStudentProxy::Setting& answers = teacherStudentProxy->dicSetting();
        loaded.showView(answers, teacherStudentProxy->isTeacherOrCanbeTeacher());
        // The answer count is also the zero-based index of the next question. With two answers,
        // current is 2 and the log says question 3 of 6, the wished type; with six answers there
        // is no next question and nothing is logged.
        const std::size_t current = answers.size();
        if (current < TeacherStudentSettingView::kPanels.size()) {
            const std::string question = loaded.Question(current);
            host::UserLines::Say("mentorship: question " + std::to_string(current + 1) + " of 6, " +
                                 kQuestionNames[current] + (question.empty() ? "" : ": " + question));
        }
    }
    SendNotification(N::CLOSE_NAVIGATION, loaded.uiAssetName());
}

void TeacherStudentSettingMediator::BindButtons(TeacherStudentSettingView& screen) {
    TeacherStudentProxy* model = teacherStudentProxy;
    if (!model) return;
    using M = TeacherStudentSettingMediator;
    // The answer handlers capture the model pointer by value, so the proxy has to outlive the
    // screen's buttons.
    BindButton(screen.btnTSGenderMale, self_, [model](M&) { model->setMyTSGender(TSChooseGender::Male); });
    BindButton(screen.btnTSGenderFemale, self_,
               [model](M&) { model->setMyTSGender(TSChooseGender::Female); });
    BindButton(screen.btnTSMale, self_, [model](M&) { model->setWishTSGender(TSChooseGender::Male); });
    BindButton(screen.btnTSFemale, self_, [model](M&) { model->setWishTSGender(TSChooseGender::Female); });
    BindButton(screen.btnTSType1, self_, [model](M&) { model->setWishTSType(TSWishTSType::Type1); });
    BindButton(screen.btnTSType2, self_, [model](M&) { model->setWishTSType(TSWishTSType::Type2); });
    BindButton(screen.btnTSType3, self_, [model](M&) { model->setWishTSType(TSWishTSType::Type3); });
    BindButton(screen.btnTSType4, self_, [model](M&) { model->setWishTSType(TSWishTSType::Type4); });
    BindButton(screen.btnTSAge1, self_, [model](M&) { model->setWishTSAge(TSWishTSAge::Type1); });
    BindButton(screen.btnTSAge2, self_, [model](M&) { model->setWishTSAge(TSWishTSAge::Type2); });
    BindButton(screen.btnTSAge3, self_, [model](M&) { model->setWishTSAge(TSWishTSAge::Type3); });
    BindButton(screen.btnTSGPS1, self_, [model](M&) { model->setWishGPS(TSWishGPS::GPS); });
    BindButton(screen.btnTSGPS2, self_, [model](M&) { model->setWishGPS(TSWishGPS::None_GPS); });
    BindButton(screen.btnGPSConfirm, self_, [model](M&) { model->setConfirmGPS(); });
    BindButton(screen.btnInputConfirm, self_, &M::OnAnnouncementConfirm);
    BindButton(screen.btnClose, self_, &M::OnClose);
}

void TeacherStudentSettingMediator::OnAddress(const std::string& city) {
    TeacherStudentSettingView* screen = view_.Get();
    if (!screen) return;
    // The city is outside text put into a rich text label, so it is escaped to keep its characters
    // from being read as markup.
    WidgetOn<host::Text>(CellObject(screen->btnTSGPS1->GetGameObject(), "Text")).text =
        host::RichText::Escape(city);
    host::UserLines::Say("mentorship: located in " + city);
}

void TeacherStudentSettingMediator::OnAnnouncementConfirm() {
    TeacherStudentSettingView* screen = view_.Get();
    if (!screen || !teacherStudentProxy) return;
    // Taken as a local copy before Destroy hides the screen, since the input field belongs to that
    // screen.
    const std::string text = screen->inputAnnouncement->GetText();
    if (text.empty()) {
        // An empty announcement leaves the screen open and the answers untouched, so the player
        // can type and confirm again.
        PopTips::ShowPopTips(kEmptyAnnouncement);
        return;
    }
    Destroy();
    teacherStudentProxy->setAnnouncement(text);
    teacherStudentProxy->SettingTag = 1;
    host::UserLines::Say("mentorship: the preferences are sent with the announcement " + text);
}

void TeacherStudentSettingMediator::OnClose() {
    if (teacherStudentProxy) teacherStudentProxy->clearListSetting();
    Destroy();
}

void TeacherStudentSettingMediator::Destroy() {
    TeacherStudentSettingView* screen = view_.Get();
    if (!screen) return;
    UIManager::HideUI(screen->uiAssetName(), true, false);
    // Dropped only after HideUI has used the screen's asset name. The empty handle makes the next
    // OnLoaded bind the buttons again and makes OnAddress return early.
    view_ = {};
}
