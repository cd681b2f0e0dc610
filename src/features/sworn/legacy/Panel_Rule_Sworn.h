#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host
class SwornProxy;

// The older screen's vote: every member of the team says whether to swear brotherhood, and the
// screen moves on to the ordering once all of them have agreed.
class Panel_Rule_Sworn : public DeclaredCell<Panel_Rule_Sworn> {
public:
    static constexpr const char* kType = "Panel_Rule_Sworn";
    static constexpr std::size_t kCells = 10;

    host::Text* Text_Title = nullptr;
    host::Text* Text_Agree = nullptr;
    host::Button* Btn_Disagree = nullptr;
    host::Button* Btn_Agree = nullptr;
    std::vector<host::GameObject*> List_Role;
    SwornProxy* mProxy = nullptr;

    static auto Widgets() {
        using V = Panel_Rule_Sworn;
        return std::array{
            Widget<&V::Text_Title>("Text_Title"),
            Widget<&V::Text_Agree>("Text_Agree"),
            Widget<&V::Btn_Disagree>("Btn_Disagree"),
            Widget<&V::Btn_Agree>("Btn_Agree"),
        };
    }

    void ShowUI();
    void UpdateRuleUI();
    void UpdateUI() {}
    void SetRoleWait(std::size_t index, bool waiting);

protected:
    void OnBound() override;

private:
    SwornProxy* Proxy();
    void InitUI();
    void Vote(int agree);
};
