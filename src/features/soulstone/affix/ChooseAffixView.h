/*
 * Ties the popup's widgets to the object paths in its layout. The pointers are null until
 * DeclareWidgets has run over the table in Widgets, and ChooseAffixMediator does that before it
 * binds listeners or fills in texts. The view holds no logic of its own.
 */
#pragma once

#include <array>

#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace host

// The choose-affix popup: three rank tabs, the suits of the rank, the affixes of the chosen suit,
// and the suit's seal item with how many the bag holds. The seal's item cell is a component the
// mediator puts on its object.
class ChooseAffixView : public DeclaredView<ChooseAffixView> {
public:
    // The asset name is what the view is registered under, while the path below is what the
    // mediator opens.
    static constexpr const char* kAssetName = "ChooseAffixView";
    static constexpr const char* PATH_SOULSTONE_CHOOSEAFFIX_VIEW = "UI/SoulStoneView/ChooseAffixView";

    host::Button* CloseBtn = nullptr;
    host::ToggleGroup* ToggleGroup = nullptr;
    host::Toggle* Toggle1 = nullptr;
    host::Toggle* Toggle2 = nullptr;
    host::Toggle* Toggle3 = nullptr;
    host::GameObject* TopTransformParent = nullptr;
    // Pattern for the suit buttons: the mediator hides it and puts the copies under
    // TopTransformParent.
    host::GameObject* SuitSquareBtn = nullptr;
    host::GameObject* BottomTransformParent = nullptr;
    // Pattern for the affix rows, copied under BottomTransformParent in the same way.
    host::GameObject* AffixBtn = nullptr;
    host::GameObject* SoulIndiaBtn = nullptr;
    host::Text* SoulIndiaName = nullptr;
    host::Text* Info = nullptr;
    host::Text* SoulIndiaNum = nullptr;
    // Shown only while no seal of the chosen suit is held.
    host::Button* GetSoulIndiaBtn = nullptr;
    host::Button* ConfirmBtn = nullptr;
    host::GameObject* TipRect = nullptr;

    // The order matters: the mediator takes index + 1 as the rank. It also skips null entries, so
    // a caller should expect them.
    std::array<host::Toggle*, 3> ToggleList() const { return {Toggle1, Toggle2, Toggle3}; }

    // The paths start at the popup's root object, so moving or renaming an object in the layout
    // means changing its entry here.
    static auto Widgets() {
        using V = ChooseAffixView;
        return std::array{
            Widget<&V::CloseBtn>("Bg/CommonTitle/BtnClose/Close"),
            Widget<&V::ToggleGroup>("Bg/ToggleGroup"),
            Widget<&V::Toggle1>("Bg/ToggleGroup/Toggle1"),
            Widget<&V::Toggle2>("Bg/ToggleGroup/Toggle2"),
            Widget<&V::Toggle3>("Bg/ToggleGroup/Toggle3"),
            ObjectAt<&V::TopTransformParent>("Bg/TopScrollView/Viewport/Content"),
            ObjectAt<&V::SuitSquareBtn>("Bg/SuitSquareBtn"),
            ObjectAt<&V::BottomTransformParent>("Bg/BottomScrollView/Viewport/Content"),
            ObjectAt<&V::AffixBtn>("Bg/AffixBtn"),
            ObjectAt<&V::SoulIndiaBtn>("Bg/ItemCellView"),
            Widget<&V::SoulIndiaName>("Bg/SoulIndiaName"),
            Widget<&V::Info>("Bg/Info"),
            Widget<&V::SoulIndiaNum>("Bg/SoulIndiaNum"),
            Widget<&V::GetSoulIndiaBtn>("Bg/GetSoulIndiaBtn"),
            Widget<&V::ConfirmBtn>("Bg/ConfirmBtn"),
            ObjectAt<&V::TipRect>("Bg/TipsRect"),
        };
    }

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }
};
