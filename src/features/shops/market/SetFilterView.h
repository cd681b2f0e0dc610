/*
 * Declares the filter panel's widgets as a table of rows, each pairing a path with the code that
 * stores the widget found there. ToggleRows makes the rows that repeat for each condition, and
 * Widgets joins them with the titles and the value list into one array. The class holds pointers
 * only; what the widgets show and do is set by SetFilterMediator, which calls DeclareWidgets
 * before it uses them.
 */
#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The market's filter panel: six condition toggles in the first column, each showing the name of
// its value and an arrow; the value list of the open condition slides out in the second column.
class SetFilterView : public DeclaredView<SetFilterView> {
public:
    static constexpr const char* kAssetName = "SetFilterView";
    static constexpr const char* kPath = "UI/Stall/SetFilterView";
    // SetFilterMediator indexes the arrays below with its own kConditions, so the two constants
    // must stay equal.
    static constexpr std::size_t kConditions = 6;

    host::Text* TitleOne = nullptr;
    host::Text* TitleTwo = nullptr;
    host::Text* TitleThree = nullptr;
    // Conditions 1 to 6 in order: type, sub-type, career, quality, level band, notice.
    std::array<host::Toggle*, kConditions> toggles{};
    // Same index as toggles: the name of condition 4 is at index 3.
    std::array<host::Text*, kConditions> toggleNames{};
    std::array<host::Image*, kConditions> toggleArrows{};
    host::Button* ResetBtn = nullptr;
    host::Button* Complete = nullptr;
    // The second column that slides out. The mediator moves it from its starting position and
    // hides it once a value is chosen.
    host::Image* TwoTab = nullptr;
    host::Text* TwoTabText = nullptr;
    // Parent of the listed values. The mediator destroys all its children before each new list, so
    // nothing permanent may be placed under it.
    host::Image* TwoTabContent = nullptr;
    // Template of one listed value. It sits outside the content, so clearing a list does not
    // destroy it.
    host::Button* TwoTabParts = nullptr;

    // The toggle of each condition and, below it, its back, value name and arrow, in that order.
    template <std::size_t I>
    static constexpr auto ToggleRows(std::string_view path, std::string_view background,
                                     std::string_view name, std::string_view arrow) {
        // The index is a template argument, so the functions in the rows can use it without
        // capturing anything. The background row only declares its image and keeps no pointer,
        // since no member needs it.
        return std::array{
            WidgetRow<SetFilterView>{path, WidgetKind<host::Toggle>(),
                                     [](SetFilterView& v, std::string_view at) {
                                         v.toggles[I] = &v.DeclareWidget<host::Toggle>(at);
                                     }},
            WidgetRow<SetFilterView>{
                background, WidgetKind<host::Image>(),
                [](SetFilterView& v, std::string_view at) { v.DeclareWidget<host::Image>(at); }},
            WidgetRow<SetFilterView>{name, WidgetKind<host::Text>(),
                                     [](SetFilterView& v, std::string_view at) {
                                         v.toggleNames[I] = &v.DeclareWidget<host::Text>(at);
                                     }},
            WidgetRow<SetFilterView>{arrow, WidgetKind<host::Image>(),
                                     [](SetFilterView& v, std::string_view at) {
                                         v.toggleArrows[I] = &v.DeclareWidget<host::Image>(at);
                                     }},
        };
    }

    static auto Widgets() {
        using V = SetFilterView;
        // The first column's headings, which the mediator fills with localized text on opening.
        const auto titles = std::array{
            Widget<&V::TitleOne>("OneTab/TitleOne/Text"),
            Widget<&V::TitleTwo>("OneTab/TitleTwo/Text"),
            Widget<&V::TitleThree>("OneTab/TitleThree/Text"),
        };
        // The template index is the condition number less one, so ToggleRows<0> fills the slots of
        // condition 1. Swapping two indices would make a toggle open another condition's list.
        const auto t1 = ToggleRows<0>("OneTab/WeaponType", "OneTab/WeaponType/Background",
                                      "OneTab/WeaponType/Label", "OneTab/WeaponType/Arrow");
        const auto t2 = ToggleRows<1>("OneTab/ConcreteWeapon", "OneTab/ConcreteWeapon/Background",
                                      "OneTab/ConcreteWeapon/Label", "OneTab/ConcreteWeapon/Arrow");
        const auto t3 =
            ToggleRows<2>("OneTab/Clan", "OneTab/Clan/Background", "OneTab/Clan/Label", "OneTab/Clan/Arrow");
        const auto t4 = ToggleRows<3>("OneTab/Quality", "OneTab/Quality/Background", "OneTab/Quality/Label",
                                      "OneTab/Quality/Arrow");
        const auto t5 = ToggleRows<4>("OneTab/Level", "OneTab/Level/Background", "OneTab/Level/Label",
                                      "OneTab/Level/Arrow");
        const auto t6 = ToggleRows<5>("OneTab/Publicity", "OneTab/Publicity/Background",
                                      "OneTab/Publicity/Label", "OneTab/Publicity/Arrow");
        const auto rest = std::array{
            Widget<&V::ResetBtn>("OneTab/ResetBtn"),
            Widget<&V::Complete>("OneTab/Complete"),
            Widget<&V::TwoTab>("TwoTab"),
            Widget<&V::TwoTabText>("TwoTab/Text"),
            Widget<&V::TwoTabContent>("TwoTab/Scroll View/Viewport/Content"),
            Widget<&V::TwoTabParts>("TwoTabParts"),
            WidgetRow<V>{"TwoTabParts/Text", WidgetKind<host::Text>(),
                         [](V& v, std::string_view at) { v.DeclareWidget<host::Text>(at); }},
        };
        // Three titles, six groups of four and seven other rows make 34. The size has to match
        // what the loops below write: too small overruns the array, too large leaves blank rows at
        // the end.
        std::array<WidgetRow<V>, titles.size() + 6 * 4 + rest.size()> rows{};
        std::size_t n = 0;
        for (const auto& row : titles) rows[n++] = row;
        // Every group has the same array type whatever its index, which is what lets one list of
        // pointers hold all six.
        for (const auto* group : {&t1, &t2, &t3, &t4, &t5, &t6})
            for (const auto& row : *group) rows[n++] = row;
        for (const auto& row : rest) rows[n++] = row;
        return rows;
    }
};
