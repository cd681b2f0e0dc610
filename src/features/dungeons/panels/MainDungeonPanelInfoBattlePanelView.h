#pragma once

#include <array>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class GameObject;
}  // namespace host

// The statistics page of the in-dungeon info panel: the column headers and the grid of member rows,
// top to bottom in child order.
class MainDungeonPanelInfoBattlePanelView : public DeclaredCell<MainDungeonPanelInfoBattlePanelView> {
public:
    // The page on its object inside the info panel, added and bound on first use.
    static MainDungeonPanelInfoBattlePanelView& On(host::GameObject& page);

    host::Handle<host::Button> Button_1;
    host::Handle<host::Button> Button_2;
    host::Handle<host::Button> Button_3;
    host::Handle<host::Button> Button_4;
    host::Handle<host::GameObject> Grid_Container;

    static auto Widgets() {
        using View = MainDungeonPanelInfoBattlePanelView;
        return std::array{
            Widget<&View::Button_1>("Button_1"),
            Widget<&View::Button_2>("Button_2"),
            Widget<&View::Button_3>("Button_3"),
            Widget<&View::Button_4>("Button_4"),
            ObjectAt<&View::Grid_Container>("Grid_Container"),
        };
    }
};
