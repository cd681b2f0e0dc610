/*
 * Finds or builds the content object that carries a recycling list, and wraps sprite lookup,
 * integer parsing and scrolling for the screens. Both List overloads resolve a scroll view, hand
 * it to ContentOf, and return the renderer already there or attach one set up from the shape. They
 * differ only in where the scroll view comes from: declared on a view, or found below a plain
 * object.
 */
#include "role/screens/ScreenParts.h"

#include <stdexcept>

#include "host/log/Log.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/view/BaseUIView.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

namespace screen_parts {

namespace {

// The result is stored in scroll.content, so a later call for the same scroll view returns at the
// first test.
host::GameObject& ContentOf(host::ScrollRect& scroll) {
    if (scroll.content) return scroll.content->GetGameObject();
    host::GameObject& area = scroll.GetGameObject();
    host::GameObject* content = area.FindChild("Viewport/Content");
    if (!content) content = area.FindChild("Content");
    if (!content) {
        content = &host::GameObject::Create("Content", &area);
        auto& rect = content->AddComponent<host::RectTransform>();
        // Anchors and pivot at (0, 1) pin the new content to the area's top left corner. It starts
        // as wide as the area, or 0 wide without a rect, and with height 0.
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({0, 1});
        rect.SetPivot({0, 1});
        const auto* areaRect = area.GetComponent<host::RectTransform>();
        rect.SetSizeDelta({areaRect ? areaRect->SizeDelta().x : 0, 0});
        rect.SetAnchoredPosition({0, 0});
    }
    auto& rect = content->GetOrAddComponent<host::RectTransform>();
    scroll.content = &rect;
    return *content;
}

std::shared_ptr<const host::Template> CellTemplate(const ListShape& shape) {
    if (auto found = UIViewLoader::FindTemplate(shape.cellPath)) return found;
    // cellType is pasted into the JSON as it is, so it must hold no character that JSON would need
    // escaped.
    const std::string bare =
        R"({"name": ")" + shape.cellType +
        R"(", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 0], "size": [)" +
        std::to_string(shape.cellSize.x) + ", " + std::to_string(shape.cellSize.y) +
        R"(]}, "components": [{"type": ")" + shape.cellType + R"("}]})";
    return host::Template::Parse(bare);
}

}  // namespace

DynamicInfinityListRenderer& List(BaseUIView& view, std::string_view path, const ListShape& shape) {
    auto& scroll = view.DeclareWidget<host::ScrollRect>(path);
    host::GameObject& content = ContentOf(scroll);
    // The shape counts only at creation: a second call with other sizes or columns returns the
    // first list unchanged.
    if (auto* list = content.GetComponent<DynamicInfinityListRenderer>()) return *list;
    auto& list = content.AddComponent<DynamicInfinityListRenderer>();
    list.CellSize = shape.cellSize;
    list.SpacingSize = shape.spacing;
    list.ColumnCount = shape.columns;
    list.RenderTemplate = CellTemplate(shape);
    return list;
}

DynamicInfinityListRenderer& List(host::GameObject& root, std::string_view path, const ListShape& shape) {
    host::GameObject& content = ContentOf(Part<host::ScrollRect>(root, path));
    if (auto* list = content.GetComponent<DynamicInfinityListRenderer>()) return *list;
    auto& list = content.AddComponent<DynamicInfinityListRenderer>();
    list.CellSize = shape.cellSize;
    list.SpacingSize = shape.spacing;
    list.ColumnCount = shape.columns;
    list.RenderTemplate = CellTemplate(shape);
    return list;
}

host::Sprite Sprite(const std::string& atlas, const std::string& name) {
    return KitLite::GetPicByAtlas(atlas, name).value_or(host::Sprite{"SpriteSheet/" + atlas, name});
}

std::optional<std::int32_t> Integer(std::string_view text) { return StringUtil::TryParseInt(text); }

void Locate(DynamicInfinityListRenderer& list, int index, float delay) {
    // A std::exception from the list ends here as a log line, so the caller carries on after a bad
    // index.
    try {
        list.LocateRenderItemAtIndex(index, delay);
    } catch (const std::exception& error) {
        host::Log::Error(error.what());
    }
}

}  // namespace screen_parts
