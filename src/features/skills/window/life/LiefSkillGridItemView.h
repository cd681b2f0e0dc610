#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "features/skills/LifeSkillsPo.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class LifeSkillsView;

// One life skill in the life-skill page's list: its icon, name and level. Selecting it opens the
// page's panel for the kind in the mode the page is in.
class LiefSkillGridItemView : public DeclaredView<LiefSkillGridItemView> {
public:
    static constexpr const char* kTemplate = "UI/SkillUI/New/LifeSkillItem";

    host::Toggle* toggle = nullptr;
    host::Image* icon = nullptr;
    host::Text* txtName = nullptr;
    host::Text* txtLv = nullptr;

    static auto Widgets() {
        using V = LiefSkillGridItemView;
        return std::array{
            Widget<&V::toggle>(""),
            Widget<&V::icon>("Icon"),
            Widget<&V::txtName>("Name"),
            Widget<&V::txtLv>("Lv"),
        };
    }

    std::int32_t tab = 0;
    // The page's list of the kind's rows.
    std::shared_ptr<std::vector<LifeSkillsPo>> outputItems;

    void UpdateView(LifeSkillsView& page, std::int32_t kind, std::shared_ptr<std::vector<LifeSkillsPo>> rows,
                    host::ToggleGroup& group);
    void UpdateLifeSkillLv();
    void OnValueChanged(bool selected);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    host::Handle<LifeSkillsView> page_;
    bool listening_ = false;
    int updateToken_ = 0;
};
