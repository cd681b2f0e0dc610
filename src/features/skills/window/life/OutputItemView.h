#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "features/skills/LifeSkillsPo.h"
#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredView.h"

// One product in the making panel's grid: its icon in its quality frame, the life-skill level it
// needs and a lock while the skill is below it. A tap opens the product's item tip; a making that
// gave this product plays the making effect on the cell.
class OutputItemView : public DeclaredView<OutputItemView> {
public:
    static constexpr const char* kTemplate = "UI/SkillUI/New/OutputItem";
    static constexpr const char* kEffect = "JN_zhizuo";

    host::Image* frame = nullptr;
    host::Image* icon = nullptr;
    host::Image* lockImg = nullptr;
    host::Text* lvText = nullptr;

    static auto Widgets() {
        using V = OutputItemView;
        return std::array{
            Widget<&V::frame>(""),
            Widget<&V::icon>("Icon"),
            Widget<&V::lockImg>("Lock"),
            Widget<&V::lvText>("Lv"),
        };
    }

    std::int32_t tab = 0;
    std::optional<LifeSkillsPo> lifeSkillsPo;

    void UpdateView(std::int32_t kind, const LifeSkillsPo& row);
    void OnLifeSkillOutputCallback(std::int32_t outputItemId);
    void BtnOnClick();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int outputToken_ = 0;
};
