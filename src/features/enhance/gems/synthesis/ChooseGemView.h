/*
 * Declares the widgets of the gem chooser: two sorts of cell and the panel around them. Each class
 * ties its pointer fields to object paths in a Widgets() table, and the pointers are null until
 * the view or cell has been bound. A cell carries its own data and a callback, and hands its kind
 * or level to that callback when tapped.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

struct GemComposePo;

// A kind in the gem chooser: the first recipe of the kind, its marks, name, frame and icon.
class ChooseGemType : public DeclaredCell<ChooseGemType> {
public:
    host::Button* button = nullptr;
    host::Image* Checkmark = nullptr;
    host::Image* UnCheckmark = nullptr;
    host::Text* Label = nullptr;
    host::Image* quality = nullptr;
    host::Image* icon = nullptr;
    // Borrowed, not owned, so the recipe must outlive the cell: Kind() reads it again at every
    // tap.
    const GemComposePo* gemComposepo = nullptr;
    // May stay empty, as the tap handler tests it before the call.
    std::function<void(std::int32_t)> chooseGemType;

    static auto Widgets() {
        using C = ChooseGemType;
        return std::array{
            Widget<&C::button>(""),
            Widget<&C::Checkmark>("Checkmark"),
            Widget<&C::UnCheckmark>("UnCheckmark"),
            Widget<&C::Label>("Label"),
            Widget<&C::quality>("quality"),
            Widget<&C::icon>("icon"),
        };
    }

    std::int32_t Kind() const;
    void SetSelected(bool selected);

protected:
    void OnBound() override;
};

// A level in the gem chooser: its level, mark and label.
class ChooseGemLevel : public DeclaredCell<ChooseGemLevel> {
public:
    host::Button* button = nullptr;
    host::Image* Checkmark = nullptr;
    host::Text* Label = nullptr;
    // Passed to chooseGemLevel on a tap; it stays 0 until set from outside.
    std::int32_t GemLevel = 0;
    std::function<void(std::int32_t)> chooseGemLevel;

    static auto Widgets() {
        using C = ChooseGemLevel;
        return std::array{
            Widget<&C::button>(""),
            Widget<&C::Checkmark>("Checkmark"),
            Widget<&C::Label>("Label"),
        };
    }

    void SetSelected(bool selected);

protected:
    void OnBound() override;
};

// The gem chooser panel inside the quick synthesis tab: kinds on the left, levels on the right.
class ChooseGemView : public DeclaredView<ChooseGemView> {
public:
    static constexpr const char* kAssetName = "ChooseGem";

    host::Text* localizationTitle = nullptr;
    host::Button* CloseBtn = nullptr;
    host::Button* ConfirmBtn = nullptr;
    host::Text* ConfirmText = nullptr;
    host::Image* Group = nullptr;
    host::Image* LeftScrollViewParent = nullptr;
    host::Image* RightScrollViewParent = nullptr;
    // Both templates sit directly under Bg, outside the scroll contents, so emptying a list leaves
    // them alone.
    host::Image* ChooseGemTypeTemplate = nullptr;
    host::Image* ChooseGemLevelTemplate = nullptr;

    // The paths name objects inside the ChooseGem asset, so an object renamed or moved there needs
    // the same change here.
    static auto Widgets() {
        using V = ChooseGemView;
        return std::array{
            Widget<&V::localizationTitle>("Bg/Text"),
            Widget<&V::CloseBtn>("Bg/CommonTitle/BtnClose/Close"),
            Widget<&V::ConfirmBtn>("Bg/Button"),
            Widget<&V::ConfirmText>("Bg/Button/Text"),
            Widget<&V::Group>("Bg/Group"),
            Widget<&V::LeftScrollViewParent>("Bg/Group/Left/Scroll View/Viewport/Content"),
            Widget<&V::RightScrollViewParent>("Bg/Group/Right/Scroll View/Viewport/Content"),
            Widget<&V::ChooseGemTypeTemplate>("Bg/ChooseGemType"),
            Widget<&V::ChooseGemLevelTemplate>("Bg/ChooseGemLevel"),
        };
    }
};
