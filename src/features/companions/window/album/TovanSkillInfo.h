/*
 * Ties a skill cell's members to the named elements of its layout, so the album can write icon,
 * marks and texts straight through the pointers.
 */
#pragma once

#include <array>
#include <cstdint>

#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

// The album's skill cell: the skill's icon and its marks; the album fills it.
class TovanSkillInfo : public DeclaredCell<TovanSkillInfo> {
public:
    static constexpr const char* kType = "TovanSkillInfo";

    std::int32_t index = 0;
    std::int32_t id = 0;
    host::Text* skillName = nullptr;
    host::Text* skillDes = nullptr;
    host::Image* image = nullptr;
    host::GameObject* zhu = nullptr;
    host::GameObject* shou = nullptr;
    host::GameObject* selected = nullptr;
    host::GameObject* locked = nullptr;
    host::Button* btn_head = nullptr;
    host::GameObject* gb_jin = nullptr;
    // The cell's own rectangle, for the album to place it.
    host::RectTransform* rectTransform = nullptr;

    // Each name must match an element of the layout, so renaming one there means changing its
    // string here. ObjectAt fills the GameObject members and Widget the component ones.
    static auto Widgets() {
        using T = TovanSkillInfo;
        return std::array{
            Widget<&T::skillName>("skillName"), Widget<&T::skillDes>("skillDes"),
            Widget<&T::image>("image"),         ObjectAt<&T::zhu>("zhu"),
            ObjectAt<&T::shou>("shou"),         ObjectAt<&T::selected>("selected"),
            ObjectAt<&T::locked>("locked"),     Widget<&T::btn_head>("btn_head"),
            ObjectAt<&T::gb_jin>("gb_jin"),
        };
    }

protected:
    // Writes through skillName and skillDes unchecked, so both must be bound by the time it runs.
    void OnBound() override;
    void Awake() override { Bind(); }
};
