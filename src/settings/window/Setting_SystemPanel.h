/*
 * Ties the widgets of the Panel_System layout to typed pointers and offers a per-frame hook to
 * whoever drives the tab. The pointers start out null, and Widgets() pairs every one of them with
 * a path in the layout, so a renamed object and its row have to change together. The panel keeps
 * no settings and makes no decisions: its user works through the public pointers and sets or
 * clears Action_Update.
 */
#pragma once

#include <array>
#include <functional>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The settings window's system tab: the three quality toggles of one group, the four switches,
// the player-count and volume sliders with their texts, the quality preview and the confirmation
// of a quality change. Action_Update runs once a frame while set (the confirmation's countdown).
class Setting_SystemPanel : public DeclaredView<Setting_SystemPanel> {
public:
    static constexpr const char* kAssetName = "Panel_System";

    // The group sits on the object "QualityList", which is also the parent of the three quality
    // toggles in the paths below.
    host::ToggleGroup* toggleGroup = nullptr;
    host::Toggle* Toggle_Quality0 = nullptr;
    host::Toggle* Toggle_Quality1 = nullptr;
    host::Toggle* Toggle_Quality2 = nullptr;
    host::Toggle* Toggle_ViewSight = nullptr;
    host::Toggle* Toggle_Honrizal = nullptr;
    host::Toggle* Toggle_SoundEffect = nullptr;
    host::Toggle* Toggle_Bgm = nullptr;
    host::Slider* Slider_PeopleNum = nullptr;
    host::Slider* Slider_Volume = nullptr;
    host::Slider* Slider_SoundEffect = nullptr;
    host::Text* Text_PeopleNum = nullptr;
    host::Text* Text_Volume = nullptr;
    host::Text* Text_SoundEffect = nullptr;
    // Root of the preview: its title, description, picture and the close, left, right and mask
    // buttons are all children of it, so they appear and vanish with this one object.
    host::Image* GO_Quality = nullptr;
    host::Text* Text_Title_Quality = nullptr;
    host::Text* Text_Des_Quality = nullptr;
    host::Image* Image_Quality = nullptr;
    // Lies beside GO_Quality rather than under it, so switching the preview off leaves this button
    // in place.
    host::Button* Btn_Preview = nullptr;
    host::Button* Btn_Close_Quality = nullptr;
    host::Button* Btn_Left = nullptr;
    host::Button* Btn_Right = nullptr;
    host::Button* Btn_Mask = nullptr;
    // Root of the confirmation; its texts and three buttons are its children and follow its active
    // state.
    host::Image* GO_ModifyQuality = nullptr;
    host::Text* Text_Des_ModifyQuality = nullptr;
    // The path makes this text a sibling of Btn_Cancel_ModifyQuality, not a child, so hiding the
    // button alone would leave the caption showing.
    host::Text* Text_Btn_Cancel_ModifyQuality = nullptr;
    host::Button* Btn_Sure_ModifyQuality = nullptr;
    host::Button* Btn_Cancel_ModifyQuality = nullptr;
    host::Button* Btn_Close_ModifyQuality = nullptr;

    // A new widget needs both a pointer above and a row here; a pointer without a row would stay
    // null. The array's length is deduced from the rows, so no count has to be kept in step.
    static auto Widgets() {
        using V = Setting_SystemPanel;
        return std::array{
            Widget<&V::toggleGroup>("QualityList"),
            Widget<&V::Toggle_Quality0>("QualityList/Toggle_Quality0"),
            Widget<&V::Toggle_Quality1>("QualityList/Toggle_Quality1"),
            Widget<&V::Toggle_Quality2>("QualityList/Toggle_Quality2"),
            Widget<&V::Toggle_ViewSight>("Toggle_ViewSight"),
            Widget<&V::Toggle_Honrizal>("Toggle_Honrizal"),
            Widget<&V::Toggle_SoundEffect>("Toggle_SoundEffect"),
            Widget<&V::Toggle_Bgm>("Toggle_Bgm"),
            Widget<&V::Slider_PeopleNum>("Slider_PeopleNum"),
            Widget<&V::Slider_Volume>("Slider_Volume"),
            Widget<&V::Slider_SoundEffect>("Slider_SoundEffect"),
            Widget<&V::Text_PeopleNum>("Text_PeopleNum"),
            Widget<&V::Text_Volume>("Text_Volume"),
            Widget<&V::Text_SoundEffect>("Text_SoundEffect"),
            Widget<&V::GO_Quality>("GO_Quality"),
            Widget<&V::Text_Title_Quality>("GO_Quality/Text_Title_Quality"),
            Widget<&V::Text_Des_Quality>("GO_Quality/Text_Des_Quality"),
            Widget<&V::Image_Quality>("GO_Quality/Image_Quality"),
            Widget<&V::Btn_Preview>("Btn_Preview"),
            Widget<&V::Btn_Close_Quality>("GO_Quality/Btn_Close_Quality"),
            Widget<&V::Btn_Left>("GO_Quality/Btn_Left"),
            Widget<&V::Btn_Right>("GO_Quality/Btn_Right"),
            Widget<&V::Btn_Mask>("GO_Quality/Btn_Mask"),
            Widget<&V::GO_ModifyQuality>("GO_ModifyQuality"),
            Widget<&V::Text_Des_ModifyQuality>("GO_ModifyQuality/Text_Des_ModifyQuality"),
            Widget<&V::Text_Btn_Cancel_ModifyQuality>("GO_ModifyQuality/Text_Btn_Cancel_ModifyQuality"),
            Widget<&V::Btn_Sure_ModifyQuality>("GO_ModifyQuality/Btn_Sure_ModifyQuality"),
            Widget<&V::Btn_Cancel_ModifyQuality>("GO_ModifyQuality/Btn_Cancel_ModifyQuality"),
            Widget<&V::Btn_Close_ModifyQuality>("GO_ModifyQuality/Btn_Close_ModifyQuality"),
        };
    }

    // The quality toggles of tiers 0, 1 and 2.
    std::array<host::Toggle*, 3> QualityToggles() const {
        // The position in the array is the tier number, so the order must stay 0, 1, 2. The
        // entries are null for as long as the pointers are.
        return {Toggle_Quality0, Toggle_Quality1, Toggle_Quality2};
    }

    // An empty function means that nothing extra runs in a frame.
    std::function<void()> Action_Update;

protected:
    void Update() override {
        BaseUIView::Update();
        // Calling an empty std::function would throw, hence the test in each frame.
        if (Action_Update) Action_Update();
    }
};
