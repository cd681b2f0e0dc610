#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The guild lord window: the ladder as cards in a scroll list, the rules panel and the go button.
class GangLingzhuView : public DeclaredView<GangLingzhuView> {
public:
    static constexpr const char* kAssetName = "GangLingzhuView";
    static constexpr const char* kPath = "UI/GangLingzhu/GangLingzhuView";

    host::Button* Btn_close = nullptr;
    host::Button* Btn_tip = nullptr;
    host::Button* Btn_go = nullptr;
    host::Button* tips = nullptr;
    host::Image* itemparent = nullptr;

    static auto Widgets() {
        using V = GangLingzhuView;
        return std::array{
            Widget<&V::Btn_close>("BG/CommonTitle/BtnClose/Close"),
            Widget<&V::Btn_tip>("Btn_tips"),
            Widget<&V::Btn_go>("Btn_go"),
            Widget<&V::tips>("tips"),
            Widget<&V::itemparent>("Scroll View/Viewport/Content"),
        };
    }
};
