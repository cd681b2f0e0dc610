#pragma once

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class Button;
class GameObject;
}  // namespace host

// The statistics page of the in-dungeon info panel: the column headers and the grid of member rows,
// top to bottom in child order.
class MainDungeonPanelInfoBattlePanelView : public host::Component {
public:
    // The page on its object inside the info panel, added and bound on first use.
    static MainDungeonPanelInfoBattlePanelView& On(host::GameObject& page);

    host::Handle<host::Button> Button_1;
    host::Handle<host::Button> Button_2;
    host::Handle<host::Button> Button_3;
    host::Handle<host::Button> Button_4;
    host::Handle<host::GameObject> Grid_Container;

private:
    void Bind();

    bool bound_ = false;
};
