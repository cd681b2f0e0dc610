#pragma once

#include <array>

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The dice result window: the three best throws of the guild, the player's own faces and the
// window's count-down.
class FactionDiceResultView : public DeclaredView<FactionDiceResultView> {
public:
    static constexpr const char* kAssetName = "FactionDiceResult";
    static constexpr const char* kPath = "UI/FactionBonfire/FactionDiceResult";
    static constexpr std::size_t kRows = 3;

    // A ranking row: the member's name and the faces, each the first child of the row's dice.
    struct Row {
        host::GameObject* object = nullptr;
        host::Text* name = nullptr;
        std::array<host::Image*, 3> faces{};
    };

    host::Button* ButtonClose = nullptr;
    host::Text* Time = nullptr;
    host::Text* Name1 = nullptr;
    host::Text* Name2 = nullptr;
    host::Text* Name3 = nullptr;
    host::Image* MyDice1 = nullptr;
    host::Image* MyDice2 = nullptr;
    host::Image* MyDice3 = nullptr;

    static auto Widgets() {
        using V = FactionDiceResultView;
        return std::array{
            Widget<&V::ButtonClose>("ButtonSet/ButtonClose"),
            Widget<&V::Time>("Time/Time"),
            Widget<&V::Name1>("DiceResults/DiceResult1/Text"),
            Widget<&V::Name2>("DiceResults/DiceResult2/Text"),
            Widget<&V::Name3>("DiceResults/DiceResult3/Text"),
            Widget<&V::MyDice1>("MyDice/Dices/Dice1"),
            Widget<&V::MyDice2>("MyDice/Dices/Dice2"),
            Widget<&V::MyDice3>("MyDice/Dices/Dice3"),
        };
    }

    // Ranking row 0 to 2; the dice a layout lacks are made.
    Row RankRow(std::size_t index);
};
