/*
 * Ties the controls of one UI page to typed pointers, so that other code can work with fields
 * instead of looking objects up by name. The fields start null, and Widgets() pairs them with
 * paths in the page's object tree, for the DeclaredView base to work from. SetSearchMore is the
 * one pointer left out of that table, so it stays null until other code sets it. The class holds
 * no page logic: FilterMediator keeps the view through a handle and drives it from outside.
 */
#pragma once

#include <array>
#include <string_view>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

namespace host {
// A forward declaration is enough because this header only uses pointers and references to it;
// code that reaches into a GameObject needs the full definition.
class GameObject;
}

// The market window's page of booths and the selected booth's goods: the filter, search, sort and
// notice controls with their two choice boxes, the two condition summaries, the booth list and the
// pager, the selected booth's name, chat and follow buttons and its goods list, and the two cell
// templates the lists are made of.
class FilterView : public DeclaredView<FilterView> {
public:
    static constexpr const char* kAssetName = "FilterView";
    // Ends in the same name as kAssetName, so a rename has to change both.
    static constexpr const char* kPath = "UI/Stall/FilterView";

    // These are plain pointers that the class never deletes, so they say nothing about whether
    // their targets are still alive.
    host::Button* FilterBtn = nullptr;
    host::Text* FilterBtnText = nullptr;
    // The parent object of TypeFilterText, which sits one level below it at "Text"; LevelFilterBox
    // and LevelFilterText are paired the same way.
    host::GameObject* TypeFilterBox = nullptr;
    host::Text* TypeFilterText = nullptr;
    host::GameObject* LevelFilterBox = nullptr;
    host::Text* LevelFilterText = nullptr;
    host::Button* SearchBtn = nullptr;
    host::Button* PriceSortBtn = nullptr;
    host::Button* PublicityFilterBtn = nullptr;
    host::Text* PublicityFilterText = nullptr;
    host::Button* SearchBoxBtn = nullptr;
    host::Text* SearchBoxText = nullptr;
    // Sits beneath SearchBoxBtn's own object, as SearchBoxText does, so the three belong to one
    // subtree.
    host::Button* SearchCloseBtn = nullptr;
    host::GameObject* BoothContent = nullptr;
    // Bound to the same path as BoothContent: one field gives the object, the other the
    // ToggleGroup component on it.
    host::ToggleGroup* BoothGroup = nullptr;
    host::Button* PageDownBtn = nullptr;
    host::Button* PageUpBtn = nullptr;
    host::Text* PageText = nullptr;
    host::Text* BoothName = nullptr;
    host::Button* PrivatechatBtn = nullptr;
    host::Text* PrivatechatText = nullptr;
    host::Button* ConcernsBtn = nullptr;
    host::Text* ConcernsText = nullptr;
    host::Button* CancelConcernsBtn = nullptr;
    host::Text* CancelConcernsText = nullptr;
    host::GameObject* Divider = nullptr;
    host::GameObject* PropContent = nullptr;
    // Lies at the top level of the page rather than under FilterResultView, so it is not part of
    // that subtree.
    host::GameObject* NoneProp = nullptr;
    host::GameObject* PublicityChooseBox = nullptr;
    host::Button* PublicityAll = nullptr;
    host::Button* Publicity = nullptr;
    host::Button* PublicityOver = nullptr;
    host::GameObject* PriceSortChooseBox = nullptr;
    host::Button* FromLowToHigh = nullptr;
    host::Button* FromHighToLow = nullptr;
    // Both templates lie outside BoothContent and PropContent, so walking the children of either
    // list does not meet them.
    host::GameObject* BoothPartsTemplate = nullptr;
    host::GameObject* BoothPropPartsTemplate = nullptr;
    // The filter conditions panel, once the browser has loaded it.
    host::GameObject* SetSearchMore = nullptr;

    // The return type is deduced from the body, and FilterView is still incomplete when its base
    // is instantiated, so the base can call this only from inside its member function bodies, not
    // in its own declarations.
    static auto Widgets() {
        using V = FilterView;
        // The array's type and length are deduced, so a new row needs no count changed, but every
        // row must have the same type. The compiler checks the member named in a row, not its
        // path: a field and its string must be kept in step by hand.
        return std::array{
            Widget<&V::FilterBtn>("FilterBtn"),
            Widget<&V::FilterBtnText>("FilterBtn/Text"),
            ObjectAt<&V::TypeFilterBox>("FilterText/TypeFilterText"),
            Widget<&V::TypeFilterText>("FilterText/TypeFilterText/Text"),
            ObjectAt<&V::LevelFilterBox>("FilterText/LevelFilterText"),
            Widget<&V::LevelFilterText>("FilterText/LevelFilterText/Text"),
            Widget<&V::SearchBtn>("SearchBtn"),
            Widget<&V::PriceSortBtn>("PriceSortBtn"),
            Widget<&V::PublicityFilterBtn>("PublicityFilterBtn"),
            Widget<&V::PublicityFilterText>("PublicityFilterBtn/Text"),
            Widget<&V::SearchBoxBtn>("Search"),
            Widget<&V::SearchBoxText>("Search/Text"),
            Widget<&V::SearchCloseBtn>("Search/Button"),
            ObjectAt<&V::BoothContent>("BoothView/Viewport/Content"),
            Widget<&V::BoothGroup>("BoothView/Viewport/Content"),
            Widget<&V::PageDownBtn>("FlipComponent/PageDown"),
            Widget<&V::PageUpBtn>("FlipComponent/PageUp"),
            Widget<&V::PageText>("FlipComponent/PageInput/Text"),
            Widget<&V::BoothName>("FilterResultView/BoothName"),
            Widget<&V::PrivatechatBtn>("FilterResultView/PrivatechatBtn"),
            Widget<&V::PrivatechatText>("FilterResultView/PrivatechatBtn/Text"),
            Widget<&V::ConcernsBtn>("FilterResultView/ConcernsBtn"),
            Widget<&V::ConcernsText>("FilterResultView/ConcernsBtn/Text"),
            Widget<&V::CancelConcernsBtn>("FilterResultView/CancelConcernsBtn"),
            Widget<&V::CancelConcernsText>("FilterResultView/CancelConcernsBtn/Text"),
            ObjectAt<&V::Divider>("FilterResultView/Image"),
            ObjectAt<&V::PropContent>("FilterResultView/PorpResultView/Viewport/Content"),
            ObjectAt<&V::NoneProp>("NoneProp"),
            ObjectAt<&V::PublicityChooseBox>("PublicityChooseBox"),
            Widget<&V::PublicityAll>("PublicityChooseBox/All"),
            Widget<&V::Publicity>("PublicityChooseBox/Publicity"),
            Widget<&V::PublicityOver>("PublicityChooseBox/PublicityOver"),
            ObjectAt<&V::PriceSortChooseBox>("PriceSortChooseBox"),
            Widget<&V::FromLowToHigh>("PriceSortChooseBox/FromLowToHigh"),
            Widget<&V::FromHighToLow>("PriceSortChooseBox/FromHighToLow"),
            ObjectAt<&V::BoothPartsTemplate>("BoothParts"),
            ObjectAt<&V::BoothPropPartsTemplate>("BoothPropParts"),
        };
    }

    // Static, with the root passed in, so the lookup starts from the given object and needs no
    // FilterView instance.
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }
};
