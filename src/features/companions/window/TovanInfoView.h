/*
 * Holds the information tab's widgets, each tied to its path in the layout, and the small state
 * behind its count-down. The view itself only builds its parts and updates the revive button; the
 * mediator writes the other values and wires the toggles and buttons. The pointers are null until
 * BindParts has run.
 */
#pragma once

#include <array>
#include <cstdint>

#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace host

// The companion window's information tab: the attribute and aptitude pages, the skills, the revive
// count-down and the battle, lock and decompose buttons.
class TovanInfoView : public DeclaredView<TovanInfoView> {
public:
    // The mediator registers the view with the loader under this name.
    static constexpr const char* kAssetName = "TovanInfoView";
    static constexpr const char* kPath = "UI/TovanView/TovanInfoView";
    // The number of skill slots that stay visible, filled or empty. A companion with more skills
    // gets extra cells beyond these.
    static constexpr std::size_t kSlots = 8;

    // Parent of everything else in the tab; the mediator hides it while the companion list is
    // empty.
    host::GameObject* TovanInfo = nullptr;
    // The two pages share the same place: the mediator shows one and hides the other when a toggle
    // turns on.
    host::GameObject* Attribute = nullptr;
    host::GameObject* Qualifications = nullptr;
    host::Toggle* AttributeToggle = nullptr;
    host::Toggle* QualificationsToggle = nullptr;
    // BindParts puts both page toggles into this group, so that turning one on turns the other
    // off.
    host::ToggleGroup* toggleGroup = nullptr;
    host::Button* FightOrRestBtn = nullptr;
    // Names the action a tap would request, so it changes with the current companion's isFight.
    host::Text* txt_fightOrRest = nullptr;
    host::Button* LockBtn = nullptr;
    // Reads as unlock for a locked companion and as lock otherwise.
    host::Text* txt_btn_look = nullptr;
    host::Button* DecomposeBtn = nullptr;
    // Active only while the proxy has death information for the current companion.
    host::Button* DeadBtn = nullptr;
    host::Text* txt_deadTime = nullptr;
    // The first five values come from differently named record fields: txt_ll_value shows
    // real_arm, txt_zl_value real_savvy, txt_mj_value real_body, txt_js_value real_breathing and
    // txt_tl_value real_bone.
    host::Text* txt_ll_value = nullptr;
    host::Text* txt_zl_value = nullptr;
    host::Text* txt_mj_value = nullptr;
    host::Text* txt_js_value = nullptr;
    host::Text* txt_tl_value = nullptr;
    host::Text* txt_zdsm_value = nullptr;
    host::Text* txt_zlqd_value = nullptr;
    // This and the next two values serve both damage kinds. A companion of the external kind shows
    // its real_wlsh, real_wlzmyj and real_wlct here, any other its real_fssh, real_fszmyj and
    // real_fsct.
    host::Text* txt_fssh_value = nullptr;
    host::Text* txt_fszmyj_value = nullptr;
    host::Text* txt_fsct_value = nullptr;
    host::Text* txt_wlzj_value = nullptr;
    host::Text* txt_wlfy_value = nullptr;
    host::Text* txt_fszj_value = nullptr;
    host::Text* txt_fsfy_value = nullptr;
    host::Text* txt_rx = nullptr;
    // Captions of the three values that depend on the damage kind; they must be switched together
    // with those values.
    host::Text* txtFssh = nullptr;
    host::Text* txtFszmyj = nullptr;
    host::Text* txtFsct = nullptr;
    // Shows the record's growth. A full refresh writes it, while an attribute update leaves it
    // alone.
    host::Text* txt_czl_value = nullptr;
    // The aptitude texts read "current/cap". In order they show the attack, defence, fire, life,
    // precise and tenacity aptitudes.
    host::Text* txt_gjzz_value = nullptr;
    host::Text* txt_fyzz_value = nullptr;
    host::Text* txt_blzz_value = nullptr;
    host::Text* txt_sjzz_value = nullptr;
    host::Text* txt_jzzz_value = nullptr;
    host::Text* txt_jrzz_value = nullptr;
    // The bars are filled by changing their width, not their fill amount, and each belongs to the
    // aptitude text of the same middle name.
    host::Image* img_gjzz_exp = nullptr;
    host::Image* img_fyzz_exp = nullptr;
    host::Image* img_blzz_exp = nullptr;
    host::Image* img_sjzz_exp = nullptr;
    host::Image* img_jzzz_exp = nullptr;
    host::Image* img_jrzz_exp = nullptr;
    // The mediator addresses skill cells by child index, so this object should hold nothing but
    // skill cells.
    host::GameObject* TovanSkillListParent = nullptr;
    // Source of the copied skill cells. It lies outside the list's parent, so it is not counted as
    // a slot.
    host::GameObject* TovanSkill = nullptr;

    static auto Widgets() {
        using V = TovanInfoView;
        // Paths start at the view's root and name each parent: a button's caption is reached
        // through its button.
        return std::array{
            ObjectAt<&V::TovanInfo>("TovanInfo"),
            ObjectAt<&V::Attribute>("TovanInfo/Attribute"),
            ObjectAt<&V::Qualifications>("TovanInfo/Qualifications"),
            Widget<&V::AttributeToggle>("TovanInfo/toggleGroup/AttributeToggle"),
            Widget<&V::QualificationsToggle>("TovanInfo/toggleGroup/QualificationsToggle"),
            Widget<&V::toggleGroup>("TovanInfo/toggleGroup"),
            Widget<&V::FightOrRestBtn>("TovanInfo/FightOrRestBtn"),
            Widget<&V::txt_fightOrRest>("TovanInfo/FightOrRestBtn/txt_fightOrRest"),
            Widget<&V::LockBtn>("TovanInfo/LockBtn"),
            Widget<&V::txt_btn_look>("TovanInfo/LockBtn/txt_btn_look"),
            Widget<&V::DecomposeBtn>("TovanInfo/DecomposeBtn"),
            Widget<&V::DeadBtn>("TovanInfo/DeadBtn"),
            Widget<&V::txt_deadTime>("TovanInfo/DeadBtn/txt_deadTime"),
            Widget<&V::txt_ll_value>("TovanInfo/Attribute/txt_ll_value"),
            Widget<&V::txt_zl_value>("TovanInfo/Attribute/txt_zl_value"),
            Widget<&V::txt_mj_value>("TovanInfo/Attribute/txt_mj_value"),
            Widget<&V::txt_js_value>("TovanInfo/Attribute/txt_js_value"),
            Widget<&V::txt_tl_value>("TovanInfo/Attribute/txt_tl_value"),
            Widget<&V::txt_zdsm_value>("TovanInfo/Attribute/txt_zdsm_value"),
            Widget<&V::txt_zlqd_value>("TovanInfo/Attribute/txt_zlqd_value"),
            Widget<&V::txt_fssh_value>("TovanInfo/Attribute/txt_fssh_value"),
            Widget<&V::txt_fszmyj_value>("TovanInfo/Attribute/txt_fszmyj_value"),
            Widget<&V::txt_fsct_value>("TovanInfo/Attribute/txt_fsct_value"),
            Widget<&V::txt_wlzj_value>("TovanInfo/Attribute/txt_wlzj_value"),
            Widget<&V::txt_wlfy_value>("TovanInfo/Attribute/txt_wlfy_value"),
            Widget<&V::txt_fszj_value>("TovanInfo/Attribute/txt_fszj_value"),
            Widget<&V::txt_fsfy_value>("TovanInfo/Attribute/txt_fsfy_value"),
            Widget<&V::txt_rx>("TovanInfo/Attribute/txt_rx"),
            Widget<&V::txtFssh>("TovanInfo/Attribute/txtFssh"),
            Widget<&V::txtFszmyj>("TovanInfo/Attribute/txtFszmyj"),
            Widget<&V::txtFsct>("TovanInfo/Attribute/txtFsct"),
            Widget<&V::txt_czl_value>("TovanInfo/Attribute/txt_czl_value"),
            Widget<&V::txt_gjzz_value>("TovanInfo/Qualifications/txt_gjzz_value"),
            Widget<&V::txt_fyzz_value>("TovanInfo/Qualifications/txt_fyzz_value"),
            Widget<&V::txt_blzz_value>("TovanInfo/Qualifications/txt_blzz_value"),
            Widget<&V::txt_sjzz_value>("TovanInfo/Qualifications/txt_sjzz_value"),
            Widget<&V::txt_jzzz_value>("TovanInfo/Qualifications/txt_jzzz_value"),
            Widget<&V::txt_jrzz_value>("TovanInfo/Qualifications/txt_jrzz_value"),
            Widget<&V::img_gjzz_exp>("TovanInfo/Qualifications/img_gjzz_exp"),
            Widget<&V::img_fyzz_exp>("TovanInfo/Qualifications/img_fyzz_exp"),
            Widget<&V::img_blzz_exp>("TovanInfo/Qualifications/img_blzz_exp"),
            Widget<&V::img_sjzz_exp>("TovanInfo/Qualifications/img_sjzz_exp"),
            Widget<&V::img_jzzz_exp>("TovanInfo/Qualifications/img_jzzz_exp"),
            Widget<&V::img_jrzz_exp>("TovanInfo/Qualifications/img_jrzz_exp"),
            ObjectAt<&V::TovanSkillListParent>("TovanInfo/TovanSkillListParent"),
            ObjectAt<&V::TovanSkill>("TovanInfo/TovanSkill"),
        };
    }

    // Returns a reference, so the caller has no null to test.
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    // A window without its layout still gets the eight skill slots and a hidden cell template.
    void BindParts();

protected:
    // The revive count-down of the window's companion.
    void Update() override;

private:
    // The companion whose count-down the player was last told of; 0 for none.
    std::int64_t countedDown_ = 0;
};
