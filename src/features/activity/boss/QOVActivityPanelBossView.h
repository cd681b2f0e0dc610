#pragma once

#include <array>
#include <functional>

#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class Image;
}  // namespace host

// The lords tab of the hall: a tab per lord type (the year beast's only while it is open), their
// red points and the cells of the chosen page. While shown it polls every 150 frames.
class QOVActivityPanelBossView : public DeclaredView<QOVActivityPanelBossView> {
public:
    static constexpr const char* kAssetName = "QOVActivity_panel_Boss_View";
    static constexpr const char* kPath = "UI/QOVActivity/QOVActivity_panel_Boss_View";
    static constexpr long long kPollFrames = 150;

    host::Button* Tab1 = nullptr;
    host::Button* Tab2 = nullptr;
    host::Button* Tab3 = nullptr;
    host::Image* redPoint1 = nullptr;
    host::Image* redPoint2 = nullptr;
    host::Image* redPoint3 = nullptr;
    host::Image* m_Dl = nullptr;

    static auto Widgets() {
        using V = QOVActivityPanelBossView;
        return std::array{
            Widget<&V::Tab1>("Tab1"),
            Widget<&V::Tab2>("Tab2"),
            Widget<&V::Tab3>("Tab3"),
            Widget<&V::redPoint1>("Tab1/redPoint"),
            Widget<&V::redPoint2>("Tab2/redPoint"),
            Widget<&V::redPoint3>("Tab3/redPoint"),
            Widget<&V::m_Dl>("Scroll View/Viewport/Content"),
        };
    }

    // The mediator's refresh, run on every poll.
    std::function<void()> onUpateView;
    // Whether the year beast is open, which shows the third tab.
    std::function<bool()> nianOpen;

    void Update() override;
    void ShowNianTab();
};
