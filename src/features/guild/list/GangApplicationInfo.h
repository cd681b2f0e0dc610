/*
 * Declares the widgets of an applicant row and the hooks that fill it: Start and OnRenderer both
 * call Bind, so the members are bound whichever runs first, and OnBound then attaches the click.
 */
#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

// A row of the guild's applicants: name, level, career and power.
class GangApplicationInfo : public DeclaredCell<GangApplicationInfo, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "GangApplicationInfo";

    host::Button* btn_onClick = nullptr;
    // Follows the member's isSelected at each render, not the click itself.
    host::Image* img_selected = nullptr;
    host::Text* txt_name = nullptr;
    host::Text* txt_level = nullptr;
    // Holds the career text that KitLite::GetCareer gives for the member's clan.
    host::Text* txt_job = nullptr;
    host::Text* txt_fightNum = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&GangApplicationInfo::btn_onClick>("btn_onClick"),
            Widget<&GangApplicationInfo::img_selected>("img_selected"),
            Widget<&GangApplicationInfo::txt_name>("txt_name"),
            Widget<&GangApplicationInfo::txt_level>("txt_level"),
            Widget<&GangApplicationInfo::txt_job>("txt_job"),
            Widget<&GangApplicationInfo::txt_fightNum>("txt_fightNum"),
        };
    }

protected:
    void OnBound() override;
    void Start() override { Bind(); }
    void OnRenderer() override;
};
