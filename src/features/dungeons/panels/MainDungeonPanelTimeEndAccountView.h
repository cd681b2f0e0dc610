#pragma once

#include <array>

#include "ui/view/DeclaredView.h"

// The panel that ends a dungeon whose time ran out. Its screen asset holds the whole of it; the
// client reaches none of its parts.
class MainDungeonPanelTimeEndAccountView : public DeclaredView<MainDungeonPanelTimeEndAccountView> {
public:
    static constexpr const char* kAssetName = "MainDungeon_Panel_TimeEnd_Account_Prefab";

    static auto Widgets() { return std::array<WidgetRow<MainDungeonPanelTimeEndAccountView>, 0>{}; }
};
