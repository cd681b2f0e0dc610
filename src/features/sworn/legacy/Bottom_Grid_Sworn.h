#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class GameObject;
}  // namespace host
class SwornProxy;

// A grid of the team's members with the vote's waiting marks and the ordering's ticks.
class Bottom_Grid_Sworn : public DeclaredCell<Bottom_Grid_Sworn> {
public:
    static constexpr const char* kType = "Bottom_Grid_Sworn";
    static constexpr std::size_t kCells = 10;

    host::Button* Btn_Confirm = nullptr;
    std::vector<host::GameObject*> List_Role;
    std::vector<std::int64_t> List_RoleID;
    bool isCaptain = false;
    SwornProxy* mProxy = nullptr;

    static auto Widgets() {
        using V = Bottom_Grid_Sworn;
        return std::array{Widget<&V::Btn_Confirm>("Btn_Confirm")};
    }

    void ShowRuleUI();
    void UpdateRuleUI();
    void ShowSortUI(bool iscaptain);
    void SetRoleUI(std::int64_t roleid);
    // What a cell's click does once bound to it: only the captain ticks a member.
    void OnClickCell(std::size_t index);

protected:
    void OnBound() override;

private:
    SwornProxy* Proxy();
    void InitUI();
    void SetWait(std::size_t index, bool waiting);
    std::size_t CellOf(std::int64_t roleid) const;
};
