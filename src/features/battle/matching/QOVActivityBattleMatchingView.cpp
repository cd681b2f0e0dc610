/*
 * Locates the objects of the matching screen below its root and hands them to the view's fields.
 * BindParts fetches the sections, then Slots turns each child of a side's list into a
 * QOVActivityBattleMatchingInfo, whose Bind finds that row's own parts. The mediator calls
 * BindParts on load, before it touches a field.
 */
#include "features/battle/matching/QOVActivityBattleMatchingView.h"

#include <string>

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "ui/view/ObjectPath.h"
#include "ui/view/RowWidget.h"

namespace {

// The callback is empty because these parts need no component: they are only shown, hidden or used
// as a parent.
host::GameObject& Part(host::GameObject& root, std::string_view path) {
    return ObjectAtPath(root, path, [](host::GameObject&, host::GameObject&) {});
}

std::vector<host::Handle<QOVActivityBattleMatchingInfo>> Slots(host::GameObject& root, std::string_view path,
                                                               int count) {
    host::GameObject& list = Part(root, path);
    // count matters only for a list without children: a count of 3 then makes Slot0 to Slot2. A
    // template with five children yields five slots.
    if (list.ChildCount() == 0)
        for (int i = 0; i < count; ++i) host::GameObject::Create("Slot" + std::to_string(i), &list);
    std::vector<host::Handle<QOVActivityBattleMatchingInfo>> slots;
    for (std::size_t i = 0; i < list.ChildCount(); ++i) {
        auto& slot = list.GetChild(i).GetOrAddComponent<QOVActivityBattleMatchingInfo>();
        slot.Bind();
        slots.emplace_back(&slot);
    }
    return slots;
}

}  // namespace

void QOVActivityBattleMatchingInfo::Bind() {
    host::GameObject& row = GetGameObject();
    img_head_bg = &RowWidget<host::Image>(row, "img_head_bg", "Image");
    img_head = &RowWidget<host::Image>(row, "img_head", "Image");
    img_other = &Part(row, "img_other");
    img_ready = &Part(row, "img_ready");
    txt_name = &RowWidget<host::Text>(row, "txt_name", "Text");
    txt_job = &RowWidget<host::Text>(row, "txt_job", "Text");
}

void QOVActivityBattleMatchingView::BindParts() {
    DeclareWidgets();
    // The sections and slot lists are bound once per view; later calls stop here.
    if (partsBound_) return;
    partsBound_ = true;
    host::GameObject& root = GetGameObject();
    gb_matching = &Part(root, "gb_matching");
    gb_ready = &Part(root, "gb_ready");
    gb_sst = &Part(root, "gb_ready/gb_sst");
    gb_hszd = &Part(root, "gb_ready/gb_hszd");
    gb_ssdWait = &Part(root, "gb_ready/gb_ssdWait");
    gb_hszdWait = &Part(root, "gb_ready/gb_hszdWait");
    img_hszd_ready = &Part(root, "gb_ready/gb_hszd/img_hszd_ready");
    leftList = Slots(root, "gb_ready/gb_sst/leftList", kDefaultSlots);
    rightList = Slots(root, "gb_ready/gb_sst/rightList", kDefaultSlots);
}
