/*
 * Declares the dice window's widgets as pointers that start null, and pairs each with its path in
 * the layout for the DeclaredView base to bind.
 */
#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The dice window: the phase's count-down, the throw and close buttons, the bowl and the three
// faces under it.
class FactionDiceView : public DeclaredView<FactionDiceView> {
public:
    static constexpr const char* kAssetName = "FactionDice";
    static constexpr const char* kPath = "UI/FactionBonfire/FactionDice";

    host::Text* Time = nullptr;
    host::Button* ButtonDice = nullptr;
    host::Button* Close = nullptr;
    // Sits beside the Dices parent of the three faces, not above it, so it can be hidden without
    // hiding them.
    host::Image* Wan = nullptr;
    host::Image* Dice1 = nullptr;
    host::Image* Dice2 = nullptr;
    host::Image* Dice3 = nullptr;

    static auto Widgets() {
        using V = FactionDiceView;
        // A layout object renamed or moved needs its path changed here too.
        return std::array{
            Widget<&V::Time>("Dice/Time/Time"),
            Widget<&V::ButtonDice>("ButtonSet/ButtonDice"),
            Widget<&V::Close>("CommonTitle/BtnClose/Close"),
            Widget<&V::Wan>("Dice/Dice/Wan"),
            Widget<&V::Dice1>("Dice/Dice/Dices/Dice1"),
            Widget<&V::Dice2>("Dice/Dice/Dices/Dice2"),
            Widget<&V::Dice3>("Dice/Dice/Dices/Dice3"),
        };
    }
};
