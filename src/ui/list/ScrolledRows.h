#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "host/scene/GameObject.h"
#include "host/widgets/Template.h"
#include "ui/list/DynamicInfinityItem.h"

class DynamicInfinityListRenderer;

// How a vertical recycling list lays out its rows: each cell's size, the gap after it, and how
// many rows its viewport shows where the screen's layout gives the viewport no room.
struct ScrolledRowsLayout {
    glm::vec2 cell;
    glm::vec2 spacing;
    int rowsInView;
};

// Hangs a recycling list from the top-left corner of the viewport that holds `content`, hands
// the scroll view above it the content and the viewport, and makes the pool of cells from
// `cell`: the rows in view and one more. A screen whose layout leaves the viewport no room for
// a row (the stand-in widgets) gets a viewport of `rowsInView` rows. A layout group on the
// content is turned off: the list places its cells. `onUpdate` draws a cell each time it shows
// another row. Called once per list; what the cell template throws while the pool is made
// reaches the caller.
DynamicInfinityListRenderer& MakeScrolledRows(host::GameObject& content, const ScrolledRowsLayout& layout,
                                              std::shared_ptr<const host::Template> cell,
                                              DynamicInfinityItem::Handler onUpdate = nullptr);

// The template of one cell of `size` carrying the component `type` and nothing else, for a list
// whose cells build their parts themselves.
std::shared_ptr<const host::Template> BareCellTemplate(std::string_view name, std::string_view type,
                                                       glm::vec2 size);

// The same for the cell class `Cell`, whose component is filed under `Cell::kType`.
template <class Cell>
std::shared_ptr<const host::Template> BareCellTemplate(std::string_view name, glm::vec2 size) {
    host::Template::RegisterComponent(
        Cell::kType, [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<Cell>(); });
    return BareCellTemplate(name, Cell::kType, size);
}
