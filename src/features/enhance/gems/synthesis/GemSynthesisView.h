#pragma once

#include <array>

#include "host/scene/GameObject.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The gem synthesis window: its title, the close button, the tab bar's parent and the background
// the ordinary and quick tab screens hang under once each is loaded.
class GemSynthesisView : public DeclaredView<GemSynthesisView> {
public:
    static constexpr const char* kAssetName = "GemSynthesisTemplate";

    host::Button* CloseBtn = nullptr;
    host::Text* title = nullptr;
    host::Image* Bg = nullptr;
    host::Image* TabMenu = nullptr;
    host::Handle<host::GameObject> OrdinarySynthesis;
    host::Handle<host::GameObject> QuickSynthesis;

    static auto Widgets() {
        return std::array{
            Widget<&GemSynthesisView::Bg>("Bg"),
            Widget<&GemSynthesisView::CloseBtn>("Bg/CommonTitle/BtnClose/Close"),
            Widget<&GemSynthesisView::title>("Bg/Text"),
            Widget<&GemSynthesisView::TabMenu>("Bg/TabMenu"),
        };
    }
};
