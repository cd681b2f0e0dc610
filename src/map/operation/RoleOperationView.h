#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "features/friends/FriendVO.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "map/operation/RoleOperationVO.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// One button of the menu.
class OperationCellView : public host::Component {
public:
    host::Button* m_button = nullptr;
    host::Text* m_text = nullptr;
    std::function<void(const OperaContent&)> m_actOnClickBtn;
    OperaContent m_ov;

    void ResetValue(const OperaContent& ov);
    void OnClickButton();
};

// The menu on another player: name, number, guild, head, camp badge, the preview line and a grid
// of operation buttons over a mask that closes it.
class RoleOperationView : public DeclaredView<RoleOperationView> {
public:
    static constexpr const char* kAssetName = "RoleOperationView";
    static constexpr int kColumns = 2;
    static constexpr float kCellHeight = 60;

    host::Image* m_node = nullptr;
    host::Image* m_operaParentNode = nullptr;
    host::Image* m_headParentNode = nullptr;
    host::Image* m_icon = nullptr;
    host::Image* m_bgSize = nullptr;
    host::Text* m_textName = nullptr;
    host::Text* m_textCamp = nullptr;
    host::Text* m_textId = nullptr;
    host::Button* m_buttonClose = nullptr;
    host::Button* m_cellTemplate = nullptr;
    host::Text* m_textMessage = nullptr;

    static auto Widgets() {
        using V = RoleOperationView;
        return std::array{
            Widget<&V::m_node>("Node"),
            Widget<&V::m_operaParentNode>("Node/OperationNode"),
            Widget<&V::m_headParentNode>("Node/RoleInfo/Head"),
            Widget<&V::m_textName>("Node/RoleInfo/Name/Name"),
            Widget<&V::m_icon>("Node/RoleInfo/Name/Name/Icon"),
            Widget<&V::m_bgSize>("Node/Bg/Bg"),
            Widget<&V::m_textCamp>("Node/RoleInfo/Info/Camp"),
            Widget<&V::m_textId>("Node/RoleInfo/Info/Id"),
            Widget<&V::m_buttonClose>("Node/Bg/BtnMask"),
            Widget<&V::m_cellTemplate>("Node/OperationTemplate/OperationCellTemplate"),
            Widget<&V::m_textMessage>("Node/RoleInfo/Message/Text"),
        };
    }

    FriendVO m_fv;
    std::vector<OperaContent> m_ovList;
    std::vector<host::Handle<OperationCellView>> m_ocvList;
    std::function<void(const OperaContent&, std::int64_t, bool)> m_actOnClickOpera;
    std::function<void()> m_actClose;
    float m_sizeMessage = 0;
    float m_sizeItem = 0;

    void Prepare();
    void ResetValue(const FriendVO& fv, const std::vector<OperaContent>& ovList);
    void OnClickOperaBtn(const OperaContent& ov);
    void OnClickBtnClose();
    // The labels of the cells, in order.
    std::vector<std::string> Labels() const;

private:
    void CreateItemCell();
    bool prepared_ = false;
    float bgHeight_ = 0;
    float gridY_ = 0;
};
