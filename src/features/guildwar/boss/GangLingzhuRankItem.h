#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "host/widgets/Graphic.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

// A row of the guild lord's fight rankings: a guild's rank, name and the share of its boss still
// standing, or a member's rank, name and damage in thousands.
class GangLingzhuRankItem : public DeclaredCell<GangLingzhuRankItem, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "GangLingzhuRankItem";
    static constexpr const char* kPath = "UI/GangLingzhu/GangLingzhuRankItem";

    host::Text* Text_rank = nullptr;
    host::Text* text_name = nullptr;
    host::Text* Text_jd = nullptr;

    static auto Widgets() {
        using T = GangLingzhuRankItem;
        return std::array{
            Widget<&T::Text_rank>("Text_rank"),
            Widget<&T::text_name>("Text_name"),
            Widget<&T::Text_jd>("Text_JD"),
        };
    }

    // The share of a guild's boss still standing, from its progress in hundredths of a percent.
    static std::string LeftText(std::int32_t progress);
    // A member's damage in thousands.
    static std::string DamageText(std::int64_t damage);
    // Rounded to two decimals, in the shortest form.
    static std::string Decimal(double value);
    // The guild member's name of the role (the last match), empty without one.
    static std::string MemberName(std::int64_t roleId);

protected:
    void Start() override { Bind(); }
    void OnRenderer() override;
};
