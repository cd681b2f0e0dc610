/*
 * Declares the finals participants window, its asset paths and the table that ties each text and
 * button to its object name; the list is made separately in BindList.
 */
#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/view/DeclaredView.h"

// The own guild's finals participants with the count against the maximum.
class GangWarsFinalJoinView : public DeclaredView<GangWarsFinalJoinView> {
public:
    static constexpr const char* kAssetName = "GangWarsFinalJoinView";
    static constexpr const char* kPath = "UI/GangWars_Final/GangWarsFinalJoinView";
    static constexpr const char* kCellPath = "UI/GangWars_Final/GangWarsFinalJoinInfo";

    host::Button* btn_close = nullptr;
    host::Text* txt_num = nullptr;
    host::Text* txt_title = nullptr;
    host::Text* txt_bhcy = nullptr;
    host::Text* txt_zy = nullptr;
    host::Text* txt_zdl = nullptr;
    // Null until BindList has run, and so also the mark that the list exists.
    DynamicInfinityListRenderer* infoList = nullptr;

    static auto Widgets() {
        using V = GangWarsFinalJoinView;
        return std::array{Widget<&V::btn_close>("btn_close"), Widget<&V::txt_num>("txt_num"),
                          Widget<&V::txt_title>("txt_title"), Widget<&V::txt_bhcy>("txt_bhcy"),
                          Widget<&V::txt_zy>("txt_zy"),       Widget<&V::txt_zdl>("txt_zdl")};
    }
    // Call before filling the list; a repeated call runs DeclareWidgets again but adds no second
    // list.
    void BindList();
};
