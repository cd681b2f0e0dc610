/*
 * Declares a row cell whose widgets are bound by name, so that its owner only has to hand it a
 * member or clear it.
 */
#pragma once

#include <array>
#include <cstdint>

#include "ui/view/DeclaredCell.h"

namespace host {
class Image;
class Text;
}  // namespace host
class SwornMemberSVO;

// One member of the management panel: seniority title, level, name, head and friendliness.
class SwornManageRole : public DeclaredCell<SwornManageRole> {
public:
    static constexpr const char* kType = "SwornManageRole";

    host::Text* m_TxtName = nullptr;
    host::Text* m_TxtLv = nullptr;
    host::Text* m_TxtFriendValue = nullptr;
    host::Text* m_TxtSort = nullptr;
    host::Image* m_ImgHead = nullptr;

    static auto Widgets() {
        using V = SwornManageRole;
        // These names must match the child objects of the row.
        return std::array{
            Widget<&V::m_TxtName>("m_TxtName"),
            Widget<&V::m_TxtLv>("m_TxtLv"),
            Widget<&V::m_TxtFriendValue>("m_TxtFriendValue"),
            Widget<&V::m_TxtSort>("m_TxtSort"),
            Widget<&V::m_ImgHead>("m_ImgHead"),
        };
    }

    // Also shows the row again after ClearData; index counts from zero in seniority order.
    void SetData(const SwornMemberSVO& teamMemberSVO, std::int32_t index);
    // Hides the whole row and leaves its texts untouched.
    void ClearData();
};
