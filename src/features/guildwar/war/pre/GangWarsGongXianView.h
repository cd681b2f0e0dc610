/*
 * Declares the contribution window and the cell of its list. Each class pairs its members with
 * widget names in Widgets(), and the cell is filled from a record whenever the list renders it.
 * The list itself is not among the declared widgets; BindList creates it and ties it to the cell
 * by path and type name.
 */
#pragma once

#include <array>
#include <memory>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

// A participant of the own guild with honour and score contribution; every other row has a strip.
class GangWarsGongXianInfo : public DeclaredCell<GangWarsGongXianInfo, DynamicInfinityItem> {
public:
    // Used both for registering the component and for the list's shape, so the two cannot drift
    // apart.
    static constexpr const char* kType = "GangWarsGongXianInfo";

    // Follows the record's isShowBG flag.
    host::Image* img_bg = nullptr;
    host::Text* txt_name = nullptr;
    // Shows the career name derived from the record's clan.
    host::Text* txt_zw = nullptr;
    // Shows the record's power.
    host::Text* txt_fightNum = nullptr;
    host::Text* txt_ryz = nullptr;
    // Shows the record's contrib, not an overall score.
    host::Text* txt_jiFen = nullptr;

    static auto Widgets() {
        using C = GangWarsGongXianInfo;
        return std::array{Widget<&C::img_bg>("img_bg"),   Widget<&C::txt_name>("txt_name"),
                          Widget<&C::txt_zw>("txt_zw"),   Widget<&C::txt_fightNum>("txt_fightNum"),
                          Widget<&C::txt_ryz>("txt_ryz"), Widget<&C::txt_jiFen>("txt_jiFen")};
    }

protected:
    void Start() override { Bind(); }
    void OnRenderer() override;
};

// The own guild's contribution list of the preliminaries.
class GangWarsGongXianView : public DeclaredView<GangWarsGongXianView> {
public:
    static constexpr const char* kAssetName = "GangWars_cygx";
    static constexpr const char* kPath = "UI/GangWars/GangWars_cygx";
    static constexpr const char* kCellPath = "UI/GangWars/GangWarsGongXianInfo";

    host::Button* Btn_Close = nullptr;
    host::Text* txt_title = nullptr;
    // From here to txt_jfgx these are the headings, written once per load from localised text.
    host::Text* txt_bhcy = nullptr;
    host::Text* txt_zw = nullptr;
    host::Text* txt_zdl = nullptr;
    host::Text* txt_ryz = nullptr;
    host::Text* txt_jfgx = nullptr;
    // Null until BindList has run, which also uses it as the sign that the list exists.
    DynamicInfinityListRenderer* listScroll = nullptr;

    static auto Widgets() {
        using V = GangWarsGongXianView;
        return std::array{Widget<&V::Btn_Close>("Btn_Close"), Widget<&V::txt_title>("txt_title"),
                          Widget<&V::txt_bhcy>("txt_bhcy"),   Widget<&V::txt_zw>("txt_zw"),
                          Widget<&V::txt_zdl>("txt_zdl"),     Widget<&V::txt_ryz>("txt_ryz"),
                          Widget<&V::txt_jfgx>("txt_jfgx")};
    }
    void BindList();
};
