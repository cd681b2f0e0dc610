#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

struct NewSkillPo;

// One skill of the assembly panel: icon, name, a lock with its reason, the mark of a skill that
// sits in a slot, the highlight of the skill whose tip is shown and, while a slot is selected, the
// button that puts the skill into that slot.
class EquipableSkillUnitView : public DeclaredView<EquipableSkillUnitView> {
public:
    static constexpr const char* kAssetName = "EquipableSkillUnit";

    const NewSkillPo* skillPo = nullptr;
    std::function<void(const NewSkillPo&)> OnClickTip;
    bool isLocked = false;
    std::int32_t selectedSlotId = 0;
    bool isSelectSkill = false;

    host::Button* btnEquip = nullptr;
    host::Image* imgLock = nullptr;
    host::Button* btnIcon = nullptr;
    host::Image* imgSkillIcon = nullptr;
    host::Text* txtSkillName = nullptr;
    host::Text* txtGenreSkillDesc = nullptr;
    host::Image* imgChoose = nullptr;
    host::Image* goSkillChoose = nullptr;

    static auto Widgets() {
        using V = EquipableSkillUnitView;
        return std::array{
            Widget<&V::btnEquip>("btnEqp"),        Widget<&V::imgLock>("Lock"),
            Widget<&V::btnIcon>("skillIcon"),      Widget<&V::imgSkillIcon>("skillIcon"),
            Widget<&V::txtSkillName>("skillName"), Widget<&V::txtGenreSkillDesc>("GenreSkillDesc"),
            Widget<&V::imgChoose>("choose"),       Widget<&V::goSkillChoose>("skillChoose"),
        };
    }

    // Finds the widgets and binds the equip button and the icon, once.
    void Build();
    void UpdateSkillUnitView(const NewSkillPo& skill);
    void Lock();
    void Unlock();
    void ShowBtnEquip(std::int32_t slotId);
    void HideBtnEquip();
    void BtnSkillEquipOnClick();
    void BtnOnClick();

protected:
    void Update() override;

private:
    bool built_ = false;
};
