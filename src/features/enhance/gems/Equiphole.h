#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "core/records/GemVO.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

struct ItemVO;

// A slot cell of the gem panel (a toggle): the slot's name, the worn item's look or the empty
// slot's, one marker per socketed gem and the red point. Turning it on selects its slot.
class Equiphole : public DeclaredCell<Equiphole> {
public:
    host::Toggle* toggle = nullptr;
    host::Text* PartInfoTxt = nullptr;
    host::Image* QualityBg = nullptr;
    host::Image* Icon = nullptr;
    host::Image* Icon2 = nullptr;
    std::array<host::Image*, 3> GemIcons{};
    host::Image* RedPoint = nullptr;

    GemVO entry;
    int index = 0;
    std::function<void(const GemVO&, int)> onSelect;

    static auto Widgets() {
        using C = Equiphole;
        return std::array{
            Widget<&C::toggle>(""),
            Widget<&C::PartInfoTxt>("PartInfoTxt"),
            Widget<&C::QualityBg>("QualityBg"),
            Widget<&C::Icon>("QualityBg/Icon"),
            Widget<&C::Icon2>("QualityBg/Icon2"),
            Widget<&C::RedPoint>("Image"),
        };
    }

    // Remembers the entry and its index; the name and the gem markers.
    void update(const GemVO& gem, int at);
    // The worn item's frame and icon, or with none the empty slot's.
    void UpdateEquip(const ItemVO* item);
    void SetRedPoint(bool on);

protected:
    void OnBound() override;
};
