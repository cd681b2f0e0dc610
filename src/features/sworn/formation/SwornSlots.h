#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/scene/GameObject.h"
#include "ui/view/CellWidget.h"

// The cells of one row of a sworn panel: every child of the row's object that carries the cell,
// in child order, each bound. A row the template left empty gets `count` cells named after the
// row, so a panel without art still holds its places.
template <class Cell>
std::vector<Cell*> SwornSlots(host::GameObject& panel, const std::string& row, std::size_t count) {
    host::GameObject& parent = CellObject(panel, row);
    if (parent.ChildCount() == 0)
        for (std::size_t i = 0; i < count; ++i)
            host::GameObject::Create(row + std::to_string(i + 1), &parent);
    std::vector<Cell*> cells;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        Cell& cell = parent.GetChild(i).GetOrAddComponent<Cell>();
        cell.Bind();
        cells.push_back(&cell);
    }
    return cells;
}
