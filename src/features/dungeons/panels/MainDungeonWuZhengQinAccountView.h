/*
 * Ties the fields of the pass-layer result to object paths in its asset. They are null until
 * DeclareWidgets has run, so both the mediator's load callback and Start call it before touching
 * them.
 */
#pragma once

#include <array>

#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredView.h"

// The pass-layer result: the run's time and today's count (or, in the item form, a line and the
// item cells), and the experience and copper received. It slides, turns and swells in when it
// first shows.
class MainDungeonWuZhengQinAccountView : public DeclaredView<MainDungeonWuZhengQinAccountView> {
public:
    // Also the last part of the mediator's kPath and the name it registers the view under; the
    // three must change together.
    static constexpr const char* kAssetName = "MainDungeon_Panel_Win_WuZhengQin_Account_Prefab";

    // The line of the item form, shown by FillItems when it hides TimeCount.
    host::Text* Text_TianGangDiSha = nullptr;
    // Parent of the time, the label and the count, so hiding this one object hides all three.
    host::CanvasGroup* TimeCount = nullptr;
    host::Text* Text_Time = nullptr;
    host::Text* Text_CountToday = nullptr;
    host::Text* Text_Count = nullptr;
    // Each icon is the parent of the value text with its number, so an amount shows only while its
    // icon is active.
    host::Image* Image_AwardIcon_1 = nullptr;
    host::Image* Image_AwardIcon_2 = nullptr;
    host::Image* Image_AwardIcon_3 = nullptr;
    host::Text* Text_Value_1 = nullptr;
    host::Text* Text_Value_2 = nullptr;
    host::Text* Text_Value_3 = nullptr;
    // The parent that FillItems puts the item cells under.
    host::CanvasGroup* AwardItem = nullptr;
    // Bg_0 holds the texts, icons and cells above, so its slide and fade carry them along; the
    // other two groups move on their own.
    host::CanvasGroup* tran_BG_0 = nullptr;
    host::CanvasGroup* tran_BG_1 = nullptr;
    host::CanvasGroup* tran_BG_2 = nullptr;

    // The paths must match the object names in the asset, down to the space in "Text (1)".
    static auto Widgets() {
        using V = MainDungeonWuZhengQinAccountView;
        return std::array{
            Widget<&V::Text_TianGangDiSha>("Bg_0/Text_TianGangDiSha"),
            Widget<&V::TimeCount>("Bg_0/TimeCount"),
            Widget<&V::Text_Time>("Bg_0/TimeCount/Text_Time"),
            Widget<&V::Text_CountToday>("Bg_0/TimeCount/Text (1)"),
            Widget<&V::Text_Count>("Bg_0/TimeCount/Text_Count"),
            Widget<&V::Image_AwardIcon_1>("Bg_0/Receive/Image_AwardIcon_1"),
            Widget<&V::Image_AwardIcon_2>("Bg_0/Receive/Image_AwardIcon_2"),
            Widget<&V::Image_AwardIcon_3>("Bg_0/Receive/Image_AwardIcon_3"),
            Widget<&V::Text_Value_1>("Bg_0/Receive/Image_AwardIcon_1/Text_Value_1"),
            Widget<&V::Text_Value_2>("Bg_0/Receive/Image_AwardIcon_2/Text_Value_2"),
            Widget<&V::Text_Value_3>("Bg_0/Receive/Image_AwardIcon_3/Text_Value_3"),
            Widget<&V::AwardItem>("Bg_0/AwardItem"),
            Widget<&V::tran_BG_0>("Bg_0"),
            Widget<&V::tran_BG_1>("Bg_1"),
            Widget<&V::tran_BG_2>("Image_TongGuan"),
        };
    }

protected:
    void Start() override;
};
