/*
 * Builds the candidate cells that both recommendation screens show. showRecommend empties the
 * root, shuffles the candidates, makes up to three cells and keeps handles to them in
 * listInfoItem, which updateGender and the mediators' click binding walk later. New cells carry no
 * click callback, so the owner has to bind them after each redraw.
 */
#include "features/sworn/mentorship/recommend/TeacherStudentRecommendList.h"

#include "assets/ResourcesMgr.h"
#include "base/random/RandomUtil.h"
#include "features/sworn/mentorship/recommend/TeacherStudentInfoItemView.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "ui/view/CellWidget.h"

namespace {

// Clones the template under the parent. With no template a bare object with a RectTransform takes
// its place, and the caller adds the cell component to either.
host::GameObject& MakeCell(const host::Template* made, host::GameObject& parent) {
    if (made) {
        host::GameObject& object = made->Instantiate(&parent);
        host::Template::StripClone(object);
        return object;
    }
    host::GameObject& object = host::GameObject::Create("TSInfoItemTemplate", &parent);
    object.AddComponent<host::RectTransform>();
    return object;
}

// Used for the log line only: the fraction is cut off, so 2.7 gives "2 km" here while the cell
// shows it in full.
std::string Distance(const TeacherStudentInfoVO& record) {
    if (record.distance == -1.0f) return "no distance";
    return std::to_string(static_cast<long long>(record.distance)) + " km";
}

}  // namespace

void TeacherStudentRecommendList::LoadTemplate() {
    // The template is kept between calls; as long as the pointer is null, each call tries the load
    // again.
    if (!itemTemplate) itemTemplate = ResourcesMgr::Load(TeacherStudentInfoItemView::kTemplate);
}

void TeacherStudentRecommendList::showRecommend(const std::vector<TeacherStudentInfoRef>* list) {
    if (!itemRoot) return;
    // Taken out at once, so that the root holds only the new cells while the old ones wait for
    // the end of the frame.
    while (itemRoot->ChildCount() > 0) {
        host::GameObject& old = itemRoot->GetChild(itemRoot->ChildCount() - 1);
        // Detaching is what lowers ChildCount and lets the loop end.
        old.SetParent(nullptr, false);
        old.SetActive(false);
        host::Engine::Destroy(old);
    }
    const bool empty = !list || list->empty();
    if (txtEmpty) txtEmpty->GetGameObject().SetActive(empty);
    if (empty) return;
    listInfoItem.clear();
    LoadTemplate();
    // The caller's list is const and keeps its order. Ten candidates give a random three of them,
    // two give both in random order.
    const std::vector<TeacherStudentInfoRef> shuffled = RandomUtil::randomSortList(*list);
    for (std::size_t i = 0; i < shuffled.size() && i < kShown; ++i) {
        host::GameObject& object = MakeCell(itemTemplate.get(), *itemRoot);
        TeacherStudentInfoItemView& cell = object.GetOrAddComponent<TeacherStudentInfoItemView>();
        cell.showItem(shuffled[i]);
        object.GetTransform().SetLocalScale(glm::vec3(1));
        listInfoItem.emplace_back(&cell);
        if (shuffled[i])
            host::UserLines::Say("mentorship: candidate " + shuffled[i]->name + ", level " +
                                 std::to_string(shuffled[i]->lv) + ", " + Distance(*shuffled[i]));
    }
}

void TeacherStudentRecommendList::updateGender(const TeacherStudentInfoVO& record) {
    // Handles whose cell is gone are skipped; each cell decides by name whether the record is its
    // own.
    for (const host::Handle<TeacherStudentInfoItemView>& cell : listInfoItem)
        if (cell) cell->updateItemGender(record);
}

void TeacherStudentRecommendList::showGoToNPC(host::Button* btnGoToNPC, bool teacherSide) {
    if (!btnGoToNPC) return;
    WidgetOn<host::Text>(CellObject(btnGoToNPC->GetGameObject(), "Text")).text =
        teacherSide ? "前往收徒" : "前往拜师";
}

void TeacherStudentRecommendList::showCity(host::Button* btnGPS, const std::string& city) {
    if (!btnGPS) return;
    WidgetOn<host::Text>(CellObject(btnGPS->GetGameObject(), "Text")).text = host::RichText::Escape(city);
}
