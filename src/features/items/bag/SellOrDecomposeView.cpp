#include "features/items/bag/SellOrDecomposeView.h"

#include <string>
#include <vector>

#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "ui/view/ObjectPath.h"

namespace {

constexpr const char* kColumnPaths[] = {"Bg/Group/WhiteColumn", "Bg/Group/GreenColumn",
                                        "Bg/Group/BlueColumn"};

host::GameObject& Bare(const std::string& name, host::GameObject& parent) {
    host::GameObject& object = host::GameObject::Create(name, &parent);
    object.AddComponent<host::RectTransform>();
    return object;
}

// Without art a column is laid out as the template lays it out, child by child: the action child
// (its mark first, its label second) last, after the white column's price.
void BuildColumn(host::GameObject& column, bool white) {
    std::vector<std::string> names{"Bg",       "Icon",    "Title", "Line", "SlideSwitchParent",
                                   "AutoText", "AutoInfo"};
    if (white) names.push_back("Price");
    names.push_back("Button");
    for (const std::string& name : names) Bare(name, column);
    host::GameObject& action = *column.FindChild("Button");
    Bare("RedPoint", action);
    Bare("Text", action);
}

// A node the template lacks on the way is made bare.
void Dress(host::GameObject& made, host::GameObject&) { made.AddComponent<host::RectTransform>(); }

host::Text* TextAt(host::GameObject& column, std::size_t child) {
    if (column.ChildCount() <= child) return nullptr;
    return &column.GetChild(child).GetOrAddComponent<host::Text>();
}

}  // namespace

void SellOrDecomposeView::InitView() {
    if (initialised_) return;
    initialised_ = true;
    for (const char* path : kColumnPaths) {
        host::GameObject& column = ObjectAtPath(GetGameObject(), path, &Dress);
        if (column.ChildCount() == 0) BuildColumn(column, path == kColumnPaths[White]);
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
            if (child.ChildCount() > 1)
                parts.actionLabel = &child.GetChild(1).GetOrAddComponent<host::Text>();
        }
        parts.switchParent = column.FindChild("SlideSwitchParent");
    }
}
