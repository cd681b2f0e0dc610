#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "ui/util/Util_ZAD.h"
#include "ui/view/CellWidget.h"

// The named children of the older sworn panels' cells, found or built as the template gives them.
namespace sworn_cells {

inline host::GameObject& Part(host::GameObject& cell, std::string_view name) {
    return CellObject(cell, name);
}
inline host::Text& TextOf(host::GameObject& cell, std::string_view name) {
    return CellWidget<host::Text>(cell, name);
}
// A name the server gave, shown as typed: it opens no tag of the rich text.
inline void ShowName(host::GameObject& cell, std::string_view name) {
    TextOf(cell, "Text_Name").text = host::RichText::Escape(name);
}
inline void Show(host::GameObject& cell, std::string_view name, bool on) { Part(cell, name).SetActive(on); }
inline void Head(host::GameObject& cell, std::string_view name, std::int32_t clan) {
    CellWidget<host::Image>(cell, name).sprite =
        host::Sprite{"SpriteSheet/main_ui", Util_ZAD::GetHeadIconByClan(clan)};
}
// The button of a cell: its own, else the first among its children, else one added to it.
inline host::Button& ButtonOf(host::GameObject& cell) {
    if (host::Button* own = cell.GetComponent<host::Button>()) return *own;
    for (std::size_t i = 0; i < cell.ChildCount(); ++i)
        if (host::Button* b = cell.GetChild(i).GetComponent<host::Button>()) return *b;
    return WidgetOn<host::Button>(cell);
}
// The cells of a list: the children of the named row of the panel, in child order; a row the
// template left empty gets `count` cells.
inline std::vector<host::GameObject*> Cells(host::GameObject& panel, const std::string& row,
                                            std::size_t count) {
    host::GameObject& parent = CellObject(panel, row);
    if (parent.ChildCount() == 0)
        for (std::size_t i = 0; i < count; ++i)
            host::GameObject::Create(row + std::to_string(i + 1), &parent);
    std::vector<host::GameObject*> cells;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) cells.push_back(&parent.GetChild(i));
    return cells;
}

}  // namespace sworn_cells
