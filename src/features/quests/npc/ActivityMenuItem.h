#pragma once

#include <cstddef>
#include <vector>

#include "features/quests/OpenNpcDialogVO.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace host

// The menu cell beside an NPC's lines: the template's buttons top to bottom, as many shown as
// the menu has entries, each running its entry's action. The cell's height follows the entries.
class ActivityMenuItem : public host::Component {
public:
    struct MenuButton {
        host::Handle<host::Button> button;
        host::Handle<host::Text> text;
    };

    std::vector<MenuButton> m_BtnMenu;
    host::Handle<host::RectTransform> m_RectTrans;
    std::vector<OpenNpcDialogVO::ClickAction> m_Actions;

    // Takes the template's buttons (all hidden) and the cell's rectangle.
    void Init(std::vector<MenuButton> buttons);
    // Shows one button per entry with its caption. An empty list changes nothing; entries beyond
    // the template's buttons are not shown (logged).
    void SetMenuButton(std::vector<OpenNpcDialogVO::ClickAction> actions);
    // Runs the entry of the button whose object was clicked (the first when none matches).
    void OnClickHandler(host::GameObject* clicked);

    // The captions shown, in order.
    std::vector<std::string> Captions() const;

protected:
    void Update() override;
};
