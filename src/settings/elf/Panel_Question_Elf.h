#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "settings/elf/ElfPo.h"
#include "settings/elf/ElfSubTitlePo.h"
#include "ui/view/DeclaredView.h"
#include "ui/view/OnceGuard.h"

// One topic toggle of the hot-topic tab: its row, caption and corner badge.
struct Toggle_Left_Elf {
    ElfPo mPo;
    bool hasPo = false;
    host::Toggle* toggle = nullptr;
    host::Text* Text_des = nullptr;
    host::Image* Image_CornerMark = nullptr;
};

// The assistant's hot-topic tab: the topic toggles of one group on the left and, on the right,
// one caption and one container of question buttons per question group of the chosen topic.
class Panel_Question_Elf : public DeclaredView<Panel_Question_Elf> {
public:
    static constexpr std::size_t kTopics = 6;
    static constexpr std::size_t kGroups = 3;

    host::ToggleGroup* ToggleGroup_Left = nullptr;
    host::Button* Template_Toggle_Right = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&Panel_Question_Elf::ToggleGroup_Left>("ToggleGroup_Left"),
            Widget<&Panel_Question_Elf::Template_Toggle_Right>("Template_Toggle_Right"),
        };
    }

    std::array<Toggle_Left_Elf, kTopics> List_Toggle_Left{};
    std::array<host::CanvasGroup*, kGroups> List_Grid{};
    std::array<host::Text*, kGroups> List_SubTitle{};

    // The topic toggles ("ToggleGroup_Left/Toggle_LeftN" with "Text" and "Image_CornerMark"), the
    // captions ("SubTitleN") and the containers ("GridN"), found or built once.
    void BindLists() {
        DeclareWidgets();
        if (!bound_.First()) return;
        for (std::size_t i = 0; i < kTopics; ++i) {
            const std::string path = "ToggleGroup_Left/Toggle_Left" + std::to_string(i);
            Toggle_Left_Elf& cell = List_Toggle_Left[i];
            cell.toggle = &DeclareWidget<host::Toggle>(path);
            cell.Text_des = &DeclareWidget<host::Text>(path + "/Text");
            cell.Image_CornerMark = &DeclareWidget<host::Image>(path + "/Image_CornerMark");
            cell.toggle->group = ToggleGroup_Left;
            ToggleGroup_Left->Register(*cell.toggle);
        }
        for (std::size_t i = 0; i < kGroups; ++i) {
            List_SubTitle[i] = &DeclareWidget<host::Text>("SubTitle" + std::to_string(i));
            List_Grid[i] = &DeclareWidget<host::CanvasGroup>("Grid" + std::to_string(i));
        }
    }

private:
    OnceGuard bound_;
};
