#pragma once

#include <array>

#include "host/scene/GameObject.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The window in which both spouses accept or refuse (the divorce, the couple task): the two
// sides with their heads, names, waiting texts and accepted marks, the title and the body.
class MarryTwoSidedView : public DeclaredView<MarryTwoSidedView> {
public:
    host::Button* m_btnAgree = nullptr;
    host::Button* m_btnUnAgree = nullptr;
    host::Button* m_btnClose = nullptr;
    host::Text* m_textNameHusband = nullptr;
    host::Text* m_textNameWife = nullptr;
    host::Text* m_textSureHusband = nullptr;
    host::Text* m_textSureWife = nullptr;
    host::Image* m_roleHeadHusband = nullptr;
    host::Image* m_roleHeadWife = nullptr;
    host::Handle<host::GameObject> m_headHusband;
    host::Handle<host::GameObject> m_headWife;
    host::Image* m_husbandMark = nullptr;
    host::Image* m_wifeMark = nullptr;
    host::Text* m_title = nullptr;
    host::Text* m_content = nullptr;

    static auto Widgets() {
        using V = MarryTwoSidedView;
        return std::array{
            Widget<&V::m_btnAgree>("ButtonSet/ButtonSure"),
            Widget<&V::m_btnUnAgree>("ButtonSet/ButtonCancel"),
            Widget<&V::m_btnClose>("Bg/CommonTitle/BtnClose/Close"),
            Widget<&V::m_textNameHusband>("Spouse/Husband/Name"),
            Widget<&V::m_textNameWife>("Spouse/Wife/Name"),
            Widget<&V::m_textSureHusband>("Spouse/Husband/Text"),
            Widget<&V::m_textSureWife>("Spouse/Wife/Text"),
            Widget<&V::m_roleHeadHusband>("Spouse/Husband/RoleHeadNode"),
            Widget<&V::m_roleHeadWife>("Spouse/Wife/RoleHeadNode"),
            Widget<&V::m_husbandMark>("Spouse/Husband/Mark"),
            Widget<&V::m_wifeMark>("Spouse/Wife/Mark"),
            Widget<&V::m_title>("Bg/TitleBG/Title"),
            Widget<&V::m_content>("Content"),
        };
    }

    // The three buttons and both waiting texts shown, both marks hidden; type 1 is the couple
    // task, any other the divorce.
    void Init(int type);
};
