/*
 * Shows a teacher's graduation counts and rewards, and leads on to a preview of the reward mount.
 * OnShow asks for the configuration and opens the screen without waiting for the answer, so
 * OnLoaded draws what the model holds at that moment and OnConfigUpdate draws again when new data
 * is announced. Draw is the single place where model data reaches the screen. view_ tells whether
 * a screen is open; OnLoaded sets it and Close clears it.
 */
#include "features/sworn/mentorship/qualification/TeacherStudentTeacherQualificationMedtor.h"

#include <optional>
#include <string>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/SystemParamPo.h"
#include "features/sworn/mentorship/TeacherStudentProxy.h"
#include "features/sworn/mentorship/qualification/TeacherStudentTeacherQualificationView.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

// The appearance id of the reward mount, when its row holds a number.
std::optional<std::int32_t> MountAppearance() {
    // A missing row and a text that is not a number both end as an empty result, so OnPreview has
    // one case to handle.
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(
        TeacherStudentTeacherQualificationMedtor::kMountParam);
    if (!row) return std::nullopt;
    return StringUtil::TryParseInt(row->param);
}

}  // namespace

TeacherStudentTeacherQualificationMedtor::TeacherStudentTeacherQualificationMedtor()
    : TableMediator(NAME), self_(std::make_shared<TeacherStudentTeacherQualificationMedtor*>(this)) {
    if (host::Facade* facade = host::Facade::Current())
        teacherStudentProxy = facade->RetrieveProxy<TeacherStudentProxy>();
    // Registered at construction, so the view's type is known under its asset name before a
    // notification can open the screen.
    UIViewLoader::RegisterView<TeacherStudentTeacherQualificationView>(
        TeacherStudentTeacherQualificationView::kAssetName);
}

// Handlers that still hold the shared cell find a null in it once the mediator is gone.
TeacherStudentTeacherQualificationMedtor::~TeacherStudentTeacherQualificationMedtor() { *self_ = nullptr; }

host::InterestTable<TeacherStudentTeacherQualificationMedtor>
TeacherStudentTeacherQualificationMedtor::Interests() {
    using M = TeacherStudentTeacherQualificationMedtor;
    return {
        {N::TS_SHOW_QUALIFICTION, &M::OnShow},
        {N::TS_TEACHER_STUDENT_CONFIG_UPDATE, &M::OnConfigUpdate},
    };
}

void TeacherStudentTeacherQualificationMedtor::OnShow() {
    if (teacherStudentProxy) teacherStudentProxy->requestConfig();
    showView();
}

void TeacherStudentTeacherQualificationMedtor::OnConfigUpdate() {
    // An update can arrive while the screen is closed or still loading. It is skipped then,
    // because OnLoaded draws from the model anyway.
    if (view_) Draw();
}

void TeacherStudentTeacherQualificationMedtor::showView() {
    OpenScreenFor<TeacherStudentTeacherQualificationView>(
        self_, TeacherStudentTeacherQualificationView::kPath, {CanvasLayerOption::Game, false, false, false},
        &TeacherStudentTeacherQualificationMedtor::OnLoaded);
}

void TeacherStudentTeacherQualificationMedtor::OnLoaded(TeacherStudentTeacherQualificationView& loaded) {
    // A second load while a screen is open is ignored, which keeps the first handle and its
    // bindings.
    if (view_) return;
    view_ = host::Handle<TeacherStudentTeacherQualificationView>(&loaded);
    // Comes before the bindings and Draw, as both work on the screen's widgets.
    loaded.DeclareWidgets();
    BindButton(loaded.btnPreview, self_, &TeacherStudentTeacherQualificationMedtor::OnPreview);
    BindButton(loaded.btnClose, self_, &TeacherStudentTeacherQualificationMedtor::Close);
    Draw();
}

void TeacherStudentTeacherQualificationMedtor::Draw() {
    TeacherStudentTeacherQualificationView* screen = view_.Get();
    if (!screen || !teacherStudentProxy) return;
    const TeacherStudentProxy& model = *teacherStudentProxy;
    screen->showGraduate(model.getTeacherRewardNum(TSTeacherRewardType::Type_1),
                         model.getTeacherRewardNum(TSTeacherRewardType::Type_2),
                         model.getTeacherRewardNum(TSTeacherRewardType::Type_3),
                         model.getTeacherRewardNum(TSTeacherRewardType::Type_4));
    // Passes the address of the proxy's own table, so the proxy keeps ownership of the counts.
    screen->showGraduated(&teacherStudentProxy->dicGraduateNum());
    // Reads the numbers back from the screen's texts, so this line has to follow showGraduated to
    // report the new values.
    host::UserLines::Say("mentorship: graduated " + screen->txtGraduateType1Num->text + " passed, " +
                         screen->txtGraduateType2Num->text + " excellent, " +
                         screen->txtGraduateType3Num->text + " perfect");
}

// Opens the dress view on the mounts first and only then names the item to select in it. When the
// parameter gives no mount, the second notification is left out and the view still opens. This
// screen closes in both cases.
void TeacherStudentTeacherQualificationMedtor::OnPreview() {
    SendNotification(N::DRESS_VIEW_OPEN, kMountDressType);
    if (const std::optional<std::int32_t> mount = MountAppearance())
        SendNotification(N::DRESS_VIEW_OPEN_ITEM, *mount);
    else
        host::Log::Warning(
            "mentorship: system parameter 322 names no mount; the preview opens on the mounts");
    Close();
}

// Both the close button and the preview end here; a call with no screen open changes nothing.
// Without the reset of view_, OnLoaded would go on treating the hidden screen as open.
void TeacherStudentTeacherQualificationMedtor::Close() {
    TeacherStudentTeacherQualificationView* screen = view_.Get();
    if (!screen) return;
    UIManager::HideUI(screen->uiAssetName(), true, false);
    view_ = {};
}
