/*
 * Declares the widgets of the personal tab and the asset paths they are found under; behaviour is
 * attached from outside by the mediator. Named widgets are listed in Widgets(), while the numbered
 * auto-prepare toggles are filled by BindPrepareToggles. Both steps have to run before the
 * pointers are used, since they all start as null.
 */
#pragma once

#include <array>
#include <string>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The settings window's personal tab: the role's name, id, level and clan, the ten personal
// switches, the seven auto-prepare switches, the rename form with its cost cell and the buttons
// for the notice board, the way back to login or role selection and the stuck hero.
class Setting_PersonagePanel : public DeclaredView<Setting_PersonagePanel> {
public:
    static constexpr const char* kAssetName = "Panel_Personage";

    // A member added here also needs its entry in Widgets(), or its pointer stays null.
    host::Toggle* Toggle_BulletScreen_Team = nullptr;
    host::Toggle* Toggle_NormalAttackTip = nullptr;
    host::Toggle* Toggle_BulletScreen_Friend = nullptr;
    host::Toggle* Toggle_Invitation_Team = nullptr;
    // Shows the stored mode, not the wanted one: the mediator puts it back after each request
    // until a change is confirmed.
    host::Toggle* Toggle_PVPMode = nullptr;
    host::Toggle* Toggle_Dialog_Friend = nullptr;
    host::Toggle* Toggle_SystemNotice = nullptr;
    host::Toggle* Toggle_SchoolQuickSwitch = nullptr;
    host::Toggle* Toggle_EnterMeiPai = nullptr;
    // The toggle component is on a child object, so its path has a second part.
    host::Toggle* Toggle_ZhenJiangCompete = nullptr;
    host::Button* Btn_AutoPrepare = nullptr;
    host::Button* Btn_Modify = nullptr;
    host::Button* Btn_Refresh = nullptr;
    host::Button* Btn_Serve = nullptr;
    host::Button* Btn_Notice = nullptr;
    host::Button* Btn_BackLogin = nullptr;
    host::Button* Btn_ChangeRole = nullptr;
    host::Button* Btn_Close_Panel_AutoPrepare = nullptr;
    // Submits the rename; the cancel and close buttons below both just hide the form.
    host::Button* Btn_Config_Modify = nullptr;
    host::Button* Btn_Cancel_Modify = nullptr;
    host::Button* Btn_Close_Modify = nullptr;
    // Opens the operation box that leads to the request for moving a stuck hero.
    host::Button* m_BtnJump = nullptr;
    host::InputField* InputField_Name = nullptr;
    host::Text* Text_RoleName = nullptr;
    host::Text* Text_RoleID = nullptr;
    // Filled with a fixed "not available for now" text, not with a server name.
    host::Text* Text_ServerName = nullptr;
    host::Text* Text_Lv = nullptr;
    // The path in Widgets() has the same spelling, and it must match the object's name in the
    // asset, so renaming the member alone is possible but changing the string is not.
    host::Image* Iamge_Career = nullptr;
    // Its object is the slot in which the rename item's cell is shown; Image_Add lies beneath it
    // in the asset.
    host::Image* Item_Cost_Modify = nullptr;
    host::Image* Image_Add = nullptr;
    // This image and Panel_Modify stand for whole sub-panels: switching their objects on or off
    // shows or hides everything beneath them.
    host::Image* Panel_Autoprepare = nullptr;
    host::Image* Panel_Modify = nullptr;
    // Not part of Widgets(). The position in the array is also the index of the stored prepare
    // setting, so the order must not change.
    std::array<host::Toggle*, 7> List_Toggle_PA{};

    static auto Widgets() {
        using V = Setting_PersonagePanel;
        // std::array deduces its type from the entries, so every Widget call has to yield the same
        // type, whatever kind of widget it names. A slash in a path leads to a child object.
        return std::array{
            Widget<&V::Toggle_BulletScreen_Team>("Toggle_BulletScreen_Team"),
            Widget<&V::Toggle_NormalAttackTip>("Toggle_NormalAttackTip"),
            Widget<&V::Toggle_BulletScreen_Friend>("Toggle_BulletScreen_Friend"),
            Widget<&V::Toggle_Invitation_Team>("Toggle_Invitation_Team"),
            Widget<&V::Toggle_PVPMode>("Toggle_PVPMode"),
            Widget<&V::Toggle_Dialog_Friend>("Toggle_Dialog_Friend"),
            Widget<&V::Toggle_SystemNotice>("Toggle_SystemNotice"),
            Widget<&V::Toggle_SchoolQuickSwitch>("Toggle_SchoolQuickSwitch"),
            Widget<&V::Toggle_EnterMeiPai>("Toggle_EnterMeiPai"),
            Widget<&V::Toggle_ZhenJiangCompete>("Toggle_ZhenJiangCompete/Toggle_ViewAngle"),
            Widget<&V::Btn_AutoPrepare>("Btn_AutoPrepare"),
            Widget<&V::Btn_Modify>("Btn_Modify"),
            Widget<&V::Btn_Refresh>("Btn_Refresh"),
            Widget<&V::Btn_Serve>("Btn_Serve"),
            Widget<&V::Btn_Notice>("Btn_Notice"),
            Widget<&V::Btn_BackLogin>("Btn_BackLogin"),
            Widget<&V::Btn_ChangeRole>("Btn_ChangeRole"),
            Widget<&V::Btn_Close_Panel_AutoPrepare>("Panel_Autoprepare/Btn_Close_Panel_AutoPrepare"),
            Widget<&V::Btn_Config_Modify>("Panel_Modify/Btn_Config_Modify"),
            Widget<&V::Btn_Cancel_Modify>("Panel_Modify/Btn_Cancel_Modify"),
            Widget<&V::Btn_Close_Modify>("Panel_Modify/Btn_Close_Modify"),
            Widget<&V::m_BtnJump>("m_BtnJump"),
            Widget<&V::InputField_Name>("Panel_Modify/InputField_Name"),
            Widget<&V::Text_RoleName>("Text_RoleName"),
            Widget<&V::Text_RoleID>("Text_RoleID"),
            Widget<&V::Text_ServerName>("Text_ServerName"),
            Widget<&V::Text_Lv>("Text_Lv"),
            Widget<&V::Iamge_Career>("Iamge_Career"),
            Widget<&V::Item_Cost_Modify>("Panel_Modify/Item_Cost_Modify"),
            Widget<&V::Image_Add>("Panel_Modify/Item_Cost_Modify/Image_Add"),
            Widget<&V::Panel_Autoprepare>("Panel_Autoprepare"),
            Widget<&V::Panel_Modify>("Panel_Modify"),
        };
    }

    // The auto-prepare toggles, "Panel_Autoprepare/Toggle_PA0" to "Toggle_PA6".
    void BindPrepareToggles() {
        // The array's size sets how many toggles are looked up. Enlarging it needs a further
        // numbered toggle in the asset and a further stored prepare value, because the mediator
        // reads one for each index.
        for (std::size_t i = 0; i < List_Toggle_PA.size(); ++i)
            List_Toggle_PA[i] =
                &DeclareWidget<host::Toggle>("Panel_Autoprepare/Toggle_PA" + std::to_string(i));
    }
};
