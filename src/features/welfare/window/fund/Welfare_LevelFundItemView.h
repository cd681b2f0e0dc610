#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/records/LevelFundVO.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// One level box of the level fund: the level's gift icon in its quality frame, the highlight
// outline, the taken mark, the red point and the line to the next box.
class Welfare_LevelFundItemView : public DeclaredCell<Welfare_LevelFundItemView> {
public:
    // The box a row draws when its icon names no item.
    static constexpr std::int32_t kDefaultIcon = 100004;

    host::Button* btnIcon = nullptr;
    host::Text* txtLv = nullptr;
    host::Image* icon = nullptr;
    host::Image* quality = nullptr;
    host::GameObject* outLine = nullptr;
    host::GameObject* taked = nullptr;
    host::GameObject* line = nullptr;
    host::GameObject* redPoint = nullptr;

    static auto Widgets() {
        using V = Welfare_LevelFundItemView;
        return std::array{
            Widget<&V::quality>("Pivot/Quality"),
            Widget<&V::btnIcon>("Pivot/Quality"),
            Widget<&V::txtLv>("Pivot/Quality/Text"),
            Widget<&V::icon>("Pivot/Quality/Icon"),
            ObjectAt<&V::outLine>("Pivot/Quality/OutLine"),
            ObjectAt<&V::taked>("Pivot/Quality/Taked"),
            ObjectAt<&V::line>("Pivot/Line"),
            ObjectAt<&V::redPoint>("Pivot/Quality/RedPoint"),
        };
    }

    // The row it shows, as last drawn.
    std::optional<LevelFundVO> data;

    // Draws the row with its state; nothing for none.
    void showView(const LevelFundVO* row);
    void setHighLight(bool on);

    // The item the row's icon names: the number, or the default box for an empty text; a text that
    // is no number is a table error, logged, and draws the default box too.
    static std::int32_t IconItem(const LevelFundVO& row);
};
