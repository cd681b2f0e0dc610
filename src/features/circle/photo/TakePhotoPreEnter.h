/*
 * Binds the three buttons of the pre-enter choice by their paths under the cell's own object; it
 * holds no handlers, so whoever obtains the part through the panel has to attach the clicks after
 * binding.
 */
#pragma once

#include <array>
#include <string_view>

#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
}

// The choice after a zoom-in: take photos, try on appearances, or leave.
class TakePhotoPreEnter : public DeclaredCell<TakePhotoPreEnter> {
public:
    static constexpr const char* kType = "TakePhotoPreEnter";
    host::Button* m_BtnPhoto = nullptr;
    host::Button* m_BtnWg = nullptr;
    host::Button* m_BtnClose = nullptr;

    static auto Widgets() {
        using V = TakePhotoPreEnter;
        return std::array{
            Widget<&V::m_BtnPhoto>("BtnPhoto"),
            Widget<&V::m_BtnWg>("BtnWg"),
            Widget<&V::m_BtnClose>("BtnClose"),
        };
    }
};
