#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "features/dungeons/dreamland/DreamlandEndReward.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The dreamland's end: three face-down cards with the pick hint and its count-down; once the
// server has told what they hold, the take-all button with its cost and the quit button.
class DreamlandEnd : public DeclaredView<DreamlandEnd> {
public:
    static constexpr const char* kAssetName = "DreamlandEnd";
    // The wait between the chosen card and the two others turning.
    static constexpr float kOthersDelay = 1.0f;

    host::Button* Button_Close = nullptr;
    host::Image* Panel_Desc = nullptr;
    host::Text* Text_Time = nullptr;
    host::Image* Panel_Btn = nullptr;
    host::Button* Button_All = nullptr;
    host::Button* Button_Quit = nullptr;
    host::Text* Text_Cost = nullptr;

    DreamlandEndReward* m_reward1 = nullptr;
    DreamlandEndReward* m_reward2 = nullptr;
    DreamlandEndReward* m_reward3 = nullptr;
    std::function<void(std::int32_t card)> del_awardBtn;

    static auto Widgets() {
        using V = DreamlandEnd;
        return std::array{
            Widget<&V::Button_Close>("Content/Button_Close"),
            Widget<&V::Panel_Desc>("Content/Panel_Desc"),
            Widget<&V::Text_Time>("Content/Panel_Desc/Text_Time"),
            Widget<&V::Panel_Btn>("Content/Panel_Btn"),
            Widget<&V::Button_All>("Content/Panel_Btn/Button_All"),
            Widget<&V::Button_Quit>("Content/Panel_Btn/Button_Quit"),
            Widget<&V::Text_Cost>("Content/Panel_Btn/Image/Text"),
        };
    }

    // Finds the three cards and numbers them 1 to 3 (once).
    void SetUpCards();
    // Card 1 to 3; nullptr for other numbers.
    DreamlandEndReward* Card(std::int32_t number) const;
    // The pick of a card by its number, as its flower button would.
    void OnClickTakeReward(std::int32_t number);
    // Turns the chosen card at once and the two others a second later; no card can be taken now.
    void showReward(std::int32_t index, float time);
    void disableAllTakeBtn();
};
