#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/scene/GameObject.h"

// The rows of a list the battle screens fill by position: one cell per child of the list's object,
// in order, each bound once. A layout without rows gets `fallback` bare ones, "Item0" on, so that
// the screen can be filled and inspected without its art.
template <class Cell>
std::vector<Cell*> BattleCellRows(host::GameObject* list, std::size_t fallback) {
    std::vector<Cell*> rows;
    if (!list) return rows;
    if (list->ChildCount() == 0)
        for (std::size_t i = 0; i < fallback; ++i) host::GameObject::Create("Item" + std::to_string(i), list);
    for (std::size_t i = 0; i < list->ChildCount(); ++i) {
        Cell& cell = list->GetChild(i).GetOrAddComponent<Cell>();
        cell.Bind();
        rows.push_back(&cell);
    }
    return rows;
}
