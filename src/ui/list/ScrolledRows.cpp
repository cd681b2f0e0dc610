/*
 * Prepares a scroll hierarchy for a vertical recycling list and starts the list on it. The
 * content's parent serves as viewport and the grandparent, if it has a ScrollRect, is pointed at
 * both. Without a parent that wiring is skipped, but the list is still made.
 */
#include "ui/list/ScrolledRows.h"

#include <nlohmann/json.hpp>

#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityListRenderer.h"

DynamicInfinityListRenderer& MakeScrolledRows(host::GameObject& content, const ScrolledRowsLayout& layout,
                                              std::shared_ptr<const host::Template> cell,
                                              DynamicInfinityItem::Handler onUpdate) {
    auto& rect = content.GetOrAddComponent<host::RectTransform>();
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({layout.cell.x + layout.spacing.x, 0});
    rect.SetAnchoredPosition({0, 0});
    if (auto* rows = content.GetComponent<host::LayoutGroup>()) rows->SetEnabled(false);
    host::GameObject* viewportObject = content.Parent();
    host::RectTransform* viewport =
        viewportObject ? viewportObject->GetComponent<host::RectTransform>() : nullptr;
    // A viewport shorter than one cell counts as having no room and is resized.
    if (viewportObject && (!viewport || viewport->Size().y < layout.cell.y)) {
        viewport = &viewportObject->GetOrAddComponent<host::RectTransform>();
        viewport->SetAnchorMin({0, 1});
        viewport->SetAnchorMax({0, 1});
        viewport->SetPivot({0, 1});
        // One column by rowsInView rows, gaps included: a 200 by 50 cell with spacing 0 by 10 and
        // 5 rows gives 200 by 300.
        viewport->SetSizeDelta(glm::vec2(1, layout.rowsInView) * (layout.cell + layout.spacing));
        viewport->SetAnchoredPosition({0, 0});
    }
    if (host::GameObject* area = viewportObject ? viewportObject->Parent() : nullptr)
        if (auto* scroll = area->GetComponent<host::ScrollRect>()) {
            scroll->content = &rect;
            scroll->viewport = viewport;
            scroll->horizontal = false;
        }
    auto& list = content.GetOrAddComponent<DynamicInfinityListRenderer>();
    // Sizes and template must be set before InitRendererList, which builds the pool from them.
    list.CellSize = layout.cell;
    list.SpacingSize = layout.spacing;
    list.RenderTemplate = std::move(cell);
    list.InitRendererList(nullptr, std::move(onUpdate));
    return list;
}

std::shared_ptr<const host::Template> BareCellTemplate(std::string_view name, std::string_view type,
                                                       glm::vec2 size) {
    // The bottom-left pivot is what the list requires of a cell's root; the top-left anchor
    // matches cells lying at negative y.
    const nlohmann::json bare = {
        {"name", name},
        {"rect",
         {{"anchorMin", {0, 1}}, {"anchorMax", {0, 1}}, {"pivot", {0, 0}}, {"size", {size.x, size.y}}}},
        {"components", nlohmann::json::array({{{"type", type}}})},
    };
    return host::Template::Parse(bare.dump());
}
