/*
 * Declares the management panel, which keeps its widgets, the titles by seniority and the last
 * composed name, while the group itself is read from the proxy. ShowUI or SwornShowNameUI selects
 * a group before the button handlers have something to work on.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "features/sworn/legacy/SwornProxy.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace host
class ItemCellView;
class TitleViewProxy;

// The older screen's management of a formed group: its name and members, the leader's rename
// paid with a rename item, the title's upgrade, and leaving the group for copper.
class Bottom_Manage_Sworn : public DeclaredCell<Bottom_Manage_Sworn> {
public:
    static constexpr const char* kType = "Bottom_Manage_Sworn";
    static constexpr std::size_t kCells = 10;
    // The displayed cell, the ownership check and the quick purchase share this id, so changing it
    // moves all three together.
    static constexpr std::int32_t kRenameItem = 103006;
    static constexpr std::int32_t kCopper = 100002;
    // The leaving dialog spells the amount out in its text, so a change here needs one there too.
    static constexpr std::int32_t kQuitCost = 30000;

    host::Button* Btn_ModifyName = nullptr;
    host::Button* Btn_Quit = nullptr;
    host::Button* Btn_Upgrade = nullptr;
    host::InputField* InputField = nullptr;
    host::GameObject* Panel_ModifyName = nullptr;
    host::Button* Btn_Close = nullptr;
    host::InputField* InputField_Prefix = nullptr;
    host::InputField* InputFiedl_Suffix = nullptr;
    host::Text* Text_Num = nullptr;
    // Not part of Widgets(): OnBound fetches or adds this component itself.
    ItemCellView* CoseItem = nullptr;
    host::Button* Btn_Cancel = nullptr;
    host::Button* Btn_Comfirm = nullptr;
    std::vector<host::GameObject*> List_Role;
    std::vector<SwornProxy::SwornRoleData> List_Data;
    SwornProxy* mProxy = nullptr;
    SwornProxy::SwornData mData;
    // Recomputed by Select for the chosen group, and false when there is none.
    bool IsCaptain = false;
    // Titles indexed by seniority minus one; InitRoles rebuilds them.
    std::vector<std::string> List_Name;
    // Keeps its "|" separators, because it is sent in this form; they are removed only for
    // display.
    std::string Nextname;
    TitleViewProxy* titleProxy = nullptr;

    static auto Widgets() {
        using V = Bottom_Manage_Sworn;
        // The strings are object paths, so a spelling such as "InputFiedl_Suffix" has to match the
        // object's name. The rename widgets lie under Panel_ModifyName and disappear with it.
        return std::array{
            Widget<&V::Btn_ModifyName>("Btn_ModifyName"),
            Widget<&V::Btn_Quit>("Btn_Quit"),
            Widget<&V::Btn_Upgrade>("Btn_Upgrade"),
            Widget<&V::InputField>("InputField"),
            ObjectAt<&V::Panel_ModifyName>("Panel_ModifyName"),
            Widget<&V::Btn_Close>("Panel_ModifyName/Btn_Close"),
            Widget<&V::InputField_Prefix>("Panel_ModifyName/InputField_Prefix"),
            Widget<&V::InputFiedl_Suffix>("Panel_ModifyName/InputFiedl_Suffix"),
            Widget<&V::Text_Num>("Panel_ModifyName/Text_Num"),
            Widget<&V::Btn_Cancel>("Panel_ModifyName/Btn_Cancel"),
            Widget<&V::Btn_Comfirm>("Panel_ModifyName/Btn_Comfirm"),
        };
    }

    void ShowUI(std::int32_t groupid);
    void SwornShowNameUI(std::int32_t groupid);
    // Refreshes only the buy mark, for example after the number of rename items changed; names and
    // members stay as they are.
    void UpdateUI() { UpdateSelect(); }
    void UpdateSelect();
    void OnClickBtn_ModifyName();
    void OnClickBtn_Confirm();
    void OnClickBtn_Upgrade();
    void OnClickBtn_Quit();

    // The word for the number of members in a group's name ("双" for a pair).
    static std::string NumToCN(int count);
    // A group name's parts between its "|" separators.
    static std::vector<std::string> SplitName(const std::string& name);

protected:
    void OnBound() override;

private:
    SwornProxy* Proxy();
    void Select(std::int32_t groupid);
    void InitRoles();
    void SetCell(host::GameObject& cell, std::int64_t roleid, std::int32_t seniority);
};
