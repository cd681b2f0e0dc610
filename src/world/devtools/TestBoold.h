#pragma once

#if CLIENT_DEV_TOOLS

#include <array>
#include <cstdint>

#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class GradientAssembly;

// A developer test screen of the hp bars: one button drains the head bar's gradient hp bar
// "xuetiao1" a step from where it last stood, the other lowers a stored boss hp.
class TestBoold : public DeclaredView<TestBoold> {
public:
    host::Button* BtnDamage = nullptr;
    host::Button* BtnHealthBar = nullptr;
    GradientAssembly* xuetiao1 = nullptr;

    float LastGradientValue = 1;
    float ChangeGradientValue = 0.1f;
    std::int32_t LastBossHealthValue = 1000;
    std::int32_t ChangeBossHealthValue = 125;

    static auto Widgets() {
        return std::array{Widget<&TestBoold::BtnDamage>("BtnDamage"),
                          Widget<&TestBoold::BtnHealthBar>("BtnHealthBar")};
    }

    // Binds the buttons and the bar (made when the screen has none).
    void Bind();
    void OnClickDamage();
    void OnClickHealthBar();
};

#endif
