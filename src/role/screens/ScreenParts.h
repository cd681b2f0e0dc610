#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "host/mvc/FacadeLookup.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Template.h"
#include "ui/view/CellWidget.h"

class BaseUIView;
class DynamicInfinityListRenderer;

// What the role screens' list cells and pages share. A cell declares its widgets (DeclaredCell); a
// page that finds a part by path where it needs it finds it here, built in its place as a cell's
// part is (CellWidget).
namespace screen_parts {

inline host::GameObject& Object(host::GameObject& root, std::string_view path) {
    return CellObject(root, path);
}

template <class W>
W& Part(host::GameObject& root, std::string_view path) {
    return CellWidget<W>(root, path);
}

// The recycling list of the scroll view at the path: its content (the scroll view's, else
// "Viewport/Content", else a new "Content") carries the list. A list the layout did not set up gets
// the cell size and the cell template at cellPath, or, when there is no such template, a bare cell
// made of the component type cellType alone.
struct ListShape {
    glm::vec2 cellSize{0, 0};
    glm::vec2 spacing{0, 0};
    int columns = 1;
    std::string cellPath;
    std::string cellType;
};
DynamicInfinityListRenderer& List(BaseUIView& view, std::string_view path, const ListShape& shape);
// The same for a part of a screen that is not a view itself (a tab's component): the scroll view at
// the path below the root, found or built.
DynamicInfinityListRenderer& List(host::GameObject& root, std::string_view path, const ListShape& shape);

// The sprite of that name from the atlas "SpriteSheet/" + atlas; an atlas without it still names
// the sprite, so that what the screen asked for shows in dumps.
host::Sprite Sprite(const std::string& atlas, const std::string& name);

// A table text that is a whole decimal int32, or none.
std::optional<std::int32_t> Integer(std::string_view text);

// The proxy of the current facade, or none without a facade.
template <class P>
P* Proxy() {
    return host::Registered<P>();
}

// Scrolls to the index when the bound list has it; an index outside only logs, as a list should.
void Locate(DynamicInfinityListRenderer& list, int index, float delay);

}  // namespace screen_parts
