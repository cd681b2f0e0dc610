#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "features/friends/group/StrangerRows.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

// The choice a custom group's edit button offers: edit it (1) or delete it (2); the mask only
// hides the choice.
class ChooseEditView : public DeclaredCell<ChooseEditView> {
public:
    host::Button* m_btnClose = nullptr;
    host::Button* m_btnEdit = nullptr;
    host::Button* m_btnDel = nullptr;

    static auto Widgets() {
        using V = ChooseEditView;
        return std::array{
            Widget<&V::m_btnClose>("Mask"),
            Widget<&V::m_btnEdit>("Edit"),
            Widget<&V::m_btnDel>("Delete"),
        };
    }

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return StrangerRows::PartApart(root, path);
    }

    std::function<void(std::int32_t choice)> m_actChoose;

    void SetShow(bool isShow);

private:
    void Choose(std::int32_t choice);
};
