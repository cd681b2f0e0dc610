#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "ui/view/DeclaredCell.h"

struct XingGeBuffVO;
namespace host {
class Button;
class Image;
class Text;
}  // namespace host

// One row of the buff screen: a buff's icon, name, unlock condition and effect, with the use
// button while it is unlocked and the take-off button while it is equipped.
class XingGeBuffItemView : public DeclaredCell<XingGeBuffItemView> {
public:
    static constexpr const char* kType = "XingGeBuffItemView";

    host::Image* BuffIcon = nullptr;
    host::Text* BuffName = nullptr;
    host::Text* Condition = nullptr;
    host::Text* Description = nullptr;
    host::Button* UseBtn = nullptr;
    host::Button* UnEquipBtn = nullptr;
    std::int32_t buffid = 0;

    // What the two buttons do with the row's buff; set before the row is bound.
    std::function<void(std::int32_t buffId)> onUse;
    std::function<void(std::int32_t buffId)> onUnEquip;

    static auto Widgets() {
        using C = XingGeBuffItemView;
        return std::array{
            Widget<&C::BuffIcon>("BuffIcon"),   Widget<&C::BuffName>("BuffName"),
            Widget<&C::Condition>("Condition"), Widget<&C::Description>("Description"),
            Widget<&C::UseBtn>("UseBtn"),       Widget<&C::UnEquipBtn>("UnEquipBtn"),
        };
    }

    void UpdateItem(const XingGeBuffVO& buff);

protected:
    // Wires the two buttons, once.
    void OnBound() override;
    void Start() override { Bind(); }
};
