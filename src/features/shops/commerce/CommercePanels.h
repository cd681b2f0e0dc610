#pragma once

#include <vector>

#include "host/scene/Component.h"

namespace host {
class Button;
class ContentSizeFitter;
class GameObject;
class Image;
class InputField;
class LoopScrollRect;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace host

// The three panels of the chamber of commerce's page. Each finds its parts below its own object
// when it wakes (a part the layout lacks stays none); the page logic fills them.

// The buy side: the category, tab and item-level toggle templates, made under their grids, and the
// toggles made of them, empty until the page fills them.
class Panel_Left_Buy_CommerceView : public host::Component {
public:
    host::GameObject* Template_Toggle_01 = nullptr;
    host::GameObject* Template_Toggle_02 = nullptr;
    host::GameObject* Template_Toggle_Item = nullptr;
    host::GameObject* Grid_01 = nullptr;
    host::GameObject* Grid_02 = nullptr;
    host::GameObject* Grid_03 = nullptr;
    host::ToggleGroup* ToggleGroup_01 = nullptr;
    host::ToggleGroup* ToggleGroup_02 = nullptr;
    host::ToggleGroup* ToggleGroup_03 = nullptr;
    host::ContentSizeFitter* ContentSize = nullptr;
    std::vector<host::Toggle*> List_Toggle_01;
    std::vector<host::GameObject*> List_Toggle_02;
    std::vector<host::Toggle*> List_Toggle_Item;
    // Per category, the list of its tab objects.
    std::vector<std::vector<host::GameObject*>> List_Type_List_GO;

    // Builds the parts the layout lacks, the templates with the children the page fills.
    void Complete();

protected:
    void Awake() override;
};

// The sell side: one recycling list of LoopItem_CommerceView cells.
class Panel_Left_Sell_CommerceView : public host::Component {
public:
    host::LoopScrollRect* LoopScroll = nullptr;

    void Complete();

protected:
    void Awake() override;
};

// The details of the chosen good: its texts, the count and its keypad anchor, the price and the
// trade button; Panel_Null stands in on the sell side while nothing is chosen.
class Panel_Right_CommerceView : public host::Component {
public:
    host::Text* Text_Title = nullptr;
    host::Text* Text_Des = nullptr;
    host::Text* Text_Btn_Main = nullptr;
    host::Text* Text_MoneyDes = nullptr;
    host::Text* Text_Num_Limit = nullptr;
    host::Text* Text_Price_Pre = nullptr;
    host::Text* Text_Cost = nullptr;
    host::Image* Image_CostType = nullptr;
    host::InputField* InputField_Num = nullptr;
    host::Button* Btn_Decrease = nullptr;
    host::Button* Btn_Plus = nullptr;
    host::Button* Btn_Plus_Max = nullptr;
    host::Button* Btn_Main = nullptr;
    host::GameObject* Panel_Null = nullptr;
    host::GameObject* Panel_NotNull = nullptr;
    host::GameObject* Tran_KeySmall = nullptr;

    void Complete();

protected:
    void Awake() override;
};
