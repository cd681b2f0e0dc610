#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The list of running weddings: a close button and the scroll list's content, one cell per couple.
class MarryWeddingView : public DeclaredView<MarryWeddingView> {
public:
    static constexpr const char* kAssetName = "MarryWedding";
    static constexpr const char* kPath = "UI/SocialConnections/MarryFunction/MarryWedding";

    host::Button* m_btnClose = nullptr;
    host::Image* m_weddingParentNode = nullptr;

    static auto Widgets() {
        using V = MarryWeddingView;
        return std::array{
            Widget<&V::m_btnClose>("Bg/Title/CommonTitle/BtnClose/Close"),
            Widget<&V::m_weddingParentNode>("WeddingGroup/Viewport/Content"),
        };
    }
};
