/*
 * Holds the inspire window's widgets, which stay null until DeclareWidgets is called;
 * InspireViewMediator does so once after loading and then fills the texts and binds both buttons.
 */
#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The guild lord's inspire window: the rule, the bonus reached, the price of one inspire.
class InspireView : public DeclaredView<InspireView> {
public:
    static constexpr const char* kAssetName = "InspireView";
    static constexpr const char* kPath = "UI/GangLingzhu/InspireView";

    host::Text* text_percent = nullptr;
    host::Text* Text_hurt = nullptr;
    host::Text* Text_cost = nullptr;
    // Draw picks its sprite by the currency number in the boss's inspireCost.
    host::Image* Img_gold = nullptr;
    host::Button* Btn_Insper = nullptr;
    host::Button* Btn_Close = nullptr;

    // Pairs each field with its object's name, so a renamed object needs its string changed here.
    static auto Widgets() {
        using V = InspireView;
        return std::array{
            Widget<&V::text_percent>("text_percent"), Widget<&V::Text_hurt>("Text_hurt"),
            Widget<&V::Text_cost>("Text_cost"),       Widget<&V::Img_gold>("Img_gold"),
            Widget<&V::Btn_Insper>("Btn_Insper"),     Widget<&V::Btn_Close>("Btn_Close"),
        };
    }
};
