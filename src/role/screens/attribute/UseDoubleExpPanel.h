#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The double-experience panel: the item with its bag count, the points against the level's limit,
// and the use buttons.
class UseDoubleExpPanel : public DeclaredView<UseDoubleExpPanel> {
public:
    static constexpr const char* kAssetName = "UseDoubleExpPanel";

    host::Image* m_Item = nullptr;       // the item cell
    host::Image* m_ItemBlack = nullptr;  // its child "black" that greys it
    host::Image* m_GoNull = nullptr;
    host::Image* m_ImgBarAsset = nullptr;
    host::Text* m_TxtRate = nullptr;
    host::Button* m_BtnUse = nullptr;
    host::Button* m_BtnUseAll = nullptr;
    host::Button* m_BtnClose = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&UseDoubleExpPanel::m_Item>("m_Item"),
            Widget<&UseDoubleExpPanel::m_ItemBlack>("m_Item/black"),
            Widget<&UseDoubleExpPanel::m_GoNull>("m_GoNull"),
            Widget<&UseDoubleExpPanel::m_ImgBarAsset>("m_ImgBarAsset"),
            Widget<&UseDoubleExpPanel::m_TxtRate>("m_TxtRate"),
            Widget<&UseDoubleExpPanel::m_BtnUse>("m_BtnUse"),
            Widget<&UseDoubleExpPanel::m_BtnUseAll>("m_BtnUseAll"),
            Widget<&UseDoubleExpPanel::m_BtnClose>("m_BtnClose"),
        };
    }
};
