#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

struct NewItemPo;

// A bag gem that fits the selected slot, with its total count in the bag.
struct GemBagRecord {
    std::int32_t itemId = 0;
    std::int32_t count = 0;
};

// A bag gem cell of the gem panel: the gem's frame, icon and name, its bag count (digit images up
// to 999, text beyond) and the attribute it gives in the selected slot; its button puts it in.
class GemSet : public DeclaredCell<GemSet> {
public:
    host::Image* GemQuality = nullptr;
    host::Image* GemIcon = nullptr;
    host::Text* GemLevel = nullptr;
    host::Text* GemInfo = nullptr;
    host::Button* Button = nullptr;
    host::Text* ButtonText = nullptr;
    std::array<host::Image*, 3> Digits{};
    host::Text* Count = nullptr;

    GemBagRecord record;
    std::function<void(std::int32_t)> onClick;

    static auto Widgets() {
        using C = GemSet;
        return std::array{
            Widget<&C::GemQuality>("GemQuality"), Widget<&C::GemIcon>("GemIcon"),
            Widget<&C::GemLevel>("GemLevel"),     Widget<&C::GemInfo>("GemInfo"),
            Widget<&C::Button>("Button"),         Widget<&C::ButtonText>("Button/Text"),
            Widget<&C::Count>("Count"),
        };
    }

    void UpdateGem(const NewItemPo& gem, const GemBagRecord& bag, int selectedIndex);

    // Draws a count on "Count1" (units), "Count2" (tens) and "Count3" (hundreds) with the digit
    // sprites of the icon atlas, from the smallest count given up to 999; any other count is plain
    // text. The count elements that are not used are hidden.
    static void DrawCount(std::array<host::Image*, 3>& digits, host::Text& text, std::int32_t count,
                          std::int32_t smallestDrawn);

protected:
    void OnBound() override;
};
