#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The bonfire window: the fire's time left, the members at it, the experience bonus, the
// questions asked, and the drink and quiz buttons.
class FactionBonFireView : public DeclaredView<FactionBonFireView> {
public:
    static constexpr const char* kAssetName = "FactionBonfire";
    static constexpr const char* kPath = "UI/FactionBonfire/FactionBonfire";

    host::Text* TimeValue = nullptr;
    host::Text* NumsValue = nullptr;
    host::Text* ExpValue = nullptr;
    host::Text* AnswerCountValue = nullptr;
    host::Button* ButtonDrink = nullptr;
    host::Button* ButtonAnswer = nullptr;

    static auto Widgets() {
        using V = FactionBonFireView;
        return std::array{
            Widget<&V::TimeValue>("Content/TimeValue"),
            Widget<&V::NumsValue>("Content/NumsValue"),
            Widget<&V::ExpValue>("Content/ExpValue"),
            Widget<&V::AnswerCountValue>("Content/AnswerCountValue"),
            Widget<&V::ButtonDrink>("ButtonSet/ButtonDrink"),
            Widget<&V::ButtonAnswer>("ButtonSet/ButtonAnswer"),
        };
    }
};
