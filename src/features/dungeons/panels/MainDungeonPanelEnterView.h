/*
 * Holds the enter panel's widgets as pointers that start null, with a table tying each to its
 * place in the prefab; it has no behaviour of its own. The widgets must be declared before anyone
 * reads them. The text, the style blocks and the close, challenge and team buttons lie under
 * UI_BG/GroupFade, while the mask, the spectate button, the ID input and the ornaments sit beside
 * it.
 */
#pragma once

#include <array>

#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The screen before a dungeon starts: its name, picture or level line, description and advised
// power, the challenge, find-team, close and spectate buttons, and the ornaments the opening
// unrolls. Style 1 is the ordinary dungeon's, style 2 the pass-layer activity's.
class MainDungeonPanelEnterView : public DeclaredView<MainDungeonPanelEnterView> {
public:
    // Also the last part of kPath, so a renamed prefab means changing both.
    static constexpr const char* kAssetName = "MainDungeon_Panel_Enter_Prefab";
    static constexpr const char* kPath = "UI/MainDungeonUI/MainDungeon_Panel_Enter_Prefab";

    host::Button* Button_Mask = nullptr;
    host::Button* Button_Close = nullptr;
    host::Button* Button_Challenge = nullptr;
    host::Button* Button_Team = nullptr;
    // Outside GroupFade, so fading that group leaves this button as it is.
    host::Button* Button_LookBattle = nullptr;
    host::Text* Text_Name = nullptr;
    host::InputField* Input_ID = nullptr;
    // Parent of Text_Fight: switching this object off takes the number with it.
    host::Image* FightInfo = nullptr;
    host::Text* Text_Fight = nullptr;
    // Root of the s1_ widgets, so one switch shows or hides the picture and the description
    // together.
    host::Image* UI_Style_1 = nullptr;
    host::Image* s1_Image_DungeonPic = nullptr;
    host::Text* s1_Text_Desc = nullptr;
    // Root of the s2_ widgets in the same way; the two styles share the name, the power and the
    // buttons, which lie outside both roots.
    host::Image* UI_Style_2 = nullptr;
    host::Text* s2_Text_Level_Value = nullptr;
    host::Text* s2_Text_Exp_Value = nullptr;
    host::Text* s2_Text_Desc = nullptr;
    host::Image* recomgroup = nullptr;
    host::Image* tongguan = nullptr;
    host::Text* tongguan_alert = nullptr;
    // One alpha here fades everything below it, so those widgets need no fading of their own.
    host::CanvasGroup* GroupFade = nullptr;
    host::Image* ScrollRoot = nullptr;
    host::Image* NewHead = nullptr;
    host::Image* NewFlower = nullptr;
    host::Image* NewCircle = nullptr;
    host::Image* NewCircleOutline = nullptr;

    // A new widget needs both a field above and a row here; a field without a row stays null. The
    // path counts from the prefab's root and has to follow any move of the node. The field's name
    // need not match the node's: tongguan_alert is tied to a node called alert.
    static auto Widgets() {
        using V = MainDungeonPanelEnterView;
        // The array takes its length from the rows, so there is no count to keep up to date.
        return std::array{
            Widget<&V::Button_Mask>("UI_BG/Button_Mask"),
            Widget<&V::GroupFade>("UI_BG/GroupFade"),
            Widget<&V::Button_Close>("UI_BG/GroupFade/Button_Close"),
            Widget<&V::Button_Challenge>("UI_BG/GroupFade/Button_Challenge"),
            Widget<&V::Button_Team>("UI_BG/GroupFade/Button_Team"),
            Widget<&V::Button_LookBattle>("UI_BG/Button_LookBattle"),
            Widget<&V::Text_Name>("UI_BG/GroupFade/Text_Name"),
            Widget<&V::Input_ID>("UI_BG/Input_ID"),
            Widget<&V::FightInfo>("UI_BG/GroupFade/FightInfo"),
            Widget<&V::Text_Fight>("UI_BG/GroupFade/FightInfo/Text_Fight"),
            Widget<&V::UI_Style_1>("UI_BG/GroupFade/UI_Style_1"),
            Widget<&V::s1_Image_DungeonPic>("UI_BG/GroupFade/UI_Style_1/s1_Image_DungeonPic"),
            Widget<&V::s1_Text_Desc>("UI_BG/GroupFade/UI_Style_1/s1_Text_Desc"),
            Widget<&V::UI_Style_2>("UI_BG/GroupFade/UI_Style_2"),
            Widget<&V::s2_Text_Level_Value>("UI_BG/GroupFade/UI_Style_2/s2_Text_Level/s2_Text_Level_Value"),
            Widget<&V::s2_Text_Exp_Value>("UI_BG/GroupFade/UI_Style_2/s2_Text_Exp/s2_Text_Exp_Value"),
            Widget<&V::s2_Text_Desc>("UI_BG/GroupFade/UI_Style_2/s2_Text_Desc"),
            Widget<&V::recomgroup>("UI_BG/GroupFade/recomgroup"),
            Widget<&V::tongguan>("UI_BG/GroupFade/tongguan"),
            Widget<&V::tongguan_alert>("UI_BG/GroupFade/tongguan/alert"),
            Widget<&V::ScrollRoot>("UI_BG/ScrollRoot"),
            Widget<&V::NewHead>("UI_BG/NewHead"),
            Widget<&V::NewFlower>("UI_BG/NewFlower"),
            Widget<&V::NewCircle>("UI_BG/NewCircle"),
            Widget<&V::NewCircleOutline>("UI_BG/NewCircleOutline"),
        };
    }
};
