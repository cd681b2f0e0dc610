#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "features/skills/SkillSlotVo.h"
#include "host/scene/Task.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

struct SkillSeatPo;

// One slot of the strip: the equipped skill's icon, the slot's level or the role level that opens
// it, the selection highlight, the red mark of a slot that can be raised and the effects played
// when the slot is raised or gets a skill.
class SkillSlotUnitView : public DeclaredView<SkillSlotUnitView> {
public:
    enum class Slot : std::int32_t { SLOT_0 = 1, SLOT_1 = 2, SLOT_2 = 3, SLOT_3 = 4, SLOT_4 = 5 };

    Slot slot = Slot::SLOT_0;
    std::function<void(SkillSlotUnitView&)> selected;
    bool isSelected = false;
    SkillSlotVo skillSlotVo;
    const SkillSeatPo* skillSeatPo = nullptr;

    host::Button* btnOnClick = nullptr;
    host::Image* skillBg = nullptr;
    host::Image* skillSelectedBg = nullptr;
    host::Image* imgLock = nullptr;
    host::Text* txtNeedLv = nullptr;
    host::Image* skillIcon = nullptr;
    host::Image* lvBg = nullptr;
    host::Text* txtSlotLv = nullptr;
    host::Image* redTip = nullptr;

    static auto Widgets() {
        using V = SkillSlotUnitView;
        return std::array{
            Widget<&V::btnOnClick>(""),
            Widget<&V::skillBg>("skillBg"),
            Widget<&V::skillSelectedBg>("choose"),
            Widget<&V::imgLock>("Lock"),
            Widget<&V::txtNeedLv>("NeedLv"),
            Widget<&V::skillIcon>("skillIcon"),
            Widget<&V::lvBg>("lvBg"),
            Widget<&V::txtSlotLv>("lvBg/lv"),
            Widget<&V::redTip>("RedTip"),
        };
    }

    std::int32_t SlotId() const { return static_cast<std::int32_t>(slot); }
    // Finds the widgets and the effect objects and binds the button, once.
    void Build(Slot value);
    void UpdateView();
    void Lock(std::int32_t needLv);
    void Unlock();
    void CheckRedTip();
    void UpdateSkillSlotViewSelectedState(bool value);
    void BtnOnClick();
    void OnSkillSlotUpgradeCallback(std::int32_t slotId);
    void OnSlotEquipSkillCallback(std::int32_t slotId);
    // Shows the effect object for its longest particle duration while the effect player plays the
    // effect of that name under it.
    host::Task PlayEffect(host::GameObject* effect, std::string effectName);
    // The effect objects of this slot, off.
    void StopEffects();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    host::GameObject* Effect(const char* name) const;
    bool built_ = false;
    int upgradedToken_ = 0;
    int equippedToken_ = 0;
};
