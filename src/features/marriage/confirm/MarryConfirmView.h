#pragma once

#include <array>
#include <string_view>

#include "host/scene/GameObject.h"
#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class Text;
}  // namespace host

// The wedding confirmation screen both partners walk together: a title, a speak button, a close
// button without an action and the six step panels, one shown at a time.
class MarryConfirmView : public DeclaredView<MarryConfirmView> {
public:
    static constexpr const char* kAssetName = "MarryConfirmView";
    static constexpr const char* kPath = "UI/SocialConnections/MarryFunction/MarryConfirmView";

    host::Button* m_btnClose = nullptr;
    host::Button* m_btnSpeekTo = nullptr;
    host::Text* m_textTittle = nullptr;
    // The objects of the six panels; the mediator gives each its panel component.
    host::GameObject* m_panel1 = nullptr;
    host::GameObject* m_panel2 = nullptr;
    host::GameObject* m_panel3 = nullptr;
    host::GameObject* m_panel4 = nullptr;
    host::GameObject* m_panel5 = nullptr;
    host::GameObject* m_panel6 = nullptr;

    static auto Widgets() {
        using V = MarryConfirmView;
        return std::array{
            Widget<&V::m_btnClose>("ButtonSet/BtnClose"), Widget<&V::m_btnSpeekTo>("ButtonSet/BtnSpeekTo"),
            Widget<&V::m_textTittle>("Tittle/Text"),      ObjectAt<&V::m_panel1>("MarryConfirmView1"),
            ObjectAt<&V::m_panel2>("MarryConfirmView2"),  ObjectAt<&V::m_panel3>("MarryConfirmView3"),
            ObjectAt<&V::m_panel4>("MarryConfirmView4"),  ObjectAt<&V::m_panel5>("MarryConfirmView5"),
            ObjectAt<&V::m_panel6>("MarryConfirmView6"),
        };
    }
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }
};
