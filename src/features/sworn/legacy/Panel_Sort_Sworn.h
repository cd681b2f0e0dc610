#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host
class SwornProxy;

// The older screen's seniority order: the captain picks the members from eldest to youngest, each
// pick goes to the server at once, and the slots show the order the server holds.
class Panel_Sort_Sworn : public DeclaredCell<Panel_Sort_Sworn> {
public:
    static constexpr const char* kType = "Panel_Sort_Sworn";
    static constexpr std::size_t kCells = 10;

    std::vector<host::GameObject*> List_Role;
    std::vector<host::GameObject*> List_Role_Bottom;
    host::Button* Btn_Confirm = nullptr;
    host::Text* Text_Des_1 = nullptr;
    host::Text* Text_Des_2 = nullptr;
    host::Text* Text_Des_3 = nullptr;
    bool IsCaptain = false;
    SwornProxy* mProxy = nullptr;
    bool bComplete = false;
    std::vector<std::int64_t> List_RoleID;
    std::vector<std::string> List_Name;

    static auto Widgets() {
        using V = Panel_Sort_Sworn;
        return std::array{
            Widget<&V::Btn_Confirm>("Btn_Confirm"),
            Widget<&V::Text_Des_1>("Text_Des_1"),
            Widget<&V::Text_Des_2>("Text_Des_2"),
            Widget<&V::Text_Des_3>("Text_Des_3"),
        };
    }

    void ShowUI(bool isCaptain);
    void UpdateUI();
    void SetRoleUI(std::int64_t roleid);
    void OnClickBtn_Role(std::size_t index);
    void OnClickBtn_Role_Bottom(std::int64_t roleid);
    void OnClickBtn_Confirm();

protected:
    void OnBound() override;

private:
    SwornProxy* Proxy();
    void InitbBottomUI();
    void InitAllRole();
    void SendPreview();
    std::size_t CellOf(std::int64_t roleid) const;
};
