/*
 * Binds the scene objects of the result window to typed pointers, so that a mediator can fill them
 * once the view has loaded. Widgets pairs each plain widget with its object name, while BindBlocks
 * attaches the two guild blocks by path. Call BindBlocks before using the view, because the
 * pointers start out null.
 */
#pragma once

#include <array>

#include "features/guildwar/war/final/GangWarsFinalTimeInfo.h"
#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredView.h"

// The finals match's result: title, the own guild's placing, the experience, won or lost, and the
// blue and red sides.
class GangWarsFinalResultView : public DeclaredView<GangWarsFinalResultView> {
public:
    static constexpr const char* kAssetName = "GangWarsFinalResultView";
    static constexpr const char* kPath = "UI/GangWars_Final/GangWarsFinalResultView";

    host::Text* txt_title = nullptr;
    host::Text* txt_prompt = nullptr;
    host::Text* txt_exp = nullptr;
    host::Image* img_win = nullptr;
    host::Image* img_fail = nullptr;
    host::Text* txt_leftPrompt = nullptr;
    host::Text* txt_rightPrompt = nullptr;
    GangWarsFinalTimeInfo* leftInfo = nullptr;
    GangWarsFinalTimeInfo* rightInfo = nullptr;

    static auto Widgets() {
        using V = GangWarsFinalResultView;
        return std::array{Widget<&V::txt_title>("txt_title"),
                          Widget<&V::txt_prompt>("txt_prompt"),
                          Widget<&V::txt_exp>("txt_exp"),
                          Widget<&V::img_win>("img_win"),
                          Widget<&V::img_fail>("img_fail"),
                          Widget<&V::txt_leftPrompt>("txt_leftPrompt"),
                          Widget<&V::txt_rightPrompt>("txt_rightPrompt")};
    }
    // leftInfo and rightInfo are missing from the Widgets list because they are components placed
    // on children of the window here. A repeated call reuses the same components and looks up
    // their widgets again.
    void BindBlocks() {
        DeclareWidgets();
        leftInfo = &GangWarsFinalTimeInfo::At(GetGameObject(), "leftInfo");
        rightInfo = &GangWarsFinalTimeInfo::At(GetGameObject(), "rightInfo");
    }
};
