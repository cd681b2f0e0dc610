#pragma once

#include <array>

#include "host/scene/Object.h"
#include "ui/view/BaseUIView.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

// The soul-stone window: close button, title, the tab bar's place, the area the tab screens go
// under (its first three children are the window's own layout) and the layer of the tabs' popups.
class SoulStoneView : public DeclaredView<SoulStoneView> {
public:
    static constexpr const char* kAssetName = "SoulStoneView";
    static constexpr const char* kPath = "UI/SoulStoneView/SoulStoneView";
    static constexpr std::size_t kFixedChildren = 3;
    static constexpr std::size_t kTabs = 5;

    host::Button* CloseBtn = nullptr;
    host::Text* Title = nullptr;
    host::Image* tabParent = nullptr;
    host::Image* viewParent = nullptr;
    host::Image* childUIParent = nullptr;
    // The loaded tab screens, by tab: set-up, upgrade, washing, melting, making.
    std::array<host::Handle<BaseUIView>, kTabs> tabViews{};

    static auto Widgets() {
        using V = SoulStoneView;
        return std::array{
            Widget<&V::CloseBtn>("Bg/CommonTitle/BtnClose/Close"),
            Widget<&V::Title>("Bg/Title"),
            Widget<&V::tabParent>("Bg/TabMenu"),
            Widget<&V::viewParent>("Bg"),
            Widget<&V::childUIParent>("Child"),
        };
    }

    BaseUIView* soulStoneSetUpView() const { return tabViews[0].Get(); }
    BaseUIView* soulStoneUpgradeView() const { return tabViews[1].Get(); }
    BaseUIView* soulStoneClearView() const { return tabViews[2].Get(); }
    BaseUIView* soulStoneMeltingView() const { return tabViews[3].Get(); }
    BaseUIView* soulStoneMakeView() const { return tabViews[4].Get(); }
};
