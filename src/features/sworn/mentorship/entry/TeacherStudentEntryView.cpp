/*
 * Keeps the tab's panel objects by type and makes one of them active on request. showView and
 * getView both collect the panels on first use, so neither needs the other to run before it.
 */
#include "features/sworn/mentorship/entry/TeacherStudentEntryView.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "host/input/Input.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"

namespace {

constexpr TSSelectViewType kPanels[] = {TSSelectViewType::Get_Teacher_View, TSSelectViewType::Recommend_View,
                                        TSSelectViewType::Info_View};
// Matched to kPanels by index.
const char* const kPanelNames[] = {"GetTeacherView", "RecommendView", "InfoView"};

}  // namespace

void TeacherStudentEntryView::TakePanels() {
    if (!dicView.empty()) return;
    host::GameObject& root = GetGameObject();
    for (std::size_t i = 0; i < std::size(kPanels); ++i) {
        // Child i stands for panel i. With one child present, it becomes the first panel, and
        // RecommendView and InfoView are created behind it.
        if (root.ChildCount() <= i) {
            host::GameObject& made = host::GameObject::Create(kPanelNames[i], &root);
            made.AddComponent<host::RectTransform>();
        }
        dicView[kPanels[i]] = host::Handle<host::GameObject>(&root.GetChild(i));
    }
}

void TeacherStudentEntryView::showView(TSSelectViewType type) {
    TakePanels();
    // A type without a panel equals no key and turns them all off.
    for (auto& [kind, panel] : dicView)
        if (panel) panel->SetActive(kind == type);
}

host::GameObject* TeacherStudentEntryView::getView(TSSelectViewType type) {
    TakePanels();
    const auto found = dicView.find(type);
    return found == dicView.end() ? nullptr : found->second.Get();
}

void TeacherStudentEntryView::Update() {
    if (GetGameObject().ActiveInHierarchy() && host::Input::GetKeyDown(host::KeyCode::Alpha1))
        NotifyFacade(NotificationConstant::TS_SHOW_RECOMMEND_STAND_ALONE);
}
