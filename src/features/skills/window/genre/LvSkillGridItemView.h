#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/records/SchoolSkillPo.h"
#include "host/scene/Task.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/PointerEvents.h"
#include "ui/view/DeclaredView.h"

namespace host {
class RectTransform;
}

// One genre skill of the genre page's middle list: icon, name, level and cap, the active-skill
// mark and the red tip. A press selects it and opens the skill tip; it plays an effect when its
// skill is raised or broken through. It also holds the activation rule and the screen hit test
// the skill tip shares.
class LvSkillGridItemView : public DeclaredView<LvSkillGridItemView>,
                            public host::IPointerDownHandler,
                            public host::IPointerUpHandler,
                            public host::ISelectHandler,
                            public host::IDeselectHandler {
public:
    static constexpr const char* kTemplate = "UI/SkillUI/New/LvSkillGridItem";

    host::Image* skillIcon = nullptr;
    host::Text* skillName = nullptr;
    host::Text* resPoint = nullptr;
    host::Text* resPoint1 = nullptr;
    host::Image* selectedBg = nullptr;
    host::Image* activeSkillBg = nullptr;
    host::Image* redTip = nullptr;

    static auto Widgets() {
        using V = LvSkillGridItemView;
        return std::array{
            Widget<&V::skillIcon>("SkillIcon"),
            Widget<&V::skillName>("SkillName"),
            Widget<&V::resPoint>("BlackBg/Horizational/ResPoint"),
            Widget<&V::resPoint1>("BlackBg/Horizational/ResPoint1"),
            Widget<&V::selectedBg>("SelectedBg"),
            Widget<&V::activeSkillBg>("ActiveSkillBg"),
            Widget<&V::redTip>("RedTip"),
        };
    }

    // The unmet conditions of a genre skill, each line empty when met.
    struct Activation {
        bool activated = false;
        std::string needLv;
        std::string needPoint;
        std::string needSkill;
    };
    // The activation rule of a genre skill over the player's entries and role level, with the
    // reason of each failure as the skill tip words it.
    static Activation Evaluate(const SchoolSkillPo& row);
    static bool isActivated(const SchoolSkillPo& row) { return Evaluate(row).activated; }
    // Whether the screen point lies strictly inside the widget's rectangle projected by the UI
    // camera and scaled by the canvas scaler's factor.
    static bool IsPointerOver(const host::RectTransform& rect, float x, float y);

    std::optional<SchoolSkillPo> schoolSkillPo;
    host::Handle<host::GameObject> upgradeEffect;
    host::Handle<host::GameObject> breakThroughEffect;

    void UpdateView(const SchoolSkillPo& row);
    bool IsPointerPressedOverLvSkillItem(float x, float y) const;
    void SetSelected(bool selected);
    // The red tip from the skill model's lists.
    void UpdateRedTip();

    void OnPointerDown(host::PointerEventData& data) override;
    void OnPointerUp(host::PointerEventData& data) override;
    void OnSelect(host::BaseEventData&) override {}
    void OnDeselect(host::BaseEventData& data) override;

    // The upgrade or breakthrough effect, when the id is the cell's skill.
    void OnGenreSkillUpgrade(int genreSkillId);
    void OnSchoolSkillBreakThrough(int genreSkillId);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void PlayOrLoad(bool isSkillBreakThrough);
    host::Task PlayEffect(host::Handle<host::GameObject> effect, bool isSkillBreakThrough);

    int upgradeToken_ = 0;
    int breakToken_ = 0;
    int redTipToken_ = 0;
    bool loading_[2] = {false, false};
};
