/*
 * Holds the widget pointers of the details panel and the paths they are bound from. The pointers
 * start null, so Prepare must run before they are used; the two burning point methods use theirs
 * without a test. The mediator writes the texts and binds the clicks.
 */
#pragma once

#include <array>
#include <cstdint>

#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// One activity's record: icon, name, level, players, days and spans, description, live points and
// up to three rewards; for 5102 and 5103 the player's points with the buttons that lead to the
// items raising them; the go, assistant and reminder controls.
class QOVActivityUIPanelActivityDetailsView : public DeclaredView<QOVActivityUIPanelActivityDetailsView> {
public:
    static constexpr const char* kAssetName = "QOVActivity_Panel_Activity_Details_View";
    static constexpr const char* kPath = "UI/QOVActivity/QOVActivity_Panel_Activity_Details_View";

    // The activity on show, written by the mediator on each fill; the go button reads it back when
    // clicked.
    std::int32_t id = 0;
    host::CanvasGroup* canvasGroup = nullptr;
    host::Button* Btn_Goto = nullptr;
    host::Button* Btn_Sprite = nullptr;
    host::Button* Img_Mask = nullptr;
    host::Image* Image_Icon = nullptr;
    host::Image* img_icon_bg = nullptr;
    host::Text* Text_Name = nullptr;
    host::Text* Text_Level = nullptr;
    host::Text* Text_Shape_Value = nullptr;
    host::Text* Text_Time_Value = nullptr;
    host::Text* Text_Desc_Value = nullptr;
    // The parent of Text_Desc_Value: an Image, not a Text, and the widget the mediator moves for
    // activities without points.
    host::Image* Text_Desc = nullptr;
    host::Text* Text_ActiveNum_Value = nullptr;
    // Filled by index in Prepare, from numbered children of Text_Award.
    std::array<host::Image*, 3> Img_AwardIcon{};
    host::Image* bottomPanel = nullptr;
    // Container of the points block: the number, name, image and normal point button have paths
    // that start with its own.
    host::Image* DianshiShuObj = nullptr;
    host::Text* dianshuText = nullptr;
    host::Text* dianshuName = nullptr;
    host::Image* dianshuImage = nullptr;
    host::Toggle* Tog_SetReminder = nullptr;
    host::Button* btnAddNormalPoint = nullptr;
    // Container of the burning point value and its button, switched as a whole by the two methods
    // at the end.
    host::Image* tranBurningPoint = nullptr;
    host::Text* burningPointValue = nullptr;
    host::Button* btnAddBurningPoint = nullptr;

    static auto Widgets() {
        using V = QOVActivityUIPanelActivityDetailsView;
        // Each row ties a member to its path, so a widget renamed or moved in the panel needs its
        // path changed here.
        return std::array{
            Widget<&V::canvasGroup>(""),
            Widget<&V::Btn_Goto>("bottomPanel/Btn_Goto"),
            Widget<&V::Btn_Sprite>("Btn_Sprite"),
            Widget<&V::Img_Mask>("Img_Mask"),
            Widget<&V::Image_Icon>("Image_Icon"),
            Widget<&V::img_icon_bg>("Image_Icon_BG"),
            Widget<&V::Text_Name>("Text_Name"),
            Widget<&V::Text_Level>("Text_Level"),
            Widget<&V::Text_Shape_Value>("Text_Shape/Text_Shape_Value"),
            Widget<&V::Text_Time_Value>("Text_Time/Text_Time_Value"),
            Widget<&V::Text_Desc_Value>("bottomPanel/Text_Desc/Text_Desc_Value"),
            Widget<&V::Text_Desc>("bottomPanel/Text_Desc"),
            Widget<&V::Text_ActiveNum_Value>("bottomPanel/Text_ActiveNum/Text_ActiveNum_Value"),
            Widget<&V::bottomPanel>("bottomPanel"),
            Widget<&V::DianshiShuObj>("DianshuBg"),
            Widget<&V::dianshuText>("DianshuBg/DianshuText"),
            Widget<&V::dianshuName>("DianshuBg/DianshuText1"),
            Widget<&V::dianshuImage>("DianshuBg/DianshuImage"),
            Widget<&V::Tog_SetReminder>("Tog_SetReminder"),
            Widget<&V::btnAddNormalPoint>("DianshuBg/BtnAddNormalPoint"),
            Widget<&V::tranBurningPoint>("BurningPoint"),
            Widget<&V::burningPointValue>("BurningPoint/TxtValue"),
            Widget<&V::btnAddBurningPoint>("BurningPoint/BtnAddBurningPoint"),
        };
    }

    // The reward slots are bound apart: the list above holds one kind of row per member.
    void Prepare();
    // Needs Prepare to have run; a value of 0 is shown like another number.
    void showBurningPoint(std::int32_t point);
    void hideBurningPoint();
};
