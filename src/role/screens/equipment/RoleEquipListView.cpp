/*
 * Builds the column of worn slots and times its effect. InitPanel finds or makes the nodes and
 * widgets of each slot in kSlots and records them in TogEquipList, which showEffect needs to place
 * the effect on a slot. showEffect also sets the deadline hideEffectAt_; Update hides the effect
 * once that has passed, and clearEffect drops it.
 */
#include "role/screens/equipment/RoleEquipListView.h"

#include <string>

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"
#include "util/sceneobject/SceneObjectUtility.h"

namespace {

// The child at the path, made (with the missing objects on the way) when absent.
host::GameObject& Child(host::GameObject& root, const std::string& path) {
    host::GameObject* node = &root;
    std::size_t from = 0;
    // One name per round: "Background/ItemCellView" steps to "Background" first and then to
    // "ItemCellView" below it. A path without a slash takes a single round.
    while (from <= path.size()) {
        const std::size_t slash = path.find('/', from);
        const std::string name =
            path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        host::GameObject* next = SceneObjectUtility::GetChild(*node, name);
        if (!next) {
            next = &host::GameObject::Create(name, node);
            next->AddComponent<host::RectTransform>();
        }
        node = next;
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return *node;
}

template <class W>
W& WidgetAt(host::GameObject& object, std::string_view kind) {
    if (W* found = object.GetComponent<W>()) return *found;
    host::Template::AddWidget(object, kind);
    if (W* made = object.GetComponent<W>()) return *made;
    // Last resort when AddWidget left no W on the object, so that the caller still gets a valid
    // reference.
    return object.AddComponent<W>();
}

double Now() {
    host::Engine* engine = host::Engine::Current();
    return engine ? engine->Time().time : 0.0;
}

}  // namespace

void RoleEquipListView::InitPanel() {
    host::GameObject& column = GetGameObject();
    // Starts from an empty map, so a second run keeps no old records; nodes already there are
    // found again and not doubled.
    TogEquipList.emplace();
    for (const Slot& slot : kSlots) {
        RoleEquipmentToggle record;
        record.equipType = slot.type;
        record.name = std::string(slot.name);
        host::GameObject& toggle = Child(column, record.name + "Toggle");
        record.equipToggle = &WidgetAt<host::Toggle>(toggle, "Toggle");
        host::GameObject& red = Child(toggle, "Red");
        WidgetAt<host::Image>(red, "Image");
        record.red = &red;
        host::GameObject& cell = Child(toggle, "Background/ItemCellView");
        WidgetAt<host::Image>(cell, "Image");
        // RoleEquipListMediator looks up "ItemIcon" and "Select" by these names below the cell, so
        // they must change together.
        WidgetAt<host::Image>(Child(cell, "ItemIcon"), "Image");
        WidgetAt<host::Image>(Child(cell, "Select"), "Image");
        record.itemCellView = &cell;
        (*TogEquipList)[slot.type] = record;
    }
    if (host::GameObject* effect = SceneObjectUtility::GetChild(column, "chuandaiEffect"))
        chuandaiEffect = effect;
}

void RoleEquipListView::showEffect(std::int32_t subType) {
    host::GameObject* effect = chuandaiEffect.Get();
    if (!effect || !TogEquipList) return;
    const auto slot = TogEquipList->find(subType);
    if (slot == TogEquipList->end() || !slot->second.equipToggle) return;
    // Off during the move and on again after it, so an effect still showing at another slot is not
    // seen to jump.
    effect->SetActive(false);
    effect->GetTransform().SetLocalPosition(
        slot->second.equipToggle->GetGameObject().GetTransform().LocalPosition());
    effect->SetActive(true);
    // A further call replaces the deadline, so the time counts from the latest showing.
    hideEffectAt_ = Now() + kEffectSeconds;
}

// Cancels only the pending hide; the effect's node stays as it is.
void RoleEquipListView::clearEffect() { hideEffectAt_.reset(); }

void RoleEquipListView::Update() {
    if (!hideEffectAt_ || Now() < *hideEffectAt_) return;
    // Cleared so that the hiding happens once per showing and later frames return at the first
    // test.
    hideEffectAt_.reset();
    if (host::GameObject* effect = chuandaiEffect.Get()) effect->SetActive(false);
}
