#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredView.h"

// The couple dungeon's description, shown on entering it; its text comes with the screen.
class MarryPlayDes : public DeclaredView<MarryPlayDes> {
public:
    static constexpr const char* kAssetName = "MarryPlayDes";
    static constexpr const char* kPath = "UI/SocialConnections/MarryFunction/MarryPlayDes";

    host::Image* m_closeButton = nullptr;

    static auto Widgets() { return std::array{Widget<&MarryPlayDes::m_closeButton>("Close")}; }
};
