/*
 * Gives the window's asset name and load path and ties its widget members to paths in the frame;
 * GangActivityMediator calls DeclareWidgets before it uses them.
 */
#pragma once

#include <array>

#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class Image;
}  // namespace host

// The guild activity list: a cell per guild activity under its container.
class GangActivityView : public DeclaredView<GangActivityView> {
public:
    static constexpr const char* kAssetName = "GangActivityView";
    static constexpr const char* kPath = "UI/GangActivity/GangActivityView";

    host::Button* CloseBtn = nullptr;
    host::Image* ActivityItem = nullptr;
    // The cells' parent; without it the mediator draws nothing and cells() is empty.
    host::Image* ActivityListParent = nullptr;

    static auto Widgets() {
        using V = GangActivityView;
        return std::array{
            Widget<&V::CloseBtn>("CloseBtn"),
            Widget<&V::ActivityItem>("ActivityItem"),
            Widget<&V::ActivityListParent>("Scroll View/Viewport/ActivityListParent"),
        };
    }
};
