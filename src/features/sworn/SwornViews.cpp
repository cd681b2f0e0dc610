/*
 * Ties names to C++ classes so that loaded layouts get their code. Whole screens go to
 * UIViewLoader under their asset names, while Cell covers components that are added to an object
 * when a template asks for them. RegisterSwornViews is called both by RegisterSwornClasses and by
 * NewSwornMediator's constructor, so whatever is added here must bear being registered twice.
 */
#include "features/sworn/SwornViews.h"

#include <nlohmann/json.hpp>

#include "features/sworn/formation/NewHeadView.h"
#include "features/sworn/formation/NewSwornName.h"
#include "features/sworn/formation/NewSwornSort.h"
#include "features/sworn/formation/NewSwornVerify.h"
#include "features/sworn/formation/NewSwornView.h"
#include "features/sworn/formation/SwornPreSortRole.h"
#include "features/sworn/formation/SwornSortingRole.h"
#include "features/sworn/formation/SwornVerifyRole.h"
#include "features/sworn/legacy/SwornRelationShipView.h"
#include "features/sworn/legacy/SwornView.h"
#include "features/sworn/manage/NewSwornManage.h"
#include "features/sworn/mentorship/accept/TeacherStudentAcceptStudentView.h"
#include "features/sworn/mentorship/getteacher/TeacherStudentBeforeGetTeacherView.h"
#include "features/sworn/mentorship/info/TeacherStudentInfoView.h"
#include "features/sworn/mentorship/lesson/TeacherStudentGivePowerView.h"
#include "features/sworn/panel/Panel_Show_Sworn.h"
#include "features/sworn/panel/Panel_SwornView.h"
#include "features/sworn/picture/SwornView_Picture.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Template.h"
#include "ui/view/UIViewLoader.h"

namespace {

// C needs a kType name and must be addable without arguments. The template's JSON is ignored, so a
// cell starts with its defaults and is filled later through its own methods.
template <class C>
void Cell() {
    host::Template::RegisterComponent(
        C::kType, [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<C>(); });
}

}  // namespace

void RegisterSwornViews() {
    UIViewLoader::RegisterView<NewSwornView>(NewSwornView::kAssetName, {NewSwornView::kScreen});
    UIViewLoader::RegisterView<SwornRelationShipView>(SwornRelationShipView::kAssetName,
                                                      {SwornRelationShipView::kAssetName});
    // The older screen shares its asset with the formation screen, whose view serves it when no
    // template says otherwise; a template that names this view opens the older screen.
    UIViewLoader::RegisterView<SwornView>(SwornView::kAssetName);
    UIViewLoader::RegisterView<Panel_Show_Sworn>(Panel_Show_Sworn::kAssetName,
                                                 {Panel_Show_Sworn::kAssetName});
    UIViewLoader::RegisterView<Panel_SwornView>(Panel_SwornView::kAssetName);
    UIViewLoader::RegisterView<SwornView_Picture>(SwornView_Picture::kAssetName);
    // A template can only build these once their types are known, so registration has to come
    // before the first screen using them is loaded.
    Cell<NewSwornVerify>();
    Cell<NewSwornSort>();
    Cell<NewSwornName>();
    Cell<NewSwornManage>();
    Cell<SwornVerifyRole>();
    Cell<SwornPreSortRole>();
    Cell<SwornSortingRole>();
    Cell<NewHeadView>();
    UIViewLoader::RegisterView<TeacherStudentAcceptStudentView>(TeacherStudentAcceptStudentView::kAssetName,
                                                                {TeacherStudentAcceptStudentView::kScreen});
    UIViewLoader::RegisterView<TeacherStudentGivePowerView>(TeacherStudentGivePowerView::kAssetName,
                                                            {TeacherStudentGivePowerView::kScreen});
    // Despite their names these two are registered as components, so they are attached to an
    // object by a template and not opened through UIViewLoader.
    Cell<TeacherStudentInfoView>();
    Cell<TeacherStudentBeforeGetTeacherView>();
}
