/*
 * Declares the reset confirmation, which is opened through Show with a genre and keeps that genre
 * and the price item between the drawing and the clicks.
 */
#pragma once

#include <array>
#include <cstdint>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The genre page's confirmation of a genre reset: the first reset of a genre is free, every later
// one costs the item of system parameter 18 ("itemId|count").
class WhatNeedGetView : public DeclaredView<WhatNeedGetView> {
public:
    // Shown in place of itemGroup while the genre's free reset is unused; UpdateView keeps just
    // one of the two active.
    host::Text* freeText = nullptr;
    host::Image* itemGroup = nullptr;
    host::Text* itemText = nullptr;
    // Doubles as a button: a click on it asks for the ways to get the item.
    host::Image* itemQuality = nullptr;
    host::Image* itemIcon = nullptr;
    host::Image* itemAdd = nullptr;
    host::Button* btnOk = nullptr;
    host::Button* btnCancel = nullptr;
    host::Button* btnClose = nullptr;

    static auto Widgets() {
        using V = WhatNeedGetView;
        return std::array{
            Widget<&V::freeText>("FreeText"),
            Widget<&V::itemGroup>("ItemGroup"),
            Widget<&V::itemText>("ItemGroup/Text"),
            Widget<&V::itemQuality>("ItemGroup/Quality"),
            Widget<&V::itemIcon>("ItemGroup/Quality/Icon"),
            Widget<&V::itemAdd>("ItemGroup/Quality/Add"),
            Widget<&V::btnOk>("BtnOk"),
            Widget<&V::btnCancel>("BtnCancel"),
            Widget<&V::btnClose>("CommonTitle/BtnClose/Close"),
        };
    }

    std::int32_t genreId = 0;
    // The price item as of the last UpdateView, 0 when the parameter gives none.
    std::int32_t getItemId = 0;

    using DeclaredView::Show;
    // Declaring this overload alone would hide the base class's Show, which the using line keeps
    // callable.
    void Show(std::int32_t genre);
    void Hide();
    void UpdateView();
    void BtnOkOnClick();
    void BtnAddResPointOnClick();

protected:
    void Awake() override;
};
