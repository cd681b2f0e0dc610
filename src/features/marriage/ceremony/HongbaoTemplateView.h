#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "host/tween/Tween.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
}  // namespace host

// One falling red packet of the ceremony. It falls from a place drawn for its index to below the
// screen and then goes away by itself; a tap stops it, runs the tap action and removes it.
class HongbaoTemplateView : public DeclaredCell<HongbaoTemplateView> {
public:
    static constexpr const char* kType = "HongbaoTemplateView";
    static constexpr const char* kPath = "UI/SocialConnections/MarryFunction/HongbaoTemplate";
    // Where a packet's fall ends, in local y.
    static constexpr float kFallEnd = -800;

    host::Button* m_btnClick = nullptr;
    host::TweenHandle m_t;
    std::function<void()> m_actClicked;

    static auto Widgets() { return std::array{Widget<&HongbaoTemplateView::m_btnClick>("Button")}; }

    // Places the packet and starts its fall: x in -495..494, a start height d in 450..4999 and a fall
    // of d / 100 seconds, drawn from a generator seeded with the index times the low 32 bits of the
    // local clock's tick count, so packet 0 always starts at the same place.
    void StartDoMove(std::int32_t i);

    struct Fall {
        std::int32_t x = 0;
        std::int32_t d = 0;
    };
    static Fall DrawFall(std::uint32_t seed);
    // The low 32 bits of the local clock's ticks (100 ns since 0001-01-01, local time).
    static std::uint32_t LocalTickLow();

private:
    void OnBound() override;
    void OnClick();
};
