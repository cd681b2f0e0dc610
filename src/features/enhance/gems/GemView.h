#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class Equiphole;

// One of the three holes in the middle: the background and the lock (buttons), the lock's level
// text, the empty marker, the gem's frame, icon and level, the quick level-up button, the red point
// and the two effect holders.
struct GemHoleParts {
    host::Button* bg = nullptr;
    host::Button* lock = nullptr;
    host::Text* lockText = nullptr;
    host::Image* add = nullptr;
    host::Image* quality = nullptr;
    host::Image* icon = nullptr;
    host::Text* level = nullptr;
    host::Button* upLevel = nullptr;
    host::Image* red = nullptr;
    host::Image* setEffect = nullptr;
    host::Image* openEffect = nullptr;
};

// The gem panel, tab 4 of the role window: the two tabs, the eight slot cells, the selected
// slot's three holes and attribute line, the bag gems that fit the slot with the synthesis and buy
// buttons, and the tips overlay.
class GemView : public DeclaredView<GemView> {
public:
    static constexpr const char* kAssetName = "GemPanel";
    static constexpr std::size_t kSlots = 8;
    static constexpr std::size_t kHoles = 3;
    // The holes' objects under "MidView/bg", hole 1 to 3.
    static constexpr std::array<const char*, kHoles> kHoleNames{"Up", "left", "right"};

    host::Text* TitleTxt = nullptr;
    host::ToggleGroup* TabMenu = nullptr;
    host::Toggle* TabEquip = nullptr;
    host::Toggle* TabPet = nullptr;
    host::Text* TabEquipLabel = nullptr;
    host::Text* TabPetLabel = nullptr;
    host::Image* Red = nullptr;
    host::ToggleGroup* SlotContent = nullptr;
    host::Text* AttrTitle = nullptr;
    host::Text* Attr = nullptr;
    host::Button* InfoButton = nullptr;
    host::Text* RightTitle = nullptr;
    host::Image* GemContent = nullptr;
    host::Button* Synthesis = nullptr;
    host::Text* SynthesisText = nullptr;
    host::Button* Buy = nullptr;
    host::Text* BuyText = nullptr;
    host::Button* GemTips = nullptr;
    host::Image* GemSetTemplate = nullptr;

    std::array<Equiphole*, kSlots> slots{};
    std::array<GemHoleParts, kHoles> holes{};

    static auto Widgets() {
        using V = GemView;
        return std::array{
            Widget<&V::TitleTxt>("TitleTxt"),
            Widget<&V::TabMenu>("TabMenu"),
            Widget<&V::TabEquip>("TabMenu/Equip"),
            Widget<&V::TabPet>("TabMenu/Pet"),
            Widget<&V::TabEquipLabel>("TabMenu/Equip/Label"),
            Widget<&V::TabPetLabel>("TabMenu/Pet/Label"),
            Widget<&V::Red>("Red"),
            Widget<&V::SlotContent>("Scroll View/Viewport/Content"),
            Widget<&V::AttrTitle>("MidView/title/Text"),
            Widget<&V::Attr>("MidView/attr"),
            Widget<&V::InfoButton>("MidView/Button"),
            Widget<&V::RightTitle>("RightView/title/Text"),
            Widget<&V::GemContent>("RightView/Scroll View/Viewport/Content"),
            Widget<&V::Synthesis>("RightView/Synthesis"),
            Widget<&V::SynthesisText>("RightView/Synthesis/Text"),
            Widget<&V::Buy>("RightView/Buy"),
            Widget<&V::BuyText>("RightView/Buy/Text"),
            Widget<&V::GemTips>("GemTips"),
            Widget<&V::GemSetTemplate>("GemSet"),
        };
    }

    // The slot cells (child i of the slot list is slot i + 1, in one toggle group) and the holes'
    // parts, after the declared widgets; the template hidden. Once.
    void BindParts();

private:
    bool partsBound_ = false;
};
