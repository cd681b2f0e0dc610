#pragma once

#include <array>

#include "host/widgets/Canvas.h"
#include "host/widgets/Selectable.h"
#include "settings/elf/Item_Dialoge_Elf.h"
#include "ui/view/DeclaredView.h"

// The assistant's answer tab: the conversation's lines, the player's and the assistant's from
// their two templates, in a scroll view.
class Panel_Answer_Elf : public DeclaredView<Panel_Answer_Elf> {
public:
    host::CanvasGroup* Template_P1 = nullptr;
    host::CanvasGroup* Template_P2 = nullptr;
    host::CanvasGroup* Grid = nullptr;
    host::ScrollRect* mScrollRect = nullptr;
    int index = -300;
    // Where the conversation rests, 1 the top and 0 the bottom, as last placed.
    float verticalPosition = 1;

    static auto Widgets() {
        return std::array{
            Widget<&Panel_Answer_Elf::Template_P1>("Scroll/Grid/Template_P1"),
            Widget<&Panel_Answer_Elf::Template_P2>("Scroll/Grid/Template_P2"),
            Widget<&Panel_Answer_Elf::Grid>("Scroll/Grid"),
            Widget<&Panel_Answer_Elf::mScrollRect>("Scroll"),
        };
    }
};
