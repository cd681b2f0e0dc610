/*
 * Draws the find-a-teacher panel: the button or tip for the level band, the city, the reward cells
 * and two help tips that share one close button. The band and city are redrawn on each call, the
 * rewards built once. OnBound wires the tip buttons, which need nothing but the view; those that
 * need the proxy are bound by the mediator.
 */
#include "features/sworn/mentorship/getteacher/TeacherStudentBeforeGetTeacherView.h"

#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/items/widgets/PropTip.h"
#include "features/sworn/mentorship/TeacherStudentProxy.h"
#include "host/log/Log.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/CellWidget.h"

namespace {

// The item rows of the reward items the mentorship names.
std::vector<const NewItemPo*> ItemRows(const std::vector<std::int32_t>& ids) {
    // An id without a static row is skipped, so the result can be shorter than the ids but keeps
    // their order.
    std::vector<const NewItemPo*> rows;
    for (std::int32_t id : ids)
        if (const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(id))
            rows.push_back(row);
    return rows;
}

}  // namespace

void TeacherStudentBeforeGetTeacherView::OnBound() {
    using V = TeacherStudentBeforeGetTeacherView;
    const host::Handle<V> self(this);
    BindButton(btnCheckInfo, self, [](V& view) {
        view.infoTips->SetActive(true);
        // The close button appears along with the tip, because closeTips hides it together with
        // both tips.
        view.btnCloseTip->GetGameObject().SetActive(true);
    });
    BindButton(btnCheckGPS, self, [](V& view) {
        view.GPSTips->SetActive(true);
        view.btnCloseTip->GetGameObject().SetActive(true);
    });
    BindButton(btnCloseTip, self, &V::closeTips);
}

void TeacherStudentBeforeGetTeacherView::closeTips() {
    Bind();
    infoTips->SetActive(false);
    GPSTips->SetActive(false);
    btnCloseTip->GetGameObject().SetActive(false);
}

void TeacherStudentBeforeGetTeacherView::showRelation(TSLVState band, std::int32_t studentLevel) {
    Bind();
    // LV_None_1 and LV_Can_Have_Teacher get the teacher button, LV_None_2 gets the tip and no
    // button, and the remaining bands get the student button.
    const bool seekTeacher = band == TSLVState::LV_None_1 || band == TSLVState::LV_Can_Have_Teacher;
    const bool between = band == TSLVState::LV_None_2;
    btnIWantTeacher->GetGameObject().SetActive(seekTeacher);
    btnIWantStudent->GetGameObject().SetActive(!seekTeacher && !between);
    canGetStudentTip->SetActive(between);
    // A studentLevel of 40 gives "40级可收徒": students can be taken at level 40.
    if (between)
        CellWidget<host::Text>(*canGetStudentTip, "Text").text = std::to_string(studentLevel) + "级可收徒";
}

void TeacherStudentBeforeGetTeacherView::showCity(const std::string& city) {
    Bind();
    CellWidget<host::Text>(btnGPS->GetGameObject(), "Text").text = city;
}

void TeacherStudentBeforeGetTeacherView::showRewards() {
    Bind();
    if (rewardsBuilt_) return;
    // Set before building, so an empty reward list counts as built too.
    rewardsBuilt_ = true;
    showReawrd(*studentRewardRoot, ItemRows(TeacherStudentProxy::getStudentRewardItems()));
    showReawrd(*teacherRewardRoot, ItemRows(TeacherStudentProxy::getTeacherRewardItems()));
}

void TeacherStudentBeforeGetTeacherView::showReawrd(host::GameObject& root,
                                                    const std::vector<const NewItemPo*>& items) {
    // Without rows, whatever stands under the root is left in place.
    if (items.empty()) return;
    for (std::size_t i = 0; i < root.ChildCount(); ++i) host::Engine::Destroy(root.GetChild(i));
    for (const NewItemPo* item : items) {
        // The click handler keeps this pointer and not a copy, so the static row has to outlive
        // the cell.
        const NewItemPo* shown = item;
        ItemCellView* cell =
            ItemCellView::Create([shown](ItemCellView::ClickTarget) { PropTip::Show(*shown); });
        if (!cell) continue;
        cell->GetGameObject().SetParent(&root, false);
        cell->UpdateItemCellView(item->id);
    }
}
