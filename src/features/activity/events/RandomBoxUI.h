/*
 * Ties the widget fields of the random event's box to their places in its template. gb_panel and
 * gb_reward split the box into question and outcome, and inside the outcome gb_have and gb_noHave
 * split the rewarded from the unrewarded state, so the mediator changes state by showing one group
 * and hiding its counterpart. The fields start as nullptr, and DeclareWidgets has to run before
 * they are used.
 */
#pragma once

#include <array>

#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace host

// The random event's box: the question part with its two answers, and the outcome part with its
// texts and up to five reward cells, in the reward or the no-reward state.
class RandomBoxUI : public DeclaredView<RandomBoxUI> {
public:
    static constexpr const char* kAssetName = "RandomBoxUI";
    // Has to agree with the itemCell fields, their entries in Widgets and the list in
    // itemCellViewList. The mediator's layout table also ends at five.
    static constexpr std::size_t kCells = 5;

    host::CanvasGroup* gb_panel = nullptr;
    host::CanvasGroup* gb_reward = nullptr;
    host::Text* txt_panel_prompt = nullptr;
    // This prompt and the next receive the same outcome text; whichever of gb_have and gb_noHave
    // is shown decides which one the player sees.
    host::Text* txt_reward_prompt = nullptr;
    host::Text* txt_notHaveReward_prompt = nullptr;
    host::Text* txt_ontBtn = nullptr;
    host::Text* txt_twoBtn = nullptr;
    host::Button* btn_oneBtn = nullptr;
    host::Button* btn_twoBtn = nullptr;
    host::Button* btn_okBtn = nullptr;
    // Sits outside both groups in the template, so it stays available during the question and the
    // outcome alike.
    host::Button* btn_closeBtn = nullptr;
    // The reward cells in template order; the item feature draws into their objects.
    host::Image* itemCell0 = nullptr;
    host::Image* itemCell1 = nullptr;
    host::Image* itemCell2 = nullptr;
    host::Image* itemCell3 = nullptr;
    host::Image* itemCell4 = nullptr;
    // Parent of the cells as well as of the prompt, so hiding it hides all the rewards at once.
    host::CanvasGroup* gb_have = nullptr;
    host::CanvasGroup* gb_noHave = nullptr;

    // A path names the parents from the outside in, so moving an object in the template means
    // changing its path here.
    static auto Widgets() {
        using V = RandomBoxUI;
        return std::array{
            Widget<&V::gb_panel>("gb_panel"),
            Widget<&V::gb_reward>("gb_reward"),
            Widget<&V::txt_panel_prompt>("gb_panel/txt_panel_prompt"),
            Widget<&V::txt_reward_prompt>("gb_reward/gb_have/txt_reward_prompt"),
            Widget<&V::txt_notHaveReward_prompt>("gb_reward/gb_noHave/txt_notHaveReward_prompt"),
            Widget<&V::txt_ontBtn>("gb_panel/btn_oneBtn/txt_ontBtn"),
            Widget<&V::txt_twoBtn>("gb_panel/btn_twoBtn/txt_twoBtn"),
            Widget<&V::btn_oneBtn>("gb_panel/btn_oneBtn"),
            Widget<&V::btn_twoBtn>("gb_panel/btn_twoBtn"),
            Widget<&V::btn_okBtn>("gb_reward/btn_okBtn"),
            Widget<&V::btn_closeBtn>("btn_closeBtn"),
            Widget<&V::gb_have>("gb_reward/gb_have"),
            Widget<&V::gb_noHave>("gb_reward/gb_noHave"),
            Widget<&V::itemCell0>("gb_reward/gb_have/itemCellViewList/itemCell0"),
            Widget<&V::itemCell1>("gb_reward/gb_have/itemCellViewList/itemCell1"),
            Widget<&V::itemCell2>("gb_reward/gb_have/itemCellViewList/itemCell2"),
            Widget<&V::itemCell3>("gb_reward/gb_have/itemCellViewList/itemCell3"),
            Widget<&V::itemCell4>("gb_reward/gb_have/itemCellViewList/itemCell4"),
        };
    }

    // Index i is the cell for reward i. The pointers are copied at the call, so a list taken
    // before DeclareWidgets would hold five nulls.
    std::array<host::Image*, kCells> itemCellViewList() const {
        return {itemCell0, itemCell1, itemCell2, itemCell3, itemCell4};
    }
};
