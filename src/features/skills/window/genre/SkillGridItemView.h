#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/records/SchoolSkillPo.h"
#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredView.h"

// One row of the genre page's middle list: the genre skills of one required level.
class SkillGridItemView : public DeclaredView<SkillGridItemView> {
public:
    static constexpr const char* kLockedTemplate = "UI/SkillUI/New/LockLvSkillsGridItem";
    static constexpr const char* kUnlockedTemplate = "UI/SkillUI/New/UnlockLvSkillsGridItem";

    host::Text* lv = nullptr;
    host::Image* gridLayoutGroup = nullptr;

    static auto Widgets() {
        using V = SkillGridItemView;
        return std::array{
            Widget<&V::lv>("Lv"),
            Widget<&V::gridLayoutGroup>("GridLayoutGroup"),
        };
    }

    std::int32_t genreId = 0;
    std::int32_t needLv = 0;
    std::vector<SchoolSkillPo> rows;

    // The level text and, while the row holds no cells yet, one cell per skill of the group.
    void UpdateView(const std::vector<SchoolSkillPo>& group);
};
