#pragma once

#include <array>
#include <cstddef>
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

// The older screen's naming: the captain types the prefix and suffix around the member-count
// word, every change goes to the server as a preview, and the confirm sends the final name.
class Bottom_Name_Sworn : public DeclaredCell<Bottom_Name_Sworn> {
public:
    static constexpr const char* kType = "Bottom_Name_Sworn";
    static constexpr std::size_t kCells = 10;

    host::Text* Text_Des_1 = nullptr;
    host::Text* Text_Des_2 = nullptr;
    host::Text* Text_Des_3 = nullptr;
    host::Text* Text_Des_4 = nullptr;
    host::Text* Text_Num = nullptr;
    host::InputField* InputField_Prefix = nullptr;
    host::InputField* InputField_Suffix = nullptr;
    host::Button* Btn_Confirm = nullptr;
    bool IsCaptain = false;
    std::vector<host::GameObject*> List_Role;
    std::vector<SwornProxy::SwornRoleData> List_Data;
    SwornProxy* mProxy = nullptr;
    std::vector<std::string> List_Name;

    static auto Widgets() {
        using V = Bottom_Name_Sworn;
        return std::array{
            Widget<&V::Text_Des_1>("Text_Des_1"),
            Widget<&V::Text_Des_2>("Text_Des_2"),
            Widget<&V::Text_Des_3>("Text_Des_3"),
            Widget<&V::Text_Des_4>("Text_Des_4"),
            Widget<&V::Text_Num>("Text_Num"),
            Widget<&V::InputField_Prefix>("InputField_Prefix"),
            Widget<&V::InputField_Suffix>("InputField_Suffix"),
            Widget<&V::Btn_Confirm>("Btn_Confirm"),
        };
    }

    void ShowUI(bool isCaptain);
    void UpdateUI();
    void OnClickBtn_Confirm();
    // The name the inputs make, or empty when it may not be sent.
    std::string GetName() const;

protected:
    void OnBound() override;

private:
    SwornProxy* Proxy();
    void InitRoles();
    void OnValueChanged();
    void Send(const std::string& name, int flag);
};
