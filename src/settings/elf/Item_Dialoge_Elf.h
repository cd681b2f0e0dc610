#pragma once

#include <array>
#include <string>

#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredView.h"

// One line of the assistant's conversation: the speaker's head and name, and the text in a bubble
// that is as wide as the text (the assistant's always the full width).
class Item_Dialoge_Elf : public DeclaredView<Item_Dialoge_Elf> {
public:
    static constexpr const char* kElfAtlas = "SpriteSheet/ElfUI";
    static constexpr const char* kPlayerAtlas = "SpriteSheet/main_ui";
    static constexpr float kTextWidth = 573;
    static constexpr float kBubbleWidth = 621;

    host::Image* Image_Head = nullptr;
    host::Image* BG = nullptr;
    host::Text* Text_Des = nullptr;
    host::Text* Text_Name = nullptr;
    float index = -14;

    // The bubble comes after the name, so that a tap on the text reaches its links.
    static auto Widgets() {
        return std::array{
            Widget<&Item_Dialoge_Elf::Image_Head>("Image_Head"),
            Widget<&Item_Dialoge_Elf::Text_Name>("Text_Name"),
            Widget<&Item_Dialoge_Elf::BG>("BG"),
            Widget<&Item_Dialoge_Elf::Text_Des>("BG/Text_Des"),
        };
    }

    // Fills the line and gives its height.
    float UpdateUI(const std::string& name, const std::string& icon, const std::string& text);
};
