#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "features/sworn/model/NewSwornSVO.h"
#include "features/sworn/model/SwornMemberSVO.h"
#include "host/scene/Object.h"
#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace host
class ItemCellView;
class SwornManageRole;

// The sworn screen's management panel: the formed group's members in seniority order, its name,
// the eldest's rename (paid with a rename item) and title grade, and leaving. The screen's
// controller binds leaving and the grade; the panel binds its rename controls.
class NewSwornManage : public DeclaredCell<NewSwornManage> {
public:
    static constexpr const char* kType = "NewSwornManage";
    static constexpr std::int32_t ITEMID = 103006;

    std::vector<host::Handle<SwornManageRole>> m_Roles;
    host::Button* m_BtnExit = nullptr;
    host::Button* m_BtnUpgrade = nullptr;
    host::InputField* m_InputField = nullptr;
    host::Button* m_BtnModify = nullptr;
    host::GameObject* m_GoModifyPanel = nullptr;
    host::Button* m_BtnCloseModify = nullptr;
    host::InputField* m_InputPrefix = nullptr;
    host::InputField* m_InputSuffix = nullptr;
    host::Text* m_TxtNum = nullptr;
    host::Button* m_BtnOk = nullptr;
    host::Button* m_BtnCancel = nullptr;
    ItemCellView* m_ItemCell = nullptr;
    std::optional<NewSwornSVO> SVO;
    std::vector<SwornMemberSVO> members;

    static auto Widgets() {
        using V = NewSwornManage;
        return std::array{
            ObjectAt<&V::rolesRoot_>("Roles"),
            Widget<&V::m_BtnExit>("BtnExit"),
            Widget<&V::m_BtnUpgrade>("BtnUpgrade"),
            Widget<&V::m_InputField>("InputField"),
            Widget<&V::m_BtnModify>("BtnModify"),
            ObjectAt<&V::m_GoModifyPanel>("GoModifyPanel"),
            Widget<&V::m_BtnCloseModify>("GoModifyPanel/BtnCloseModify"),
            Widget<&V::m_InputPrefix>("GoModifyPanel/InputPrefix"),
            Widget<&V::m_InputSuffix>("GoModifyPanel/InputSuffix"),
            Widget<&V::m_TxtNum>("GoModifyPanel/TxtNum"),
            Widget<&V::m_BtnOk>("GoModifyPanel/BtnOk"),
            Widget<&V::m_BtnCancel>("GoModifyPanel/BtnCancel"),
            ObjectAt<&V::itemCellObject_>("GoModifyPanel/ItemCell"),
        };
    }
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    // Rebuilds the panel from the player's formed group; without one it stays as it is.
    void UpdateSworn();
    // The rename item and how many the player holds, with the dark cover when none.
    void UpdateModifyPanelInfo();
    // True for the group's eldest; otherwise the tip "您没有权限操作".
    bool IsLeaderOperate() const;
    std::int32_t GetItemCount() const;
    void OnClickOk();

protected:
    void OnBound() override;
    void OnEnable() override { Bind(); }

private:
    host::GameObject* rolesRoot_ = nullptr;
    host::GameObject* itemCellObject_ = nullptr;
};
