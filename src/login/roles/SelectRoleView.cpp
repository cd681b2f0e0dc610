/*
 * Finds or builds the parts of the role selection screen when they are asked for. Slots keeps its
 * result after the first call, while Slider_Delete and DragArea look theirs up each time and add a
 * missing component. All three see to DeclareWidgets before using widget fields, so callers may
 * ask in any order.
 */
#include "login/roles/SelectRoleView.h"

#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "ui/effects/Slider_Zad.h"

namespace {
constexpr const char* kSlotPaths[SelectRoleView::kSlotCount] = {"LeftGrid/Toggle01", "LeftGrid/Toggle02",
                                                                "LeftGrid/Toggle03"};
}  // namespace

std::array<SelectRoleView::Slot, SelectRoleView::kSlotCount>& SelectRoleView::Slots() {
    if (slotsFound_) return slots_;
    slotsFound_ = true;
    DeclareWidgets();
    host::Toggle* toggles[kSlotCount] = {Toggle01, Toggle02, Toggle03};
    for (int i = 0; i < kSlotCount; ++i) {
        const std::string at = kSlotPaths[i];
        Slot& slot = slots_[i];
        slot.toggle = toggles[i];
        // Paths run from the view's root: the first slot's background is
        // "LeftGrid/Toggle01/Background".
        slot.background = &DeclareWidget<host::Image>(at + "/Background");
        slot.checkmark = &DeclareWidget<host::Image>(at + "/Background/Checkmark");
        slot.labelName = &DeclareWidget<host::Text>(at + "/Label_Name");
        slot.lvBG = &DeclareWidget<host::Image>(at + "/Image_LvBG");
        slot.labelLv = &DeclareWidget<host::Text>(at + "/Image_LvBG/Label_Lv");
        // One slot on at a time, whether or not the template grouped them.
        if (LeftGrid && slot.toggle) LeftGrid->Register(*slot.toggle);
    }
    return slots_;
}

host::GameObject* SelectRoleView::SliderObject() const { return GetGameObject().FindChild("Slider_Delete"); }

Slider_Zad* SelectRoleView::Slider_Delete() {
    DeclareWidgets();
    host::GameObject* object = SliderObject();
    if (!object) return nullptr;
    auto* slider = object->GetComponent<Slider_Zad>();
    if (!slider) {
        // An ordinary slider already on the object is refused, not joined by a second one, so
        // callers must be ready for null.
        if (object->GetComponent<host::Slider>()) {
            host::Log::Error("SelectRoleView: Slider_Delete is a slider that does not report its drag end");
            return nullptr;
        }
        slider = &object->AddComponent<Slider_Zad>();
    }
    // Only an empty handleRect is filled; a handle that is already set stays.
    if (!slider->handleRect)
        if (host::GameObject* handle = object->FindChild("Handle Slide Area/Handle"))
            slider->handleRect =
                host::Handle<host::RectTransform>(handle->GetOrAddComponent<host::RectTransform>());
    return slider;
}

SelectRoleDragArea& SelectRoleView::DragArea() {
    DeclareWidgets();
    return Image_BG->GetGameObject().GetOrAddComponent<SelectRoleDragArea>();
}

void SelectRoleView::Update() {
    // Runs a copy, so an action may clear or replace Action_Update without destroying the function
    // being executed.
    if (auto action = Action_Update) action();
}
