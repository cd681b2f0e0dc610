#pragma once

#include <array>

#include "host/widgets/Selectable.h"
#include "ui/pointer/PressTriggers.h"
#include "ui/view/DeclaredView.h"

// The settings window's gift-code tab: the code's input, which a long press fills from the
// clipboard, and the exchange button.
class Setting_CouponPanel : public DeclaredView<Setting_CouponPanel> {
public:
    static constexpr const char* kAssetName = "Panel_Coupon";

    host::InputField* input = nullptr;
    host::Button* Btn_get = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&Setting_CouponPanel::input>("InputField"),
            Widget<&Setting_CouponPanel::Btn_get>("Btn_Get"),
        };
    }

    // The long-press trigger on the input's object.
    LongPressEventTrigger& longPress() {
        DeclareWidgets();
        return input->GetGameObject().GetOrAddComponent<LongPressEventTrigger>();
    }
};
