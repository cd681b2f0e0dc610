#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class DynamicInfinityListRenderer;

// The VIP page of the commerce window: the current level's badge and digits, the experience bar
// towards the next level, the pay button, and the list of every level above 0.
class VIPPanel : public DeclaredView<VIPPanel> {
public:
    static constexpr const char* kAssetName = "Panel_VIP";
    static constexpr const char* kPath = "UI/CommerceView/Panel_VIP";
    static constexpr const char* kCellPath = "UI/CommerceView/VipCellItem";
    // The bar's width at a full level.
    static constexpr float kBarWidth = 450;

    host::Button* m_BtnPay = nullptr;
    host::Text* m_TxtBar = nullptr;
    host::Image* m_ImgBarAsset = nullptr;
    host::Image* m_ImgVip = nullptr;
    host::Text* m_TxtAlert = nullptr;
    std::array<host::Image*, 2> m_ImgsNum{};
    host::GameObject* m_GoTq = nullptr;
    host::GameObject* m_Layout = nullptr;
    DynamicInfinityListRenderer* m_Dl = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&VIPPanel::m_BtnPay>("m_BtnPay"),           Widget<&VIPPanel::m_TxtBar>("m_TxtBar"),
            Widget<&VIPPanel::m_ImgBarAsset>("m_ImgBarAsset"), Widget<&VIPPanel::m_ImgVip>("m_GoTq/m_ImgVip"),
            Widget<&VIPPanel::m_TxtAlert>("m_TxtAlert"),
        };
    }

    // The declared widgets, the digits, the shown groups and the list, found or built in place.
    void BindParts();
};
