/*
 * Binds the result screen's cards, slots and drop row template to the scene objects, making those
 * the asset lacks. BindParts runs first and calls Bind on each component; CopyUnder is used later
 * to add drop rows to a slot. Cards and slots are matched only by position, so entry i of btnList
 * belongs to entry i of infoList.
 */
#include "features/dungeons/dragongate/DragonResultView.h"

#include <string>

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/RowWidget.h"

namespace {

host::GameObject& Group(host::GameObject& root, const std::string& name) {
    host::GameObject* found = root.FindChild(name);
    return found ? *found : host::GameObject::Create(name, &root);
}

// The container's children, made when it has none.
host::GameObject& List(host::GameObject& root, const std::string& name, const std::string& row, int rows) {
    host::GameObject& list = Group(root, name);
    // A container with even one child is taken as it is and not filled up to the default; an empty
    // one gets children named Card1 to Card5, for example.
    if (list.ChildCount() == 0)
        for (int i = 1; i <= rows; ++i) host::GameObject::Create(row + std::to_string(i), &list);
    return list;
}

}  // namespace

// Leaves index untouched; the mediator numbers the cards once the view is ready.
void DragonResultButtonInfo::Bind() {
    host::GameObject& row = GetGameObject();
    btn_onClick = &RowWidget<host::Button>(row, "btn_onClick", "Button");
    img_btn = &RowWidget<host::Image>(row, "img_btn", "Image");
}

void DragonResultInfo::Bind() {
    host::GameObject& row = GetGameObject();
    gb_self = &Group(row, "gb_self");
    gb_other = &Group(row, "gb_other");
    txt_name = &RowWidget<host::Text>(row, "txt_name", "Text");
}

void DragonResultItemInfo::Bind() {
    host::GameObject& row = GetGameObject();
    img_self = &RowWidget<host::Image>(row, "img_self", "Image");
    txt_name = &RowWidget<host::Text>(row, "txt_name", "Text");
    itemCell = &Group(row, "itemCell");
}

// Builds a fresh object and not a clone: of the template's look only the mark's sprite and the
// name's font size carry over, so the caller sets pose, content and visibility.
DragonResultItemInfo& DragonResultItemInfo::CopyUnder(host::GameObject& parent) const {
    host::GameObject& row = host::GameObject::Create(GetGameObject().Name(), &parent);
    auto& copy = row.AddComponent<DragonResultItemInfo>();
    copy.Bind();
    if (img_self && copy.img_self) copy.img_self->sprite = img_self->sprite;
    if (txt_name && copy.txt_name) copy.txt_name->fontSize = txt_name->fontSize;
    return copy;
}

void DragonResultView::BindParts() {
    host::GameObject& root = GetGameObject();
    // Both lists are emptied before they are filled, so binding the same view again does not
    // double the entries.
    btnList.clear();
    host::GameObject& cards = List(root, "btnList", "Card", kDefaultCards);
    for (std::size_t i = 0; i < cards.ChildCount(); ++i) {
        auto& card = cards.GetChild(i).GetOrAddComponent<DragonResultButtonInfo>();
        card.Bind();
        btnList.emplace_back(&card);
    }
    gb_reward = &Group(root, "gb_reward");
    infoList.clear();
    host::GameObject& slots = List(*gb_reward, "infoList", "Slot", kDefaultCards);
    for (std::size_t i = 0; i < slots.ChildCount(); ++i) {
        auto& slot = slots.GetChild(i).GetOrAddComponent<DragonResultInfo>();
        slot.Bind();
        infoList.emplace_back(&slot);
    }
    auto& item = Group(root, "itemInfo").GetOrAddComponent<DragonResultItemInfo>();
    item.Bind();
    itemInfo = &item;
    gb_prompt = &Group(root, "gb_prompt");
}
