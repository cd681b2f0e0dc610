/*
 * Ties the invitation card's asset to typed pointers that card logic can use. Widgets() pairs each
 * member with the path of its child object, while kAssetName and kPath name the asset itself. The
 * class passes itself to DeclaredView as the template argument, so the base can reach these static
 * declarations without virtual calls.
 */
#pragma once

#include <array>
#include <string_view>

#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace host

// The wedding invitation card: its first page shows the couple and offers to congratulate or to
// walk to the matchmaker; its second page takes the blessing and shows the gift.
class MarryInvitationView : public DeclaredView<MarryInvitationView> {
public:
    static constexpr const char* kAssetName = "MarryInvitationView";
    static constexpr const char* kPath = "UI/SocialConnections/MarryFunction/MarryInvitationView";

    // These start null and this class neither assigns nor deletes them, so they may be used only
    // once the view has been bound.
    host::GameObject* m_viewFirst = nullptr;
    host::Button* m_btnCon = nullptr;
    host::Button* m_btnGoTo = nullptr;
    host::Button* m_btnClose = nullptr;
    host::GameObject* m_viewSecond = nullptr;
    host::Button* m_btnCancel = nullptr;
    host::Button* m_btnSure = nullptr;
    host::InputField* m_inputField = nullptr;
    host::Text* m_content = nullptr;
    host::Image* m_itemQuality = nullptr;
    host::GameObject* m_itemMask = nullptr;
    host::Image* m_itemIcon = nullptr;
    host::Image* m_husbandPhoto = nullptr;
    host::Image* m_wifePhoto = nullptr;

    static auto Widgets() {
        using V = MarryInvitationView;
        // The array takes its length and element type from the rows, so a new widget needs just a
        // field and a row. ButtonClose sits outside both pages, and so does not depend on which
        // page is showing.
        return std::array{
            ObjectAt<&V::m_viewFirst>("First"),
            Widget<&V::m_btnCon>("First/ButtonSet/Con"),
            Widget<&V::m_btnGoTo>("First/ButtonSet/GoTo"),
            Widget<&V::m_btnClose>("ButtonClose"),
            ObjectAt<&V::m_viewSecond>("Second"),
            Widget<&V::m_btnCancel>("Second/ButtonSet/Cancel"),
            Widget<&V::m_btnSure>("Second/ButtonSet/Sure"),
            Widget<&V::m_inputField>("Second/InputField"),
            Widget<&V::m_content>("First/Text"),
            Widget<&V::m_itemQuality>("Second/Gift/Item"),
            ObjectAt<&V::m_itemMask>("Second/Gift/Item/Mask"),
            Widget<&V::m_itemIcon>("Second/Gift/Item/Item"),
            Widget<&V::m_husbandPhoto>("First/Photos/Husband"),
            Widget<&V::m_wifePhoto>("First/Photos/Wife"),
        };
    }
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }
};
