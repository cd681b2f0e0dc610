#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

struct NewSkillPo;

// One skill of the automatic release settings: icon, name and its tick. The three skills that
// automatic battle never casts show greyed with "DisableCheck" and take no press.
class AutoSkillReleaseUnitView : public DeclaredView<AutoSkillReleaseUnitView> {
public:
    static constexpr const char* kAssetName = "AutoReleaseSkillUnit";

    const NewSkillPo* skillPo = nullptr;
    bool selected = false;
    std::function<void(std::int32_t skillId)> onClick;

    host::Button* btnSelect = nullptr;
    host::Text* skillName = nullptr;
    host::Image* imgChecked = nullptr;
    host::Image* skillIcon = nullptr;
    host::Image* disableCheck = nullptr;

    static auto Widgets() {
        using V = AutoSkillReleaseUnitView;
        return std::array{
            Widget<&V::btnSelect>("BtnSelected"),     Widget<&V::skillName>("skillName"),
            Widget<&V::imgChecked>("Checkmark"),      Widget<&V::skillIcon>("SkillBg/skillIcon"),
            Widget<&V::disableCheck>("DisableCheck"),
        };
    }

    // The skills that can never be ticked.
    static bool IsFixed(std::int32_t skillId);

    void Build();
    void UpdateSkillUnitView(const NewSkillPo& row, bool value);
    void UpdateSkillUnitView(bool value);
    void BtnSelectedOnClick();

private:
    bool built_ = false;
};
