#pragma once

#include <array>

#include "host/scene/Object.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// The ceremony screen: the couple's heads, the wedding time left, the candy count, the count-down
// to the next red packets, and the four buttons (candy or fireworks, emote, photo, bullet comments).
class MarryingView : public DeclaredView<MarryingView> {
public:
    static constexpr const char* kAssetName = "MarryingView";
    static constexpr const char* kPath = "UI/SocialConnections/MarryFunction/MarryingView";

    host::Button* m_btn1 = nullptr;
    host::Button* m_btn2 = nullptr;
    host::Button* m_btn3 = nullptr;
    host::Button* m_btn4 = nullptr;
    // The first button's picture: candy or flowers by the player's part in the wedding.
    host::Image* m_btn1Icon = nullptr;
    host::GameObject* m_husHeadNode = nullptr;
    host::GameObject* m_wifeHeadNode = nullptr;
    host::Text* m_textWeddingTime = nullptr;
    host::Text* m_textCandyNum = nullptr;
    host::Text* m_textNextTime = nullptr;
    // The heads the mediator builds; destroyed with the screen.
    host::Handle<host::GameObject> m_husbandHead;
    host::Handle<host::GameObject> m_wifeHead;
    host::GameObject* m_next = nullptr;

    static auto Widgets() {
        using V = MarryingView;
        return std::array{
            Widget<&V::m_btn1>("ButtonSet/Button1"),
            Widget<&V::m_btn2>("ButtonSet/Button2"),
            Widget<&V::m_btn3>("ButtonSet/Button3"),
            Widget<&V::m_btn4>("ButtonSet/Button4"),
            Widget<&V::m_btn1Icon>("ButtonSet/Button1/Image"),
            ObjectAt<&V::m_husHeadNode>("RoleHead/Husband"),
            ObjectAt<&V::m_wifeHeadNode>("RoleHead/Wife"),
            Widget<&V::m_textWeddingTime>("RoleHead/Content/Time/Time"),
            Widget<&V::m_textCandyNum>("RoleHead/Content/Num/Num"),
            Widget<&V::m_textNextTime>("RoleHead/Content/Next/Next"),
            ObjectAt<&V::m_next>("RoleHead/Content/Next"),
        };
    }
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }
};
