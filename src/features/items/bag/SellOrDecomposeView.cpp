#include "features/items/bag/SellOrDecomposeView.h"

#include <string>
#include <vector>

#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "ui/view/ObjectPath.h"

namespace {

constexpr const char* kColumnPaths[] = {"Bg/Group/WhiteColumn", "Bg/Group/GreenColumn",
                                        "Bg/Group/BlueColumn"};

host::GameObject& BareChild(const std::string& name, host::GameObject& parent) {
    host::GameObject& object = host::GameObject::Create(name, &parent);
    object.AddComponent<host::RectTransform>();
    return object;
}

// Without art a column is laid out as the template lays it out, child by child: the action child
// (its mark first, its label second) last, after the white column's price. The columns stand side
// by side, each with its switch above its button.
void BuildColumn(host::GameObject& column, std::size_t position, bool white) {
    column.GetOrAddComponent<host::RectTransform>().SetAnchoredPosition(
        {-220.0f + 220.0f * static_cast<float>(position), -120});
    std::vector<std::string> names{"Bg",       "Icon",    "Title", "Line", "SlideSwitchParent",
                                   "AutoText", "AutoInfo"};
    if (white) names.push_back("Price");
    names.push_back("Button");
    for (const std::string& name : names) BareChild(name, column);
    column.FindChild("SlideSwitchParent")->GetComponent<host::RectTransform>()->SetAnchoredPosition({0, -40});
    host::GameObject& action = *column.FindChild("Button");
    auto& rect = *action.GetComponent<host::RectTransform>();
    rect.SetAnchoredPosition({0, -100});
    rect.SetSizeDelta({120, 40});
    BareChild("RedPoint", action);
    BareChild("Text", action);
}

// A node the template lacks on the way is made bare.
void Dress(host::GameObject& made, host::GameObject&) { made.AddComponent<host::RectTransform>(); }

// A text cell's text; one made here takes no taps, as a template's texts.
host::Text& TextOn(host::GameObject& object) {
    if (host::Text* text = object.GetComponent<host::Text>()) return *text;
    host::Text& made = object.AddComponent<host::Text>();
    made.raycastTarget = false;
    return made;
}

host::Text* TextAt(host::GameObject& column, std::size_t child) {
    if (column.ChildCount() <= child) return nullptr;
    return &TextOn(column.GetChild(child));
}

}  // namespace

void SellOrDecomposeView::InitView() {
    if (initialised_) return;
    initialised_ = true;
    for (std::size_t i = 0; i < kColumns; ++i) {
        host::GameObject& column = ObjectAtPath(GetGameObject(), kColumnPaths[i], &Dress);
        if (column.ChildCount() == 0) BuildColumn(column, i, i == White);
    }
    DeclareWidgets();
    for (std::size_t i = 0; i < kColumns; ++i) {
        host::GameObject& column = ObjectAtPath(GetGameObject(), kColumnPaths[i], &Dress);
        ColumnParts& parts = columns_[i];
        parts.title = TextAt(column, 2);
        parts.autoCaption = TextAt(column, 5);
        parts.autoInfo = TextAt(column, 6);
        const std::size_t action = i == White ? 8 : 7;
        if (i == White) parts.priceCaption = TextAt(column, 7);
        if (column.ChildCount() > action) {
            host::GameObject& child = column.GetChild(action);
            if (child.ChildCount() > 0) parts.actionMark = &child.GetChild(0);
            if (child.ChildCount() > 1) parts.actionLabel = &TextOn(child.GetChild(1));
        }
        parts.switchParent = column.FindChild("SlideSwitchParent");
    }
}
