#pragma once

#include <array>

#include "ui/view/DeclaredView.h"

namespace host {
class Button;
}

// The one-time guide bar shown the first time a role's camp panel turns to the outside-PvP face.
class FirstPvpBarPanel : public DeclaredView<FirstPvpBarPanel> {
public:
    static constexpr const char* kAssetName = "FirstPvpBar";
    static constexpr const char* kPath = "UI/FirstPvpBar/FirstPvpBar";

    host::Button* m_BtnClose = nullptr;

    static auto Widgets() { return std::array{Widget<&FirstPvpBarPanel::m_BtnClose>("BtnClose")}; }
};
