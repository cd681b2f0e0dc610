#pragma once

#include <array>
#include <memory>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"
#include "ui/widget/CommonWidgetData.h"

// The mail window's frame: the title bar, the close button, a tab bar of one tab and the node
// that receives the mail panel.
class MailView : public DeclaredView<MailView> {
public:
    static constexpr const char* kAssetName = "MailView";
    static constexpr const char* kPath = "UI/Mail/MailView";

    host::Image* m_titleNode = nullptr;
    host::Text* m_title = nullptr;
    host::Button* m_btnClose = nullptr;
    host::Image* m_tabNode = nullptr;
    host::Image* m_groupNode = nullptr;
    host::Image* m_bg = nullptr;

    static auto Widgets() {
        using V = MailView;
        return std::array{
            Widget<&V::m_titleNode>("Tittle"),
            Widget<&V::m_title>("Tittle/Text"),
            Widget<&V::m_btnClose>("Tittle/CommonTitle/BtnClose/Close"),
            Widget<&V::m_tabNode>("Tab"),
            Widget<&V::m_groupNode>("MailViewGroupNode"),
            Widget<&V::m_bg>("BackGround"),
        };
    }

    std::shared_ptr<CommonWidgetData> m_cwd;
};
