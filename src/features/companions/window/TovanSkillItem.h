/*
 * Declares the skill cell: its widget pointers are filled by name through Widgets, and the state
 * below them is written by the update methods and read by the tap handler and the later mark
 * changes.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

struct HeroSkillPo;
namespace host {
class GameObject;
}  // namespace host

// A companion skill cell: the skill's icon with its marks, in one of eight display kinds chosen by
// the screen that places it.
class TovanSkillItem : public DeclaredCell<TovanSkillItem> {
public:
    static constexpr const char* kType = "TovanSkillItem";

    host::Button* chooseSkill = nullptr;
    host::Image* SkillIcon = nullptr;
    host::GameObject* xueIcon = nullptr;
    host::GameObject* zhuIcon = nullptr;
    host::GameObject* Selected = nullptr;
    host::GameObject* Mask = nullptr;
    host::GameObject* Lock = nullptr;
    host::Text* LvText = nullptr;

    // Called with the tapped cell, and only while skillPo is set.
    std::function<void(TovanSkillItem&)> OnClickAction;
    std::int32_t skillIndex = 0;
    // The id UpdateSelect compares with; display kind 8 sets it to 0.
    std::int32_t skillId = 0;
    const HeroSkillPo* skillPo = nullptr;
    // Cleared by both UpdateSkill overloads and flipped by UpdateCantUse.
    bool isLock = false;

    // Pairs each pointer with the name of its part in the layout, so renaming a part there means
    // changing the text here.
    static auto Widgets() {
        using T = TovanSkillItem;
        return std::array{
            Widget<&T::chooseSkill>("chooseSkill"),
            Widget<&T::SkillIcon>("SkillIcon"),
            ObjectAt<&T::xueIcon>("xueIcon"),
            ObjectAt<&T::zhuIcon>("zhuIcon"),
            ObjectAt<&T::Selected>("Selected"),
            ObjectAt<&T::Mask>("Mask"),
            ObjectAt<&T::Lock>("Lock"),
            Widget<&T::LvText>("LvText"),
        };
    }

    void UpdateSkill(std::int32_t id, int type);
    void UpdateSkill(std::int32_t index, const HeroSkillPo& spo);
    void UpdateSelect(std::int32_t id);
    void UpdateCantUse();
    void Empty();

protected:
    void OnBound() override;
    void Awake() override { Bind(); }
};
